"""The options overlay, drawn at world size (the overlay is scaled 2), and the confirmation panels."""
from menukit import *
W, H = 3600, 2000   # the panel at world size (the overlay is scaled 2)
def L(x, y):        # the overlay's local point -> this drawing's point
    return (x + 900) * 2, (500 - y) * 2
o = []
defs = ('<linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#202a48"/>'
        '<stop offset="0.5" stop-color="#141a2e"/><stop offset="1" stop-color="#0c1020"/></linearGradient>'
        '<pattern id="damask" patternUnits="userSpaceOnUse" width="160" height="200">'
        '<path d="M80 20 C100 60 120 80 80 120 C40 80 60 60 80 20 Z" fill="#3b4a78" fill-opacity="0.12"/></pattern>'
        '<filter id="sh" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="18"/></filter>'
        '<radialGradient id="glow" cx="0.5" cy="0" r="0.8"><stop offset="0" stop-color="#f0b450" stop-opacity="0.14"/>'
        '<stop offset="1" stop-color="#f0b450" stop-opacity="0"/></radialGradient>')
o.append(f'<rect x="40" y="50" width="{W-60}" height="{H-60}" rx="50" fill="#000" opacity="0.6" filter="url(#sh)"/>')
o.append(f'<rect x="20" y="20" width="{W-60}" height="{H-60}" rx="46" fill="url(#m-walnut)" stroke="#1f1610" stroke-width="8"/>')
o.append(f'<rect x="20" y="20" width="{W-60}" height="{H-60}" rx="46" fill="url(#m-walnut-grain)"/>')
o.append(f'<path d="M66 26 H{W-86}" stroke="#c08a55" stroke-width="4" opacity="0.6"/>')
o.append(f'<rect x="80" y="80" width="{W-180}" height="{H-180}" rx="24" fill="url(#m-brass)" stroke="#2a1d0a" stroke-width="4"/>')
o.append(f'<rect x="96" y="96" width="{W-212}" height="{H-212}" rx="18" fill="url(#face)" stroke="#2a1d0a" stroke-width="4"/>')
o.append(f'<rect x="96" y="96" width="{W-212}" height="{H-212}" rx="18" fill="url(#damask)"/>')
o.append(f'<rect x="96" y="96" width="{W-212}" height="{H-212}" rx="18" fill="url(#glow)"/>')
o.append(f'<rect x="120" y="120" width="{W-260}" height="{H-260}" rx="12" fill="none" stroke="{BRASS}" stroke-width="3" opacity="0.45"/>')
# corner ornaments
for (cx, cy, sx, sy) in ((120, 120, 1, 1), (W - 140, 120, -1, 1), (120, H - 140, 1, -1), (W - 140, H - 140, -1, -1)):
    o.append(f'<path d="M{cx} {cy+sy*110} Q{cx} {cy} {cx+sx*110} {cy} M{cx+sx*20} {cy+sy*70} Q{cx+sx*20} {cy+sy*20} {cx+sx*70} {cy+sy*20}" '
             f'fill="none" stroke="{BRASS_LIGHT}" stroke-width="5" opacity="0.7"/>')
    o.append(f'<circle cx="{cx+sx*40}" cy="{cy+sy*40}" r="12" fill="url(#m-brass-boss)"/>')
# the heading band
hx0, hy = 700, L(0, 420)[1]
o.append(f'<path d="M{hx0} {hy+100} H{W-hx0}" stroke="{BRASS}" stroke-width="4" opacity="0.8"/>')
o.append(f'<path d="M{hx0+60} {hy+114} H{W-hx0-60}" stroke="{BRASS}" stroke-width="2" opacity="0.5"/>')
o.append(f'<path d="M{W/2-22} {hy+100} l22 -18 22 18 -22 18 z" fill="url(#m-brass-boss)"/>')
# rules between the groups: volumes | resolution and language | buttons
for ly in (75, -250):
    y = L(0, ly)[1]
    o.append(f'<path d="M300 {y} H{W-300}" stroke="{BRASS}" stroke-width="3" opacity="0.35"/>')
    o.append(f'<circle cx="300" cy="{y}" r="7" fill="{BRASS}" opacity="0.5"/><circle cx="{W-300}" cy="{y}" r="7" fill="{BRASS}" opacity="0.5"/>')
# engraved keepsakes in the empty corners of the face: a gramophone by the volumes, a globe by the languages
def engraving(body):
    return f'<g fill="none" stroke="{BRASS}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" opacity="0.42">{body}</g>'
gx, gy = L(640, 200)
o.append(f'<ellipse cx="{gx}" cy="{gy+200}" rx="230" ry="26" fill="#000" opacity="0.25"/>')
o.append(engraving(
    f'<rect x="{gx-150}" y="{gy+90}" width="300" height="100" rx="10"/>'
    f'<path d="M{gx-150} {gy+120} H{gx+150} M{gx-120} {gy+190} v20 M{gx+120} {gy+190} v20"/>'
    f'<ellipse cx="{gx}" cy="{gy+88}" rx="130" ry="16"/>'
    f'<path d="M{gx+90} {gy+84} V{gy+40} Q{gx+90} {gy+10} {gx+60} {gy}"/>'
    f'<path d="M{gx+60} {gy} L{gx-70} {gy-150} M{gx+60} {gy} L{gx+10} {gy-205}"/>'
    f'<ellipse cx="{gx-30}" cy="{gy-178}" rx="62" ry="30" transform="rotate(-40 {gx-30} {gy-178})"/>'
    f'<path d="M{gx+20} {gy-40} L{gx-40} {gy-150} M{gx+35} {gy-30} L{gx-5} {gy-180}" stroke-width="2.5"/>'))
