"""The language screen, the title illustration, its drifting star chart and the frame of the name."""
from menukit import *
W, H = 3840, 2160

def panelled_wall(seed):
    """The night-blue panelled wall shared by the language screen and the title's foreground."""
    out = []
    out.append(f'<rect width="{W}" height="{H}" fill="url(#wall)"/>')
    # wallpaper damask: small diamonds
    out.append(f'<rect width="{W}" height="1500" fill="url(#damask)"/>')
    # picture rail and wainscot
    out.append(f'<rect y="1500" width="{W}" height="660" fill="url(#m-walnut)"/>')
    out.append(f'<rect y="1500" width="{W}" height="660" fill="url(#m-walnut-grain)" opacity="0.8"/>')
    out.append(f'<rect y="1488" width="{W}" height="24" fill="url(#m-brass)" opacity="0.9"/>')
    for i in range(8):
        x = 60 + i * 472
        out.append(f'<rect x="{x}" y="1580" width="420" height="470" rx="10" fill="#000" opacity="0.18" stroke="#1f1610" stroke-width="6"/>')
        out.append(f'<path d="M{x+6} {2044} V1586 H{x+414}" stroke="#b07a48" stroke-width="3" fill="none" opacity="0.6"/>')
    out.append(f'<rect y="1512" width="{W}" height="648" fill="{NIGHT0}" opacity="0.5"/>')
    out.append(f'<rect y="1470" width="{W}" height="30" fill="url(#m-walnut)" stroke="#1f1610" stroke-width="4"/>')
    out.append(f'<rect y="2080" width="{W}" height="80" fill="#1a0f08"/>')
    return '\n'.join(out)

common_defs = (
    f'<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{NIGHT0}"/>'
    f'<stop offset="0.6" stop-color="{NIGHT1}"/><stop offset="1" stop-color="{NIGHT2}"/></linearGradient>'
    '<pattern id="damask" patternUnits="userSpaceOnUse" width="160" height="200">'
    '<path d="M80 20 C100 60 120 80 80 120 C40 80 60 60 80 20 Z M0 120 C20 160 40 180 0 220 M160 120 C140 160 120 180 160 220" '
    'fill="#3b4a78" fill-opacity="0.16" stroke="#5a6aa0" stroke-opacity="0.12" stroke-width="2"/>'
    '<circle cx="80" cy="150" r="5" fill="#7d8cc0" fill-opacity="0.12"/></pattern>'
    f'<radialGradient id="candle" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{CANDLE}" stop-opacity="0.42"/>'
    f'<stop offset="0.4" stop-color="{CANDLE}" stop-opacity="0.12"/><stop offset="1" stop-color="{CANDLE}" stop-opacity="0"/></radialGradient>'
    '<radialGradient id="flame" cx="0.5" cy="0.7" r="0.6"><stop offset="0" stop-color="#fff7d0"/><stop offset="0.5" stop-color="#ffc760"/>'
    '<stop offset="1" stop-color="#e8742a" stop-opacity="0"/></radialGradient>'
    '<filter id="blur20" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="20"/></filter>'
    '<filter id="blur40" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="45"/></filter>'
    '<filter id="blur6" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>'
)

