"""Shared pieces of the menu, bar, overlay and chapter drawings: the materials of
content/art/common/materials.svg copied in, the palette of the title and menus, and the plaque every
button is drawn as."""
import os, math

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'content', 'art')

MATERIALS = {
 'm-walnut': '''<linearGradient id="m-walnut" x1="0" y1="0" x2="0.25" y2="1"><stop offset="0" stop-color="#8a5a34"/><stop offset="0.45" stop-color="#6b4226"/><stop offset="1" stop-color="#3e2415"/></linearGradient>''',
 'm-walnut-grain': '''<pattern id="m-walnut-grain" patternUnits="userSpaceOnUse" width="240" height="60"><path d="M0 12 C60 4 120 20 240 10 M0 31 C80 38 150 24 240 33 M0 50 C70 44 170 58 240 48" fill="none" stroke="#2c190d" stroke-width="2" stroke-opacity="0.35"/><path d="M30 22 C60 18 90 26 120 21" fill="none" stroke="#a0703f" stroke-width="1.5" stroke-opacity="0.3"/></pattern>''',
 'm-brass': '''<linearGradient id="m-brass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f3d889"/><stop offset="0.22" stop-color="#d9b255"/><stop offset="0.5" stop-color="#a87c2c"/><stop offset="0.78" stop-color="#c89b3c"/><stop offset="1" stop-color="#5c3e12"/></linearGradient>''',
 'm-brass-boss': '''<radialGradient id="m-brass-boss" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="#fff1c0"/><stop offset="0.3" stop-color="#e0b95c"/><stop offset="0.75" stop-color="#9a6e24"/><stop offset="1" stop-color="#4a3210"/></radialGradient>''',
 'm-glass': '''<linearGradient id="m-glass" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#dff4f0" stop-opacity="0.55"/><stop offset="0.18" stop-color="#bfe3e0" stop-opacity="0.18"/><stop offset="0.7" stop-color="#9cc7c4" stop-opacity="0.12"/><stop offset="1" stop-color="#6f9c9a" stop-opacity="0.45"/></linearGradient>''',
 'm-glass-glint': '''<linearGradient id="m-glass-glint" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>''',
 'm-paper': '''<linearGradient id="m-paper" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#f6eedb"/><stop offset="0.7" stop-color="#e9dcbd"/><stop offset="1" stop-color="#d2bf97"/></linearGradient>''',
 'm-paper-fibre': '''<pattern id="m-paper-fibre" patternUnits="userSpaceOnUse" width="90" height="70"><path d="M5 10 l18 3 M40 30 l22 -4 M12 52 l15 5 M60 58 l20 2 M70 14 l12 6" stroke="#a08b66" stroke-width="1.5" stroke-opacity="0.25" fill="none"/></pattern>''',
 'm-stone': '''<linearGradient id="m-stone" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#b3afa5"/><stop offset="0.55" stop-color="#8d8a82"/><stop offset="1" stop-color="#5b5852"/></linearGradient>''',
 'm-vignette': '''<radialGradient id="m-vignette" cx="0.5" cy="0.45" r="0.75"><stop offset="0.55" stop-color="#000000" stop-opacity="0"/><stop offset="1" stop-color="#000000" stop-opacity="0.45"/></radialGradient>''',
 'm-lamplight': '''<radialGradient id="m-lamplight" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd9a0" stop-opacity="0.35"/><stop offset="1" stop-color="#ffd9a0" stop-opacity="0"/></radialGradient>''',
 'fx-soft-shadow': '''<filter id="fx-soft-shadow" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="12"/></filter>''',
 'fx-contact-shadow': '''<filter id="fx-contact-shadow" x="-30%" y="-100%" width="160%" height="300%"><feGaussianBlur stdDeviation="8"/></filter>''',
}

# The title-and-menus palette (docs/art-direction.md).
NIGHT0, NIGHT1, NIGHT2 = '#0e1220', '#182038', '#24304e'
INK = '#0a0c14'
BONE = '#e9dcc0'
BRASS, BRASS_LIGHT, BRASS_DARK = '#c89b3c', '#f3d889', '#4a3210'
CANDLE = '#f0b450'


def svg(area, name, w, h, body, materials=(), extra_defs='', comment=''):
    defs = ''.join(MATERIALS[m] for m in materials) + extra_defs
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + (f'  <!-- {comment} -->\n' if comment else '')
            + f'  <defs>{defs}</defs>\n{body}\n</svg>\n')
    os.makedirs(f'{ROOT}/{area}', exist_ok=True)
    with open(f'{ROOT}/{area}/{name}.svg', 'w') as f:
        f.write(text)


