"""The jewellery box, its three jewels, the dark cover behind it and the closing screen."""
from menukit import *
import math
# ---- the jewellery box (1700 x 1000): open, seen a little from above; three hollows in its velvet --
W, H = 1700, 1000
def L(x, y): return x + W / 2, H / 2 - y
d = ('<linearGradient id="velvet" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5a1a2a"/><stop offset="1" stop-color="#2a0a14"/></linearGradient>'
     '<radialGradient id="hollow" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#120408"/><stop offset="0.8" stop-color="#2a0a14"/><stop offset="1" stop-color="#6a2436"/></radialGradient>'
     '<linearGradient id="lidin" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a1420"/><stop offset="1" stop-color="#1a060c"/></linearGradient>'
     '<filter id="s" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="16"/></filter>'
     '<filter id="s2" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="6"/></filter>')
o = []
o.append(f'<ellipse cx="{W/2+20}" cy="{H-60}" rx="800" ry="50" fill="#000" opacity="0.6" filter="url(#s)"/>')
# the lid, open, behind
o.append(f'<path d="M170 60 H1530 L1600 330 H100 Z" fill="url(#m-walnut)" stroke="#1f1610" stroke-width="8" stroke-linejoin="round"/>')
o.append(f'<path d="M170 60 H1530 L1600 330 H100 Z" fill="url(#m-walnut-grain)"/>')
o.append(f'<path d="M215 100 H1485 L1535 300 H165 Z" fill="url(#lidin)" stroke="{BRASS}" stroke-width="5"/>')
# a mirror in the lid: a pale glass oval
o.append(f'<ellipse cx="850" cy="200" rx="300" ry="70" fill="#8a94b0" opacity="0.5"/><ellipse cx="850" cy="200" rx="300" ry="70" fill="url(#m-glass)" stroke="{BRASS}" stroke-width="6"/>')
o.append(f'<path d="M640 185 Q700 150 780 148" stroke="#fff" stroke-width="8" opacity="0.5" fill="none" stroke-linecap="round"/>')
# the body: top face (velvet tray) and front
o.append(f'<path d="M100 330 H1600 L1650 560 H50 Z" fill="url(#m-walnut)" stroke="#1f1610" stroke-width="8" stroke-linejoin="round"/>')
o.append(f'<path d="M150 350 H1550 L1590 540 H110 Z" fill="url(#velvet)" stroke="{BRASS}" stroke-width="6"/>')
o.append(f'<rect x="50" y="560" width="1600" height="360" rx="14" fill="url(#m-walnut)" stroke="#1f1610" stroke-width="8"/>')
o.append(f'<rect x="50" y="560" width="1600" height="360" rx="14" fill="url(#m-walnut-grain)"/>')
o.append(f'<path d="M64 570 H1636" stroke="#c08a55" stroke-width="4" opacity="0.6"/>')
# brass bands and feet, the clasp
o.append(f'<rect x="50" y="600" width="1600" height="26" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="3"/>')
o.append(f'<rect x="50" y="860" width="1600" height="26" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="3"/>')
for x in (90, 1610):
    o.append(f'<rect x="{x-40}" y="560" width="80" height="360" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="3" opacity="0.95"/>')
    o.append(f'<path d="M{x-50} 920 h100 l-14 50 h-72 z" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="3"/>')
o.append(f'<path d="M790 600 h120 v110 l-60 40 l-60 -40 z" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="4"/>')
o.append(f'<circle cx="850" cy="670" r="18" fill="#1a1006"/><path d="M850 670 v36" stroke="#1a1006" stroke-width="10"/>')
# carved panels on the front
for x0 in (180, 1000):
    o.append(f'<rect x="{x0}" y="660" width="520" height="170" rx="20" fill="none" stroke="#1f1610" stroke-width="5" opacity="0.7"/>')
    o.append(f'<path d="M{x0+6} 826 V666 H{x0+514}" stroke="#c08a55" stroke-width="3" fill="none" opacity="0.45"/>')
    o.append(f'<path d="M{x0+260-60} 745 q60 -60 120 0 q-60 60 -120 0 z" fill="none" stroke="{BRASS}" stroke-width="4" opacity="0.6"/>')
