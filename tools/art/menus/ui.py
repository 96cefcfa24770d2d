"""The bar's slots and page arrows, the screen arrows, the ripple, the thought bubble, the room-name frame and the options icon."""
from menukit import *
# ---- the bar's slot: a recessed walnut box lined with dark felt (620 x 620 of the bar; shown at half) --
def slot(name, chosen):
    S = 620
    o = []
    d = ('<radialGradient id="felt" cx="0.45" cy="0.4" r="0.7">'
         + ('<stop offset="0" stop-color="#8a6a38"/><stop offset="0.6" stop-color="#5a4020"/><stop offset="1" stop-color="#2a1a0c"/>' if chosen else
            '<stop offset="0" stop-color="#2c3450"/><stop offset="0.7" stop-color="#1a2036"/><stop offset="1" stop-color="#0c0f1c"/>')
         + '</radialGradient>'
         '<linearGradient id="inner" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity="0.6"/>'
         '<stop offset="0.25" stop-color="#000" stop-opacity="0"/></linearGradient>'
         '<filter id="b" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="10"/></filter>')
    o.append(f'<rect x="20" y="26" width="{S-34}" height="{S-34}" rx="40" fill="#000" opacity="0.5" filter="url(#b)"/>')
    if chosen:
        o.append(f'<rect x="14" y="14" width="{S-28}" height="{S-28}" rx="44" fill="none" stroke="{CANDLE}" stroke-width="34" opacity="0.9" filter="url(#b)"/>')
    o.append(f'<rect x="14" y="14" width="{S-34}" height="{S-34}" rx="40" fill="url(#m-walnut)" stroke="#1f1610" stroke-width="10"/>')
    o.append(f'<rect x="14" y="14" width="{S-34}" height="{S-34}" rx="40" fill="url(#m-walnut-grain)"/>')
    o.append(f'<path d="M50 24 H{S-64}" stroke="#c08a55" stroke-width="6" opacity="0.6" stroke-linecap="round"/>')
    o.append(f'<rect x="58" y="58" width="{S-122}" height="{S-122}" rx="22" fill="url(#felt)" stroke="{BRASS_LIGHT if chosen else BRASS}" stroke-width="{18 if chosen else 7}"/>')
    o.append(f'<rect x="64" y="64" width="{S-134}" height="{S-134}" rx="18" fill="url(#inner)"/>')
    for (x, y) in ((40, 40), (S - 60, 40), (40, S - 60), (S - 60, S - 60)):
        o.append(f'<circle cx="{x}" cy="{y}" r="13" fill="url(#m-brass-boss)" stroke="{BRASS_DARK}" stroke-width="3"/>')
    svg('ui', name, S, S, '\n'.join(o), materials=('m-walnut', 'm-walnut-grain', 'm-brass-boss'), extra_defs=d,
        comment='a slot of the bar' + (', selected: lit and warm' if chosen else ''))
slot('slot', False)
slot('slot_chosen', True)

# ---- the rail behind the bar's visible column (700 x 3800 of the bar) ----
RW, RH = 700, 3800
r = [f'<rect x="30" y="20" width="{RW-60}" height="{RH-40}" rx="60" fill="#0a0c14" opacity="0.55"/>',
     f'<rect x="30" y="20" width="{RW-60}" height="{RH-40}" rx="60" fill="none" stroke="{BRASS}" stroke-width="6" opacity="0.45"/>',
     f'<rect x="48" y="38" width="{RW-96}" height="{RH-76}" rx="48" fill="none" stroke="{BRASS}" stroke-width="2" opacity="0.3"/>']
svg('ui', 'bar_rail', RW, RH, '\n'.join(r), comment='the dark glass rail the bar sits on')