def f(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def plaque(w, h, glow=False, face=('#2a3658', '#141a2e'), rivets=True, ornaments=True, uid='p', frame=0.085):
    """A brass-framed plaque with a dark glass face: the game's button. Fits its w x h box, soft
    shadow included. Returns (defs, body)."""
    m = max(6.0, min(w, h) * 0.07)          # margin for the shadow
    fx0, fy0, fw, fh = m * 0.6, m * 0.4, w - m * 1.6, h - m * 1.5
    r = min(fh * 0.16, 40.0)
    b = max(5.0, fh * frame)                # brass frame width
    sw = max(2.0, fh * 0.02)
    defs = (f'<linearGradient id="{uid}-face" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{face[0]}"/><stop offset="0.55" stop-color="{face[1]}"/>'
            f'<stop offset="1" stop-color="#0b0f1c"/></linearGradient>'
            f'<radialGradient id="{uid}-sheen" cx="0.3" cy="0" r="0.9">'
            f'<stop offset="0" stop-color="#9fb4e0" stop-opacity="0.28"/><stop offset="1" stop-color="#9fb4e0" stop-opacity="0"/></radialGradient>'
            f'<filter id="{uid}-sh" x="-10%" y="-20%" width="120%" height="140%"><feGaussianBlur stdDeviation="{f(m*0.35)}"/></filter>')
    if glow:
        defs += (f'<filter id="{uid}-glow" x="-10%" y="-20%" width="120%" height="140%"><feGaussianBlur stdDeviation="{f(m*0.5)}"/></filter>')
    out = []
    out.append(f'<rect x="{f(fx0+m*0.5)}" y="{f(fy0+m*0.7)}" width="{f(fw)}" height="{f(fh)}" rx="{f(r)}" fill="#000" opacity="0.55" filter="url(#{uid}-sh)"/>')
    if glow:
        out.append(f'<rect x="{f(fx0)}" y="{f(fy0)}" width="{f(fw)}" height="{f(fh)}" rx="{f(r)}" fill="none" stroke="{CANDLE}" stroke-width="{f(b*1.6)}" opacity="0.8" filter="url(#{uid}-glow)"/>')
    out.append(f'<rect x="{f(fx0)}" y="{f(fy0)}" width="{f(fw)}" height="{f(fh)}" rx="{f(r)}" fill="url(#m-brass)" stroke="{BRASS_DARK}" stroke-width="{f(sw)}"/>')
    ix, iy, iw, ih = fx0 + b, fy0 + b, fw - 2 * b, fh - 2 * b
    out.append(f'<rect x="{f(ix)}" y="{f(iy)}" width="{f(iw)}" height="{f(ih)}" rx="{f(max(1,r-b*0.7))}" fill="url(#{uid}-face)" stroke="#2a1d0a" stroke-width="{f(sw)}"/>')
    out.append(f'<rect x="{f(ix)}" y="{f(iy)}" width="{f(iw)}" height="{f(ih*0.55)}" rx="{f(max(1,r-b*0.7))}" fill="url(#{uid}-sheen)"/>')
    # inner engraved line
    g = b * 0.7
    out.append(f'<rect x="{f(ix+g)}" y="{f(iy+g)}" width="{f(iw-2*g)}" height="{f(ih-2*g)}" rx="{f(max(1,r-b*1.3))}" fill="none" stroke="{BRASS}" stroke-width="{f(max(1.5,sw*0.8))}" stroke-opacity="0.45"/>')
    # the frame's lit top edge
    out.append(f'<path d="M{f(fx0+r)} {f(fy0+sw*1.5)} H{f(fx0+fw-r)}" stroke="#fff6d8" stroke-width="{f(sw*1.2)}" stroke-opacity="0.7" stroke-linecap="round"/>')
    if rivets:
        rr = b * 0.32
        for cx, cy in ((fx0 + b * 0.5 + r * 0.3, fy0 + b * 0.5 + r * 0.3), (fx0 + fw - b * 0.5 - r * 0.3, fy0 + b * 0.5 + r * 0.3),
                       (fx0 + b * 0.5 + r * 0.3, fy0 + fh - b * 0.5 - r * 0.3), (fx0 + fw - b * 0.5 - r * 0.3, fy0 + fh - b * 0.5 - r * 0.3)):
            out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr)}" fill="url(#m-brass-boss)" stroke="{BRASS_DARK}" stroke-width="{f(sw*0.6)}"/>')
    if ornaments and iw > ih * 2.2:
        cy = iy + ih / 2
        d = ih * 0.075
        for cx in (ix + g + d * 1.6, ix + iw - g - d * 1.6):
            out.append(f'<path d="M{f(cx-d)} {f(cy)} L{f(cx)} {f(cy-d)} L{f(cx+d)} {f(cy)} L{f(cx)} {f(cy+d)} Z" fill="{BRASS}" fill-opacity="0.55"/>')
    return defs, '\n'.join(out)


def write_plaque(area, name, w, h, **kw):
    defs, body = plaque(w, h, **kw)
    svg(area, name, w, h, body, materials=('m-brass', 'm-brass-boss'), extra_defs=defs,
        comment='a brass-framed plaque; its word is a text label over it')


def stars(n, w, h, seed, ymax=None, rmin=1.5, rmax=4.5, colour='#d8dcef'):
    import random
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, w), rnd.uniform(0, ymax or h)
        r = rnd.uniform(rmin, rmax)
        o = rnd.uniform(0.3, 0.95)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{colour}" opacity="{o:.2f}"/>')
    return '\n'.join(out)