def candlestick(x, y, s=1.0):
    """A brass candlestick standing at (x, y) (its foot), with its light pool."""
    o = []
    o.append(f'<ellipse cx="{x}" cy="{y - 420*s}" rx="{700*s}" ry="{600*s}" fill="url(#candle)"/>')
    o.append(f'<ellipse cx="{x+20*s}" cy="{y+6*s}" rx="{130*s}" ry="{22*s}" fill="#000" opacity="0.55" filter="url(#fx-contact-shadow)"/>')
    o.append(f'<path d="M{x-120*s} {y} C{x-110*s} {y-40*s} {x-40*s} {y-50*s} {x-22*s} {y-90*s} L{x-16*s} {y-330*s} '
             f'C{x-60*s} {y-340*s} {x-70*s} {y-370*s} {x-40*s} {y-380*s} L{x+40*s} {y-380*s} C{x+70*s} {y-370*s} {x+60*s} {y-340*s} {x+16*s} {y-330*s} '
             f'L{x+22*s} {y-90*s} C{x+40*s} {y-50*s} {x+110*s} {y-40*s} {x+120*s} {y} Z" fill="url(#m-brass)" stroke="#2a1d0a" stroke-width="{6*s}" stroke-linejoin="round"/>')
    o.append(f'<ellipse cx="{x}" cy="{y-200*s}" rx="{30*s}" ry="{12*s}" fill="url(#m-brass-boss)" stroke="#2a1d0a" stroke-width="{3*s}"/>')
    o.append(f'<rect x="{x-26*s}" y="{y-560*s}" width="{52*s}" height="{185*s}" rx="{8*s}" fill="#efe3c6" stroke="#6e5a3a" stroke-width="{4*s}"/>')
    o.append(f'<path d="M{x-26*s} {y-548*s} q{10*s} {30*s} 0 {70*s}" stroke="#d9c9a2" stroke-width="{8*s}" fill="none"/>')
    o.append(f'<ellipse cx="{x}" cy="{y-620*s}" rx="{60*s}" ry="{110*s}" fill="{CANDLE}" opacity="0.35" filter="url(#blur20)"/>')
    o.append(f'<path d="M{x} {y-680*s} C{x+26*s} {y-630*s} {x+22*s} {y-580*s} {x} {y-565*s} C{x-22*s} {y-580*s} {x-26*s} {y-630*s} {x} {y-680*s} Z" fill="url(#flame)"/>')
    o.append(f'<path d="M{x} {y-563*s} v-20" stroke="#2a1d0a" stroke-width="{3*s}"/>')
    return '\n'.join(o)

def bookshelf(x0, w):
    o = []
    o.append(f'<rect x="{x0}" y="160" width="{w}" height="1340" fill="url(#m-walnut)" stroke="#1f1610" stroke-width="8"/>')
    o.append(f'<rect x="{x0}" y="160" width="{w}" height="1340" fill="url(#m-walnut-grain)"/>')
    import random
    rnd = random.Random(x0)
    cols = ['#5a2a2a', '#2f4a3a', '#3a3a5a', '#6a5a3a', '#4a2f40', '#27354f', '#58402a']
    for r in range(4):
        top = 200 + r * 320
        o.append(f'<rect x="{x0+24}" y="{top}" width="{w-48}" height="270" fill="#120b06"/>')
        x = x0 + 30
        while x < x0 + w - 60:
            bw = rnd.randint(28, 52); bh = rnd.randint(190, 262)
            c = rnd.choice(cols)
            lean = 0
            if x + bw > x0 + w - 34: break
            o.append(f'<rect x="{x}" y="{top+270-bh}" width="{bw}" height="{bh}" fill="{c}" stroke="#0a0604" stroke-width="3"/>')
            o.append(f'<rect x="{x+4}" y="{top+270-bh+24}" width="{bw-8}" height="8" fill="{BRASS}" opacity="0.55"/>')
            o.append(f'<rect x="{x+4}" y="{top+270-bh+bh-44}" width="{bw-8}" height="5" fill="{BRASS}" opacity="0.4"/>')
            x += bw + rnd.randint(0, 6)
        o.append(f'<rect x="{x0+14}" y="{top+266}" width="{w-28}" height="34" fill="url(#m-walnut)" stroke="#1f1610" stroke-width="4"/>')
    # shelf in shadow: the candle is in the middle of the room
    o.append(f'<rect x="{x0}" y="160" width="{w}" height="1340" fill="{NIGHT0}" opacity="0.45"/>')
    return '\n'.join(o)