# the three hollows, where the jewels sit (local x -450, 0, 450; y 150)
for jx in (-450, 0, 450):
    cx, cy = L(jx, 150)
    o.append(f'<ellipse cx="{cx}" cy="{cy+40}" rx="170" ry="80" fill="url(#hollow)" stroke="{BRASS}" stroke-width="5"/>')
    o.append(f'<ellipse cx="{cx}" cy="{cy+40}" rx="186" ry="94" fill="none" stroke="#1f1610" stroke-width="4" opacity="0.7"/>')
svg('chapter', 'jewelry_box', W, H, '\n'.join(o), materials=('m-walnut', 'm-walnut-grain', 'm-brass', 'm-glass'), extra_defs=d,
    comment='the chapter-clear jewellery box, open; the jewels sit in the three hollows')

# ---- the jewels (300 x 300) ----
def jewel(name, light, mid, dark, shape):
    S = 300; c = 150
    dd = (f'<radialGradient id="g" cx="0.38" cy="0.32" r="0.8"><stop offset="0" stop-color="{light}"/><stop offset="0.45" stop-color="{mid}"/>'
          f'<stop offset="1" stop-color="{dark}"/></radialGradient>'
          f'<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{mid}" stop-opacity="0.45"/><stop offset="1" stop-color="{mid}" stop-opacity="0"/></radialGradient>'
          '<filter id="s" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="7"/></filter>')
    o = [f'<circle cx="{c}" cy="{c}" r="148" fill="url(#halo)"/>',
         f'<ellipse cx="{c+8}" cy="{c+92}" rx="90" ry="18" fill="#000" opacity="0.5" filter="url(#s)"/>']
    if shape == 'round':       # brilliant cut seen from above
        n = 8; R = 110; r = 58
        outer = [(c + R * math.cos(2 * math.pi * (i + 0.5) / n), c + R * math.sin(2 * math.pi * (i + 0.5) / n)) for i in range(n)]
        inner = [(c + r * math.cos(2 * math.pi * (i + 0.5) / n), c + r * math.sin(2 * math.pi * (i + 0.5) / n)) for i in range(n)]
    elif shape == 'oval':      # oval cut
        n = 10; outer = [(c + 120 * math.cos(2 * math.pi * i / n), c + 92 * math.sin(2 * math.pi * i / n)) for i in range(n)]
        inner = [(c + 64 * math.cos(2 * math.pi * i / n), c + 48 * math.sin(2 * math.pi * i / n)) for i in range(n)]
    else:                      # emerald cut: an octagon with steps
        outer = [(60, 100), (100, 60), (200, 60), (240, 100), (240, 200), (200, 240), (100, 240), (60, 200)]
        inner = [(100, 128), (128, 100), (172, 100), (200, 128), (200, 172), (172, 200), (128, 200), (100, 172)]
    P = lambda pts: ' '.join(f'{f(x)},{f(y)}' for x, y in pts)
    o.append(f'<polygon points="{P(outer)}" fill="url(#g)" stroke="#1f1610" stroke-width="7" stroke-linejoin="round"/>')
    for i in range(len(outer)):
        a, b = outer[i], outer[(i + 1) % len(outer)]
        ia, ib = inner[i], inner[(i + 1) % len(inner)]
        shade = 0.05 + 0.3 * ((i * 3) % 5) / 4
        o.append(f'<polygon points="{P([a, b, ib, ia])}" fill="{"#ffffff" if i % 2 else "#000000"}" opacity="{shade*0.6:.2f}"/>')
        o.append(f'<path d="M{f(a[0])} {f(a[1])} L{f(ia[0])} {f(ia[1])}" stroke="{light}" stroke-width="2" opacity="0.6"/>')
    o.append(f'<polygon points="{P(inner)}" fill="{mid}" stroke="{light}" stroke-width="3" opacity="0.9"/>')
    o.append(f'<polygon points="{P(inner)}" fill="url(#g)" opacity="0.6"/>')
    o.append(f'<path d="M{c-50} {c-40} l24 -14" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity="0.85"/>')
    o.append(f'<circle cx="{c-62}" cy="{c-18}" r="6" fill="#fff" opacity="0.8"/>')
    svg('chapter', name, S, S, '\n'.join(o), extra_defs=dd, comment=f'the {name}: a cut stone with its glint')
