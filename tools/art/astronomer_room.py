#!/usr/bin/env python3
"""Writes content/art/astronomer_room/wall_0.svg ... wall_3.svg: the Astronomer's Room's four wall
backgrounds, one screen each (3840 x 2160 world units). Midnight indigo wallpaper printed with faint
star charts, a violet frieze under the cornice, a dark walnut wainscot and floor, and the cool
moonlight that falls from a high window at the upper left. The furniture is drawn by its own
pictures in front of these. Run from the repository root."""

import math
import random

W, H = 3840, 2160
INK = "#0a0b20"
OUT = "content/art/astronomer_room/wall_{}.svg"


def stars(rng, n, x0, y0, x1, y1):
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.choice((1.5, 2, 2, 3, 4))
        o = rng.uniform(0.15, 0.45)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#d8dcef" opacity="{o:.2f}"/>')
    return out


def chart(rng, cx, cy, radius):
    """A faint printed star chart: a ring, its graduations and a few joined stars."""
    parts = [f'<circle cx="{cx}" cy="{cy}" r="{radius}" fill="none" stroke="#d8dcef" stroke-opacity="0.10" stroke-width="3"/>',
             f'<circle cx="{cx}" cy="{cy}" r="{radius * 0.82:.0f}" fill="none" stroke="#d8dcef" stroke-opacity="0.07" stroke-width="2"/>']
    for k in range(36):
        a = math.radians(k * 10)
        r0 = radius * (0.9 if k % 3 else 0.84)
        parts.append(f'<line x1="{cx + r0 * math.cos(a):.0f}" y1="{cy + r0 * math.sin(a):.0f}" '
                     f'x2="{cx + radius * math.cos(a):.0f}" y2="{cy + radius * math.sin(a):.0f}" '
                     'stroke="#d8dcef" stroke-opacity="0.10" stroke-width="2"/>')
    pts = [(cx + rng.uniform(-0.7, 0.7) * radius, cy + rng.uniform(-0.7, 0.7) * radius) for _ in range(6)]
    parts.append('<polyline points="' + " ".join(f"{x:.0f},{y:.0f}" for x, y in pts) +
                 '" fill="none" stroke="#e6c46a" stroke-opacity="0.12" stroke-width="2"/>')
    for x, y in pts:
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="5" fill="#e6c46a" opacity="0.22"/>')
    return parts


def wall(k):
    rng = random.Random(4320 + k)
    p = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         "<defs>",
         '<linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#12143a"/><stop offset="0.6" stop-color="#1b1f4a"/>'
         '<stop offset="1" stop-color="#161a40"/></linearGradient>',
         '<linearGradient id="walnut" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#4e3320"/><stop offset="0.5" stop-color="#3a2416"/>'
         '<stop offset="1" stop-color="#22150c"/></linearGradient>',
         '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#2a1c14"/><stop offset="1" stop-color="#140c08"/></linearGradient>',
         '<radialGradient id="moon" cx="0.1" cy="0.05" r="0.9">'
         '<stop offset="0" stop-color="#c8d4f0" stop-opacity="0.22"/>'
         '<stop offset="0.55" stop-color="#8a96c8" stop-opacity="0.06"/>'
         '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>',
         '<linearGradient id="frieze" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#3b2d6b"/><stop offset="1" stop-color="#2a2052"/></linearGradient>',
         "</defs>",
         f'<rect width="{W}" height="{H}" fill="url(#paper)"/>']
    p += stars(rng, 420, 0, 170, W, 1560)
    for _ in range(3):
        p += chart(rng, rng.randint(300, W - 300), rng.randint(420, 1250), rng.randint(160, 260))
    # cornice and frieze
    p.append(f'<rect x="0" y="0" width="{W}" height="90" fill="#2a1c14"/>')
    p.append(f'<rect x="0" y="90" width="{W}" height="80" fill="url(#frieze)"/>')
    for x in range(0, W, 160):
        p.append(f'<path d="M{x + 20} 150 L{x + 80} 110 L{x + 140} 150" fill="none" stroke="#e6c46a" stroke-opacity="0.25" stroke-width="3"/>')
    p.append(f'<rect x="0" y="168" width="{W}" height="6" fill="{INK}" opacity="0.6"/>')
    # wainscot with panels, then the floor
    p.append(f'<rect x="0" y="1560" width="{W}" height="440" fill="url(#walnut)"/>')
    p.append(f'<rect x="0" y="1552" width="{W}" height="16" fill="#5a3b22"/>')
    for x in range(60, W, 480):
        p.append(f'<rect x="{x}" y="1620" width="400" height="300" rx="6" fill="none" stroke="{INK}" stroke-opacity="0.7" stroke-width="3"/>')
        p.append(f'<rect x="{x + 6}" y="1626" width="388" height="3" fill="#8a5a34" opacity="0.5"/>')
    p.append(f'<rect x="0" y="2000" width="{W}" height="160" fill="url(#floor)"/>')
    for x in range(-200, W, 300):
        p.append(f'<line x1="{x}" y1="2160" x2="{x + 120}" y2="2000" stroke="{INK}" stroke-opacity="0.5" stroke-width="2"/>')
    p.append(f'<rect x="0" y="1996" width="{W}" height="8" fill="{INK}" opacity="0.7"/>')
    p.append(f'<rect width="{W}" height="{H}" fill="url(#moon)"/>')
    p.append("</svg>")
    return "\n".join(p) + "\n"