# ---- the language screen ----------------------------------------------------------------
body = [panelled_wall(1)]
body.append(bookshelf(40, 520))
body.append(bookshelf(W - 560, 520))
# an engraved cartouche behind the choice: a ring of brass with the four doors' signs
cx, cy = 1920, 1110
body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="1180" ry="450" fill="#0b0f1c" opacity="0.55"/>')
body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="1180" ry="450" fill="none" stroke="url(#m-brass)" stroke-width="14" opacity="0.85"/>')
body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="1150" ry="422" fill="none" stroke="{BRASS}" stroke-width="3" opacity="0.5"/>')
for a in range(0, 360, 15):
    t = math.radians(a)
    x1, y1 = cx + 1150 * math.cos(t), cy + 422 * math.sin(t)
    x2, y2 = cx + 1118 * math.cos(t), cy + 395 * math.sin(t)
    body.append(f'<path d="M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}" stroke="{BRASS}" stroke-width="3" opacity="0.45"/>')
body.append(candlestick(820, 1490, 1.0))
body.append(candlestick(3020, 1490, 1.0))
# a brass boss on the wainscot under the choice, with the four doors' signs
mx, my = 1920, 1880
boss = []
boss.append(f'<circle cx="{mx+10}" cy="{my+14}" r="120" fill="#000" opacity="0.45" filter="url(#blur6)"/>')
boss.append(f'<circle cx="{mx}" cy="{my}" r="120" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="6"/>')
boss.append(f'<circle cx="{mx}" cy="{my}" r="98" fill="{NIGHT1}" stroke="#2a1d0a" stroke-width="4"/>')
boss.append(f'<path d="M{mx} {my-90} V{my+90} M{mx-90} {my} H{mx+90}" stroke="{BRASS}" stroke-width="2" opacity="0.5"/>')
boss.append(f'<path d="M{mx-50} {my-62} h18 v14 l16 30 h-50 l16 -30 z" fill="{BRASS_LIGHT}" opacity="0.8"/>')
boss.append(f'<path d="M{mx+42} {my-72} l6 14 15 2 -11 10 3 15 -13 -8 -13 8 3 -15 -11 -10 15 -2 z" fill="{BRASS_LIGHT}" opacity="0.8"/>')
boss.append(f'<path d="M{mx-60} {my+62} C{mx-60} {my+28} {mx-34} {my+18} {mx-24} {my+18} C{mx-24} {my+44} {mx-40} {my+62} {mx-60} {my+62} Z" fill="{BRASS_LIGHT}" opacity="0.8"/>')
boss.append(f'<path d="M{mx+48} {my+12} A29 29 0 1 0 {mx+48} {my+70} A36 36 0 0 1 {mx+48} {my+12} Z" fill="{BRASS_LIGHT}" opacity="0.8"/>')
boss.append(f'<circle cx="{mx}" cy="{my}" r="14" fill="url(#m-brass-boss)"/>')
# set dressing, not a button: small, low and in shadow
body.append(f'<g opacity="0.45" transform="translate({mx} 1975) scale(0.7) translate({-mx} {-my})">' + ''.join(boss) + '</g>')
# dust in the candles' light
import random
rnd = random.Random(11)
for cxl in (820, 3020):
    for _ in range(26):
        a, r = rnd.uniform(0, 6.283), rnd.uniform(60, 520)
        body.append(f'<circle cx="{f(cxl + r * math.cos(a))}" cy="{f(1000 + r * 0.8 * math.sin(a))}" r="{rnd.uniform(2, 5):.1f}" '
                    f'fill="#ffe6b0" opacity="{rnd.uniform(0.15, 0.5):.2f}"/>')
# a faint floor reflection of the candles
body.append(f'<rect width="{W}" height="{H}" fill="url(#m-vignette)"/>')
svg('title', 'language_screen', W, H, '\n'.join(body),
    materials=('m-walnut', 'm-walnut-grain', 'm-brass', 'm-brass-boss', 'm-vignette', 'fx-contact-shadow'),
    extra_defs=common_defs, comment='the first screen: a dark study lit by two candles; its words are text labels')