jewel('ruby', '#ff9aa0', '#c0303a', '#4a0812', 'round')
jewel('sapphire', '#a8c0ff', '#3050c8', '#0a1450', 'oval')
jewel('emerald', '#a8f0b8', '#30b060', '#08401c', 'step')

# ---- the dark cover behind the box (3840 x 2160) ----
B = [f'<rect width="3840" height="2160" fill="#07080f" opacity="0.85"/>',
     f'<ellipse cx="1920" cy="1080" rx="1500" ry="900" fill="url(#pool)"/>']
svg('chapter', 'backdrop', 3840, 2160, '\n'.join(B), extra_defs=(
    '<radialGradient id="pool" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#f0b450" stop-opacity="0.22"/>'
    '<stop offset="1" stop-color="#f0b450" stop-opacity="0"/></radialGradient>'),
    comment='the dark cover behind the jewellery box, with a warm pool of light in the middle')

# ---- the closing screen (3840 x 2160): dawn over the laboratory; the closing text lies over the sky ----
C = []
cd = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#070a16"/><stop offset="0.5" stop-color="#141c3a"/>'
      '<stop offset="0.78" stop-color="#4a3a5e"/><stop offset="0.9" stop-color="#b07a6a"/><stop offset="1" stop-color="#e8b07a"/></linearGradient>'
      '<radialGradient id="sun" cx="0.5" cy="1" r="0.6"><stop offset="0" stop-color="#ffd9a0" stop-opacity="0.6"/><stop offset="1" stop-color="#ffd9a0" stop-opacity="0"/></radialGradient>'
      '<filter id="b" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="30"/></filter>')
C.append('<rect width="3840" height="2160" fill="url(#sky)"/>')
C.append(stars(160, 3840, 2160, 21, ymax=1000, rmin=1.5, rmax=4))
C.append('<ellipse cx="1920" cy="2160" rx="2200" ry="700" fill="url(#sun)"/>')
# the laboratory, small and far, its hall door open
C.append('<path d="M0 1900 C700 1840 1300 1880 1920 1870 C2600 1860 3200 1830 3840 1880 V2160 H0 Z" fill="#0a0c16"/>')
bx, by = 1920, 1880
C.append(f'<path d="M{bx-420} {by} V{by-200} L{bx-270} {by-280} L{bx-120} {by-200} V{by} Z" fill="#10132a"/>')
C.append(f'<path d="M{bx+120} {by} V{by-200} L{bx+270} {by-280} L{bx+420} {by-200} V{by} Z" fill="#10132a"/>')
C.append(f'<rect x="{bx-120}" y="{by-260}" width="240" height="260" fill="#12152e"/>')
C.append(f'<path d="M{bx-80} {by-262} A80 80 0 0 1 {bx+80} {by-262} Z" fill="#12152e"/>')
C.append(f'<path d="M{bx-34} {by} V{by-90} A34 34 0 0 1 {bx+34} {by-90} V{by} Z" fill="#ffe2b0"/>')
C.append(f'<ellipse cx="{bx}" cy="{by-60}" rx="120" ry="90" fill="#ffd9a0" opacity="0.35" filter="url(#b)"/>')
C.append(f'<path d="M{bx-34} {by} L{bx-140} 2160 H{bx+140} L{bx+34} {by} Z" fill="#ffd9a0" opacity="0.18"/>')
# a single bird leaving
C.append('<path d="M2500 1300 q30 -26 60 0 q30 -26 60 0" fill="none" stroke="#0a0c16" stroke-width="8" stroke-linecap="round"/>')
C.append('<rect width="3840" height="2160" fill="url(#m-vignette)"/>')
svg('chapter', 'closing', 3840, 2160, '\n'.join(C), materials=('m-vignette',), extra_defs=cd,
    comment='the closing screen: dawn over the laboratory, its door open; the closing text is a label over the sky')