# ---- the bar's page arrows (500 x 150): a chevron and two page pips ----
def page_arrow(name, down, lit):
    w, h = 500, 150
    from menukit import plaque
    dd, bb = plaque(w, h, uid='pa', ornaments=False)
    cx, cy = 250, 70
    s = 1 if down else -1
    o = [bb]
    o.append(f'<path d="M{cx-60} {cy-22*s} L{cx} {cy+22*s} L{cx+60} {cy-22*s}" fill="none" stroke="#000" stroke-width="22" stroke-linecap="round" stroke-linejoin="round" opacity="0.35"/>')
    o.append(f'<path d="M{cx-60} {cy-24*s} L{cx} {cy+20*s} L{cx+60} {cy-24*s}" fill="none" stroke="{BRASS_LIGHT}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>')
    for i, x in enumerate((120, 380)):
        on = i == lit
        o.append(f'<circle cx="{x}" cy="{cy}" r="{16 if on else 11}" fill="{CANDLE if on else "none"}" stroke="{BRASS_LIGHT}" stroke-width="5"/>')
    svg('ui', name, w, h, '\n'.join(o), materials=('m-brass', 'm-brass-boss'), extra_defs=dd,
        comment='a page arrow of the bar; the lit pip is the page it leads to')
page_arrow('page_next', True, 1)
page_arrow('page_back', False, 0)

# ---- the six screen arrows (260 x 260): brass and bone chevrons with a dark halo ----
def chevron(name, angle, double=False):
    S = 260
    c = S / 2
    d = ('<filter id="h" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="14"/></filter>'
         '<linearGradient id="bone" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fbf3de"/><stop offset="1" stop-color="#cdbb94"/></linearGradient>')
    def shape(dx):
        return f'M{c-40+dx} {c-78} L{c+38+dx} {c} L{c-40+dx} {c+78}'
    offs = (-26, 34) if double else (0,)
    o = [f'<g transform="rotate({angle} {c} {c})">']
    o.append(f'<circle cx="{c}" cy="{c}" r="96" fill="#05060c" opacity="0.55" filter="url(#h)"/>')
    for dx in offs:
        o.append(f'<path d="{shape(dx)}" fill="none" stroke="#1a1208" stroke-width="46" stroke-linecap="round" stroke-linejoin="round"/>')
        o.append(f'<path d="{shape(dx)}" fill="none" stroke="url(#m-brass)" stroke-width="36" stroke-linecap="round" stroke-linejoin="round"/>')
        o.append(f'<path d="{shape(dx)}" fill="none" stroke="url(#bone)" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>')
    o.append('</g>')
    svg('ui', name, S, S, '\n'.join(o), materials=('m-brass',), extra_defs=d,
        comment='a screen arrow: brass and bone, the same on every wall')
chevron('arrow_right', 0)
chevron('arrow_left', 180)
chevron('arrow_top', -90)
chevron('arrow_bottom', 90)
chevron('scroll_right', 0, True)
chevron('scroll_left', 180, True)

# ---- the click ripple: a soft ring (16 x 16; the ripple grows it to 160 ... 400 units) ----
rp = ['<circle cx="8" cy="8" r="6" fill="none" stroke="#fff3d6" stroke-width="1.6" opacity="0.9"/>',
      '<circle cx="8" cy="8" r="6" fill="url(#g)"/>']
svg('ui', 'ripple', 16, 16, '\n'.join(rp), extra_defs=(
    '<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0.6" stop-color="#f0b450" stop-opacity="0"/>'
    '<stop offset="0.95" stop-color="#f0b450" stop-opacity="0.35"/><stop offset="1" stop-color="#f0b450" stop-opacity="0"/></radialGradient>'),
    comment='the click ripple: a warm ring')

# ---- the thought bubble (700 x 440): a cloud of paper with a trail of small bubbles ----
BW, BH = 700, 440
import math
lobes = []
n = 11
for i in range(n):
    a = 2 * math.pi * i / n
    lobes.append((345 + 240 * math.cos(a), 196 + 100 * math.sin(a), 80 + 8 * ((i * 7) % 3)))
b = []
d = ('<filter id="s" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="9"/></filter>'
     '<linearGradient id="paperU" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="120" y2="380">'
     '<stop offset="0" stop-color="#f6eedb"/><stop offset="0.7" stop-color="#e9dcbd"/><stop offset="1" stop-color="#d2bf97"/></linearGradient>')