# ---- the title menu: the laboratory at night ------------------------------------------------
sky_defs = (
    '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#070a16"/>'
    '<stop offset="0.55" stop-color="#141c3a"/><stop offset="0.85" stop-color="#2b2f55"/><stop offset="1" stop-color="#3d3a5e"/></linearGradient>'
    '<radialGradient id="moonglow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#e8ecff" stop-opacity="0.35"/>'
    '<stop offset="1" stop-color="#e8ecff" stop-opacity="0"/></radialGradient>'
    '<radialGradient id="moon" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#fbfbf2"/><stop offset="0.7" stop-color="#d8dcef"/>'
    '<stop offset="1" stop-color="#9aa3c4"/></radialGradient>'
    '<radialGradient id="doorglow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd9a0" stop-opacity="0.4"/>'
    '<stop offset="0.5" stop-color="#ffd9a0" stop-opacity="0.12"/><stop offset="1" stop-color="#ffd9a0" stop-opacity="0"/></radialGradient>'
    '<linearGradient id="brick" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#262a44"/><stop offset="1" stop-color="#12142a"/></linearGradient>'
    '<linearGradient id="roof" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2c3150"/><stop offset="1" stop-color="#151830"/></linearGradient>'
    '<linearGradient id="hill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#151a2c"/><stop offset="1" stop-color="#06080f"/></linearGradient>'
    '<pattern id="bricks" patternUnits="userSpaceOnUse" width="120" height="60"><path d="M0 0 H120 M0 30 H120 M60 0 V30 M0 30 V60 M120 30 V60" '
    'stroke="#0a0c18" stroke-width="3" stroke-opacity="0.6" fill="none"/></pattern>'
    '<pattern id="roofing" patternUnits="userSpaceOnUse" width="60" height="40"><path d="M0 40 Q30 20 60 40" stroke="#0a0c18" stroke-width="3" stroke-opacity="0.5" fill="none"/></pattern>'
)
def window_lit(x, y, w, h, col, glow, arched=True):
    o = []
    o.append(f'<ellipse cx="{x+w/2}" cy="{y+h/2}" rx="{w*1.4}" ry="{h*1.0}" fill="{glow}" opacity="0.2" filter="url(#blur40)"/>')
    top = f'M{x} {y+w/2} A{w/2} {w/2} 0 0 1 {x+w} {y+w/2}' if arched else f'M{x} {y} H{x+w}'
    d = f'{top} V{y+h} H{x} Z'
    o.append(f'<path d="{d}" fill="{col}" stroke="#05060c" stroke-width="8"/>')
    o.append(f'<path d="{d}" fill="url(#m-glass)"/>')
    o.append(f'<path d="M{x+w/2} {y} V{y+h} M{x} {y+h*0.55} H{x+w}" stroke="#05060c" stroke-width="7"/>')
    o.append(f'<rect x="{x-14}" y="{y+h}" width="{w+28}" height="16" fill="#3a3e5a" stroke="#05060c" stroke-width="4"/>')
    return '\n'.join(o)