wx, wy = L(560, -120)
o.append(engraving(
    f'<circle cx="{wx}" cy="{wy}" r="130"/>'
    f'<ellipse cx="{wx}" cy="{wy}" rx="55" ry="130"/><path d="M{wx} {wy-130} V{wy+130}"/>'
    f'<path d="M{wx-130} {wy} H{wx+130} M{wx-112} {wy-65} H{wx+112} M{wx-112} {wy+65} H{wx+112}" stroke-width="3"/>'
    f'<path d="M{wx-150} {wy-40} A160 160 0 0 0 {wx+40} {wy+155}"/>'
    f'<path d="M{wx} {wy+150} V{wy+200} M{wx-80} {wy+200} H{wx+80}"/>'))
o.append(f'<rect width="{W}" height="{H}" fill="url(#m-vignette)" opacity="0.0"/>')
svg('options', 'panel', W, H, '\n'.join(o), materials=('m-walnut', 'm-walnut-grain', 'm-brass', 'm-brass-boss', 'm-vignette'),
    extra_defs=defs, comment='the options overlay at world size: a walnut case with a brass-framed face')

# slider track, at world size (the slider is 700 x 40 of the overlay)
TW, TH = 1400, 80
t = []
t.append(f'<rect x="0" y="{TH/2-20}" width="{TW}" height="40" rx="20" fill="#05070e" stroke="#2a1d0a" stroke-width="3"/>')
t.append(f'<rect x="4" y="{TH/2-16}" width="{TW-8}" height="12" rx="6" fill="#000" opacity="0.5"/>')
t.append(f'<path d="M20 {TH/2+19} H{TW-20}" stroke="{BRASS}" stroke-width="3" opacity="0.6"/>')
for i in range(21):
    x = i * (TW / 20)
    x = min(max(x, 3), TW - 3)
    hgt = 14 if i % 5 == 0 else 7
    t.append(f'<path d="M{f(x)} 0 V{hgt}" stroke="{BRASS}" stroke-width="{4 if i % 5 == 0 else 2.5}" opacity="0.65"/>')
svg('options', 'slider_track', TW, TH, '\n'.join(t), comment='the groove of a volume slider, with a tick every decibel')

# check frames: the brass selection around the chosen language and resolution (world size)
def check_frame(name, w, h):
    c = []
    d = ('<filter id="gl" x="-20%" y="-40%" width="140%" height="180%"><feGaussianBlur stdDeviation="8"/></filter>')
    c.append(f'<rect x="14" y="14" width="{w-28}" height="{h-28}" rx="18" fill="none" stroke="{CANDLE}" stroke-width="14" opacity="0.55" filter="url(#gl)"/>')
    c.append(f'<rect x="14" y="14" width="{w-28}" height="{h-28}" rx="18" fill="none" stroke="{BRASS_LIGHT}" stroke-width="6"/>')
    for (x, y) in ((14, h / 2), (w - 14, h / 2)):
        c.append(f'<path d="M{x-12} {y} l12 -12 12 12 -12 12 z" fill="{BRASS_LIGHT}" stroke="{BRASS_DARK}" stroke-width="2"/>')
    svg('options', name, w, h, '\n'.join(c), extra_defs=d, comment='the selection frame over the chosen button')
check_frame('language_check', 380, 152)
check_frame('resolution_check', 440, 152)

# the cover over the resolution buttons in the phone edition
CW, CH = 1960, 168
c = [f'<rect x="4" y="4" width="{CW-8}" height="{CH-8}" rx="20" fill="#0a0d18" stroke="{BRASS}" stroke-width="3" stroke-opacity="0.5"/>',
     f'<rect x="4" y="4" width="{CW-8}" height="{CH-8}" rx="20" fill="url(#hatch)"/>']
svg('options', 'cover', CW, CH, '\n'.join(c), extra_defs=(
    '<pattern id="hatch" patternUnits="userSpaceOnUse" width="40" height="40"><path d="M0 40 L40 0" stroke="#3b4a78" stroke-width="3" stroke-opacity="0.35"/></pattern>'),
    comment='a frosted cover over the resolution buttons')

# the pointer-hints toggle: a brass-rimmed well and its tick (world size)
BW = 120
b = [f'<rect x="8" y="10" width="{BW-16}" height="{BW-16}" rx="16" fill="#000" opacity="0.5" filter="url(#s)"/>',
     f'<rect x="6" y="6" width="{BW-16}" height="{BW-16}" rx="16" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="3"/>',
     f'<rect x="18" y="18" width="{BW-40}" height="{BW-40}" rx="8" fill="#0b0f1c" stroke="#2a1d0a" stroke-width="3"/>']
svg('options', 'toggle_box', BW, BW, '\n'.join(b), materials=('m-brass',),
    extra_defs='<filter id="s" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="4"/></filter>',
    comment='the box of an on/off option')
k = [f'<path d="M28 62 L50 86 L96 28" fill="none" stroke="#2a1d0a" stroke-width="20" stroke-linecap="round" stroke-linejoin="round" opacity="0.6"/>',
     f'<path d="M26 58 L48 82 L94 24" fill="none" stroke="{BRASS_LIGHT}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>']
svg('options', 'toggle_tick', BW, BW, '\n'.join(k), comment='the tick of an option that is on')

# the confirmation panels (drawn at the overlay's own size: the panel's picture fades with it)
from menukit import plaque
dd, bb = plaque(1000, 400, face=('#26304e', '#121828'), uid='cf', frame=0.035, ornaments=False)
svg('options', 'confirm_panel', 1000, 400, bb, materials=('m-brass', 'm-brass-boss'), extra_defs=dd,
    comment='the quit and reset questions; the question and the answers are text labels and buttons over it')