def main():
    for k in range(4):
        with open(OUT.format(k), "w", encoding="utf-8") as f:
            f.write(wall(k))


if __name__ == "__main__":
    main()


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>\n")


GRAD = ('<linearGradient id="{id}" x1="0" y1="0" x2="0" y2="1">' +
        '<stop offset="0" stop-color="{a}"/><stop offset="0.5" stop-color="{b}"/><stop offset="1" stop-color="{c}"/>' +
        "</linearGradient>")
WALNUT = GRAD.format(id="walnut", a="#6b4a2e", b="#4e3320", c="#2a1a0e")
BRASS = GRAD.format(id="brass", a="#f3d889", b="#c89b3c", c="#5c3e12")


def furniture():
    """Pictures behind the furniture's clickable parts, each the size of its sprite."""
    pics = {}
    pics["radio"] = svg(900, 520, (
        f'<rect x="6" y="6" width="888" height="508" rx="40" fill="url(#walnut)" stroke="{INK}" stroke-width="8"/>'
        '<rect x="40" y="40" width="820" height="440" rx="24" fill="none" stroke="#e6c46a" stroke-opacity="0.5" stroke-width="4"/>'
        '<rect x="520" y="60" width="340" height="300" rx="20" fill="#2c2118" stroke="#a88a52" stroke-width="6"/>'
        + "".join(f'<line x1="540" y1="{y}" x2="840" y2="{y}" stroke="#a88a52" stroke-opacity="0.6" stroke-width="4"/>'
                  for y in range(90, 350, 24))
        + '<rect x="80" y="70" width="260" height="160" rx="10" fill="#1d1612" stroke="#a88a52" stroke-width="4"/>'
        '<rect x="10" y="12" width="880" height="20" rx="10" fill="#d8dcef" opacity="0.12"/>'), WALNUT)
    pics["tv"] = svg(740, 580, (
        f'<rect x="6" y="6" width="728" height="568" rx="30" fill="url(#walnut)" stroke="{INK}" stroke-width="8"/>'
        '<rect x="70" y="50" width="540" height="420" rx="60" fill="#0c0e14" stroke="url(#brass)" stroke-width="12"/>'
        '<rect x="640" y="80" width="60" height="380" rx="8" fill="#2a1c12"/>'
        + "".join(f'<circle cx="670" cy="{y}" r="16" fill="url(#brass)" stroke="{INK}" stroke-width="3"/>' for y in (130, 200))
        + '<rect x="10" y="12" width="720" height="18" rx="9" fill="#d8dcef" opacity="0.12"/>'), WALNUT + BRASS)
    pics["globe"] = svg(420, 420, (
        '<circle cx="210" cy="210" r="196" fill="#2f5a7a" stroke="url(#brass)" stroke-width="14"/>'
        '<path d="M120 120 q60 -30 90 20 q30 50 -20 80 q-60 10 -70 -40z" fill="#6a8a4a" opacity="0.85"/>'
        '<path d="M250 230 q50 -20 70 30 q10 50 -40 60 q-40 -10 -30 -90z" fill="#6a8a4a" opacity="0.85"/>'
        '<ellipse cx="210" cy="210" rx="196" ry="60" fill="none" stroke="#d8dcef" stroke-opacity="0.25" stroke-width="3"/>'
        '<ellipse cx="210" cy="210" rx="70" ry="196" fill="none" stroke="#d8dcef" stroke-opacity="0.25" stroke-width="3"/>'
        '<circle cx="150" cy="130" r="60" fill="#ffffff" opacity="0.12"/>'), BRASS)
    pics["orrery"] = svg(900, 900, (
        '<circle cx="450" cy="450" r="444" fill="#141a36" stroke="url(#brass)" stroke-width="10"/>'
        + "".join(f'<circle cx="450" cy="450" r="{r}" fill="none" stroke="#d8dcef" stroke-opacity="0.18" stroke-width="2"/>'
                  for r in (90, 140, 190, 240, 290, 340, 390))
        + '<circle cx="450" cy="450" r="420" fill="none" stroke="#e6c46a" stroke-opacity="0.6" stroke-width="4"/>'), BRASS)
    for name, text in pics.items():
        with open(f"content/art/astronomer_room/{name}.svg", "w", encoding="utf-8") as f:
            f.write(text)


furniture()