t = []
t.append(f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')
t.append(stars(260, W, H, 7, ymax=1300))
t.append(stars(30, W, H, 8, ymax=1100, rmin=4, rmax=7, colour='#fff6dc'))
# moon, upper right, with a thin cloud
t.append(f'<circle cx="3420" cy="330" r="420" fill="url(#moonglow)"/>')
t.append(f'<circle cx="3420" cy="330" r="140" fill="url(#moon)"/>')
t.append(f'<circle cx="3470" cy="300" r="26" fill="#b6bdd8" opacity="0.5"/><circle cx="3380" cy="380" r="18" fill="#b6bdd8" opacity="0.45"/><circle cx="3440" cy="400" r="12" fill="#b6bdd8" opacity="0.4"/>')
t.append(f'<path d="M2900 420 C3100 380 3300 430 3600 400 C3700 395 3800 410 3840 405 L3840 450 C3600 470 3200 460 2900 450 Z" fill="#3d4470" opacity="0.55" filter="url(#blur6)"/>')
# far hills
t.append(f'<path d="M0 1560 C500 1460 900 1500 1300 1440 C1700 1380 2200 1420 2600 1460 C3000 1500 3400 1440 3840 1500 V2160 H0 Z" fill="#10152a"/>')
# the laboratory: a central hall with a dome, two wings
bx0, bx1, base = 880, 2960, 1820
t.append(f'<ellipse cx="1920" cy="{base+10}" rx="1250" ry="60" fill="#000" opacity="0.6" filter="url(#blur20)"/>')
# wings
for (x0, x1) in ((bx0, 1500), (2340, bx1)):
    t.append(f'<rect x="{x0}" y="1120" width="{x1-x0}" height="{base-1120}" fill="url(#brick)" stroke="{INK}" stroke-width="8"/>')
    t.append(f'<rect x="{x0}" y="1120" width="{x1-x0}" height="{base-1120}" fill="url(#bricks)"/>')
    t.append(f'<path d="M{x0-40} 1130 L{(x0+x1)/2} 900 L{x1+40} 1130 Z" fill="url(#roof)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>')
    t.append(f'<path d="M{x0-40} 1130 L{(x0+x1)/2} 900 L{x1+40} 1130 Z" fill="url(#roofing)"/>')
    t.append(f'<path d="M{x0-40} 1130 L{(x0+x1)/2} 900" stroke="#6a74a8" stroke-width="5" opacity="0.5"/>')
# chimneys
t.append(f'<rect x="1040" y="900" width="80" height="170" fill="#1c1f36" stroke="{INK}" stroke-width="6"/>')
t.append(f'<path d="M1080 890 C1040 800 1120 760 1070 680 C1030 610 1100 560 1060 480" stroke="#5a6088" stroke-width="40" fill="none" opacity="0.25" stroke-linecap="round" filter="url(#blur20)"/>')
t.append(f'<rect x="2760" y="930" width="70" height="150" fill="#1c1f36" stroke="{INK}" stroke-width="6"/>')
# central hall
t.append(f'<rect x="1500" y="980" width="840" height="{base-980}" fill="url(#brick)" stroke="{INK}" stroke-width="8"/>')
t.append(f'<rect x="1500" y="980" width="840" height="{base-980}" fill="url(#bricks)"/>')
t.append(f'<rect x="1470" y="960" width="900" height="40" fill="#2f3454" stroke="{INK}" stroke-width="6"/>')
# the observatory dome with its slit and telescope
t.append(f'<path d="M1620 965 A300 300 0 0 1 2220 965 Z" fill="url(#roof)" stroke="{INK}" stroke-width="8"/>')
for k in range(-3, 4):
    t.append(f'<path d="M{1920+k*80} 965 Q{1920+k*60} 720 1920 668" stroke="#0a0c18" stroke-width="3" fill="none" opacity="0.6"/>')
t.append(f'<path d="M1890 680 L1950 680 L1960 965 L1880 965 Z" fill="#05060c"/>')
t.append(f'<path d="M1910 800 L2060 660 L2080 685 L1935 825 Z" fill="url(#m-brass)" stroke="{INK}" stroke-width="5"/>')
t.append(f'<path d="M1638 940 A290 290 0 0 1 1760 760" stroke="#8a94c8" stroke-width="6" fill="none" opacity="0.5"/>')
# the four rooms' windows, each in its own light
t.append(window_lit(1000, 1260, 150, 300, '#e8742a', '#ff9a40'))   # alchemist: ember
t.append(window_lit(1250, 1260, 150, 300, '#3b4a9a', '#8a9ae8'))   # astronomer: indigo
t.append(window_lit(2440, 1260, 150, 300, '#7fa06a', '#b8e08a'))   # biologist: formalin
t.append(window_lit(2690, 1260, 150, 300, '#8a6470', '#d0a0b0'))   # last room: rose
# someone stands at the last room's window, watching the path
t.append(f'<path d="M2745 1560 V1470 C2745 1440 2752 1428 2765 1420 A18 22 0 1 1 2775 1420 C2788 1428 2795 1440 2795 1470 V1560 Z" fill="#2a1620" opacity="0.75"/>')
# ivy up the left wing's corner
import random as _r
iv = _r.Random(5)
ivy = []
for k in range(70):
    y = 1800 - k * 9 - iv.uniform(0, 6)
    x = 890 + 40 * math.sin(k / 6.0) + iv.uniform(-14, 14)
    ivy.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{iv.uniform(9, 15):.1f}" ry="{iv.uniform(6, 10):.1f}" '
               f'transform="rotate({iv.uniform(-50, 50):.0f} {f(x)} {f(y)})" fill="{iv.choice(("#1c2a20", "#24362a", "#2c4030"))}"/>')