cloud = ''.join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}"/>' for x, y, r in lobes) + '<ellipse cx="345" cy="196" rx="250" ry="120"/>'
d += f'<clipPath id="cloud">{cloud}</clipPath>'
b.append(f'<g transform="translate(10 14)" fill="#000" opacity="0.4" filter="url(#s)">{cloud}</g>')
rim = ''.join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r+5}"/>' for x, y, r in lobes) + '<ellipse cx="345" cy="196" rx="255" ry="125"/>'
b.append(f'<g fill="#6e5a3a">{rim}</g>')
b.append(f'<rect width="{BW}" height="{BH}" fill="url(#paperU)" clip-path="url(#cloud)"/>')
b.append(f'<rect width="{BW}" height="{BH}" fill="url(#m-paper-fibre)" opacity="0.6" clip-path="url(#cloud)"/>')
for (x, y, r) in ((560, 382, 26), (610, 414, 16), (640, 432, 9)):
    b.append(f'<circle cx="{x+4}" cy="{y+5}" r="{r}" fill="#000" opacity="0.35" filter="url(#s)"/>')
    b.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#m-paper)" stroke="#6e5a3a" stroke-width="5"/>')
svg('ui', 'bubble', BW, BH, '\n'.join(b), materials=('m-paper', 'm-paper-fibre'), extra_defs=d,
    comment="the player's thought bubble: paper, trailing down to the right")

# ---- the room-name frame (1900 x 360): a brass cartouche around the room's name ----
NW, NH = 1900, 360
nf = []
nd = '<filter id="s" x="-10%" y="-30%" width="120%" height="160%"><feGaussianBlur stdDeviation="14"/></filter>'
nf.append(f'<rect x="80" y="70" width="{NW-160}" height="{NH-140}" rx="30" fill="#05060c" opacity="0.55" filter="url(#s)"/>')
nf.append(f'<path d="M120 60 H{NW-120} Q{NW-60} 60 {NW-40} {NH/2} Q{NW-60} {NH-60} {NW-120} {NH-60} H120 Q60 {NH-60} 40 {NH/2} Q60 60 120 60 Z" fill="none" stroke="{BRASS}" stroke-width="10"/>')
nf.append(f'<path d="M140 84 H{NW-140} M140 {NH-84} H{NW-140}" stroke="{BRASS_LIGHT}" stroke-width="3" opacity="0.6"/>')
for x in (40, NW - 40):
    nf.append(f'<path d="M{x-22} {NH/2} l22 -22 22 22 -22 22 z" fill="url(#m-brass-boss)" stroke="{BRASS_DARK}" stroke-width="3"/>')
svg('ui', 'name_frame', NW, NH, '\n'.join(nf), materials=('m-brass-boss',), extra_defs=nd,
    comment="the frame of a room's name as the player enters")

# ---- the options icon (300 x 110): a plaque with a small brass gear; its word is a label ----
dd, bb = plaque(300, 110, uid='oi', ornaments=False)
gx, gy, R = 56, 52, 26
teeth = []
for i in range(8):
    a = math.radians(i * 45)
    teeth.append(f'<rect x="{f(gx-6)}" y="{f(gy-R-8)}" width="12" height="14" rx="2" transform="rotate({i*45} {gx} {gy})"/>')
g = (f'<g fill="url(#m-brass-boss)" stroke="{BRASS_DARK}" stroke-width="2">{"".join(teeth)}'
     f'<circle cx="{gx}" cy="{gy}" r="{R}"/></g><circle cx="{gx}" cy="{gy}" r="9" fill="#141a2e" stroke="{BRASS_DARK}" stroke-width="2"/>')
svg('ui', 'options_icon', 300, 110, bb + '\n' + g, materials=('m-brass', 'm-brass-boss'), extra_defs=dd,
    comment='the options icon: a plaque with a gear; the word is a text label')
