#!/usr/bin/env python3
"""Writes content/art/main_hall/coffer_face.svg: the coffer close-up's backdrop with the closed
coffer centred on it, the four dial windows cut out, so the dial strips drawn behind it show only
in their windows. Run from the repository root after changing coffer_backdrop.svg or
coffer_closed.svg."""

import re

ART = "content/art/main_hall/"
SCREEN_W, SCREEN_H = 3840, 2160
COFFER_W, COFFER_H = 900, 700
WINDOW_XS = (190, 330, 470, 610)  # left edges of the windows in the coffer drawing
WINDOW_Y, WINDOW_W, WINDOW_H, WINDOW_R = 260, 100, 180, 10


def inner(path, prefix):
    """The drawing's body with its ids prefixed, so two drawings can share one file."""
    with open(path, encoding="utf-8") as f:
        s = f.read()
    body = s[s.index(">") + 1 : s.rindex("</svg>")]
    for i in re.findall(r'id="([^"]+)"', body):
        body = (
            body.replace(f'id="{i}"', f'id="{prefix}{i}"')
            .replace(f"url(#{i})", f"url(#{prefix}{i})")
            .replace(f'href="#{i}"', f'href="#{prefix}{i}"')
        )
    return body


def main():
    back = inner(ART + "coffer_backdrop.svg", "b-")
    coffer = inner(ART + "coffer_closed.svg", "c-")
    ox, oy = (SCREEN_W - COFFER_W) // 2, (SCREEN_H - COFFER_H) // 2
    holes = "".join(
        f'<rect x="{ox + x}" y="{oy + WINDOW_Y}" width="{WINDOW_W}" height="{WINDOW_H}" rx="{WINDOW_R}" fill="#000"/>'
        for x in WINDOW_XS
    )
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SCREEN_W}" height="{SCREEN_H}" '
        f'viewBox="0 0 {SCREEN_W} {SCREEN_H}">\n'
        f'<defs><mask id="windows" maskUnits="userSpaceOnUse" x="0" y="0" width="{SCREEN_W}" height="{SCREEN_H}">'
        f'<rect x="0" y="0" width="{SCREEN_W}" height="{SCREEN_H}" fill="#fff"/>{holes}</mask></defs>\n'
        f'<g mask="url(#windows)">\n{back}\n<g transform="translate({ox} {oy})">{coffer}</g>\n</g>\n'
        "</svg>\n"
    )
    with open(ART + "coffer_face.svg", "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