t.append('<g>' + ''.join(ivy) + '</g>')
# the hall: a round window and the lit door
t.append(f'<circle cx="1920" cy="1160" r="80" fill="#ffd9a0" stroke="#05060c" stroke-width="8" opacity="0.85"/>')
t.append(f'<path d="M1840 1160 H2000 M1920 1080 V1240" stroke="#05060c" stroke-width="6"/>')
t.append(f'<ellipse cx="1920" cy="1700" rx="420" ry="300" fill="url(#doorglow)"/>')
t.append(f'<path d="M1800 {base} V1600 A120 120 0 0 1 2040 1600 V{base} Z" fill="#ffcf85" stroke="#05060c" stroke-width="10"/>')
t.append(f'<path d="M1920 1480 V{base}" stroke="#7a4a20" stroke-width="6"/>')
t.append(f'<path d="M1780 {base} h280 l40 30 h-360 z" fill="#3a3e5a" stroke="#05060c" stroke-width="5"/>')
# ground, path of light from the door, iron fence
t.append(f'<path d="M0 1800 C600 1760 1200 1820 1920 1810 C2600 1800 3300 1770 3840 1800 V2160 H0 Z" fill="url(#hill)"/>')
t.append(f'<path d="M1800 1850 L1600 2160 H2240 L2040 1850 Z" fill="#ffd9a0" opacity="0.07"/>')
for x in range(0, W + 1, 90):
    if 1560 < x < 2280: continue
    t.append(f'<path d="M{x} 2160 V1930 l-12 -30 l12 -22 l12 22 l-12 30" stroke="#05060c" stroke-width="10" fill="#05060c"/>')
t.append(f'<path d="M0 1960 H1560 M2280 1960 H3840 M0 2080 H1560 M2280 2080 H3840" stroke="#05060c" stroke-width="12"/>')
# trees at the edges
for (x, s) in ((180, 1.0), (420, 0.8), (3600, 1.05), (3380, 0.75)):
    t.append(f'<path d="M{x-20*s} 1900 L{x-10*s} {1900-500*s} C{x-250*s} {1900-520*s} {x-260*s} {1900-900*s} {x} {1900-1100*s} '
             f'C{x+260*s} {1900-900*s} {x+250*s} {1900-520*s} {x+10*s} {1900-500*s} L{x+20*s} 1900 Z" fill="#070a12"/>')
t.append(f'<rect width="{W}" height="{H}" fill="url(#m-vignette)"/>')
svg('title', 'title_menu', W, H, '\n'.join(t),
    materials=('m-brass', 'm-glass', 'm-vignette'), extra_defs=common_defs + sky_defs,
    comment='the title: the laboratory at night, its four rooms lit in their own colours')

# ---- the drifting pattern over the title: a faint star chart (two tiles one above the other) ---
p = []
import random
rnd = random.Random(3)
PW, PH = 3840, 1414
pts = [(rnd.uniform(0, PW), rnd.uniform(0, PH)) for _ in range(40)]
# The two tiles stand one above the other and slide: everything is drawn again one tile up and one
# tile down, so a line or a ring that crosses the tile's edge goes on in the next tile.
def wrapped(make):
    return ''.join(make(dy) for dy in (-PH, 0, PH))
for i, (x, y) in enumerate(pts):
    # join each star to its nearest neighbour: constellation lines
    best = min((j for j in range(len(pts)) if j != i), key=lambda j: (pts[j][0]-x)**2 + (pts[j][1]-y)**2)
    x2, y2 = pts[best]
    p.append(wrapped(lambda dy: f'<path d="M{f(x)} {f(y+dy)} L{f(x2)} {f(y2+dy)}" stroke="#c8d0f0" stroke-width="2" stroke-opacity="0.07"/>'))
    p.append(wrapped(lambda dy: f'<circle cx="{f(x)}" cy="{f(y+dy)}" r="5" fill="#e6e9fa" opacity="0.28"/>'))
for k in range(6):
    x, y, r = rnd.uniform(0, PW), rnd.uniform(0, PH), rnd.uniform(120, 260)
    p.append(wrapped(lambda dy: f'<circle cx="{f(x)}" cy="{f(y+dy)}" r="{r:.0f}" fill="none" stroke="#c8d0f0" stroke-width="2" stroke-opacity="0.07" stroke-dasharray="6 18"/>'))
# dust motes catching the light
for k in range(70):
    x, y, r, o = rnd.uniform(0, PW), rnd.uniform(0, PH), rnd.uniform(2, 6), rnd.uniform(0.08, 0.3)
    p.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r:.1f}" fill="#ffe6b0" opacity="{o:.2f}"/>')
svg('title', 'pattern', PW, PH, '\n'.join(p), comment='a faint drifting star chart over the title; mostly transparent')

# ---- the title's emblem: a frame for the game's name (the name itself is a text label) -------
LW, LH = 2600, 380
e = []
cyl = LH / 2
e.append(f'<rect x="40" y="{cyl-150}" width="{LW-80}" height="300" rx="40" fill="#070a16" opacity="0.55" filter="url(#blur20)"/>')
for dy, sw, op in ((-132, 6, 0.9), (-118, 2, 0.6), (118, 2, 0.6), (132, 6, 0.9)):
    e.append(f'<path d="M330 {cyl+dy} H{LW-330}" stroke="{BRASS}" stroke-width="{sw}" opacity="{op}"/>')
def medallion(x):
    o = [f'<circle cx="{x}" cy="{cyl}" r="150" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="6"/>',
         f'<circle cx="{x}" cy="{cyl}" r="124" fill="{NIGHT1}" stroke="#2a1d0a" stroke-width="4"/>',
         f'<circle cx="{x}" cy="{cyl}" r="112" fill="none" stroke="{BRASS}" stroke-width="2" opacity="0.6"/>']
    # the four doors' signs in the quadrants: flask, star, leaf, crescent
    s = 40
    o.append(f'<path d="M{x-58} {cyl-70} h20 v18 l18 34 h-56 l18 -34 z" fill="{BRASS_LIGHT}" opacity="0.85"/>')
    o.append(f'<path d="M{x+48} {cyl-84} l7 16 17 2 -13 11 4 17 -15 -9 -15 9 4 -17 -13 -11 17 -2 z" fill="{BRASS_LIGHT}" opacity="0.85"/>')
    o.append(f'<path d="M{x-70} {cyl+70} C{x-70} {cyl+30} {x-40} {cyl+20} {x-30} {cyl+20} C{x-30} {cyl+50} {x-46} {cyl+72} {x-70} {cyl+70} Z" fill="{BRASS_LIGHT}" opacity="0.85"/>')
    o.append(f'<path d="M{x+56} {cyl+14} A34 34 0 1 0 {x+56} {cyl+82} A42 42 0 0 1 {x+56} {cyl+14} Z" fill="{BRASS_LIGHT}" opacity="0.85"/>')
    o.append(f'<path d="M{x} {cyl-110} V{cyl+110} M{x-110} {cyl} H{x+110}" stroke="{BRASS}" stroke-width="2" opacity="0.5"/>')
    o.append(f'<circle cx="{x}" cy="{cyl}" r="16" fill="url(#m-brass-boss)"/>')
    return '\n'.join(o)
e.append(medallion(170)); e.append(medallion(LW - 170))
for x in (LW / 2,):
    for dy in (-132, 132):
        e.append(f'<path d="M{x-28} {cyl+dy} L{x} {cyl+dy-22} L{x+28} {cyl+dy} L{x} {cyl+dy+22} Z" fill="url(#m-brass-boss)" stroke="{BRASS_DARK}" stroke-width="3"/>')
svg('title', 'emblem', LW, LH, '\n'.join(e), materials=('m-brass', 'm-brass-boss'),
    extra_defs='<filter id="blur20" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="20"/></filter>',
    comment="the frame of the game's name: two medallions with the four doors' signs")
