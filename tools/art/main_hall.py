#!/usr/bin/env python3
"""Writes the main hall's SVG sources under content/art/main_hall/: the panorama in one file per
screen (panorama_0 … panorama_4, world x −1920 … 17280 at y 0), the doors in every state, the
furniture the player zooms into and the pictures inside those views.

Run from the repository root: python3 tools/art/main_hall.py
Every viewBox is in world units and equals the sprite size the scene gives the picture.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import svgkit as k  # noqa: E402
from svgkit import Doc, fmt  # noqa: E402

OUT = "content/art/main_hall"

# The main hall's palette (docs/art-direction.md): sage damask over walnut wainscot, oak floor,
# oxblood rugs, brass fittings, warm lamps; daylight through the window at stop A.
PAL = {
    "paper": "#4f6a5e", "paper_hi": "#6e8a78", "damask": "#6e8a78", "damask_gold": "#c89b3c", "shadow": "#2e4038",
    "cornice": "#d8c8a4", "ceiling": "#1a1410", "floor": "#3a2618", "lamp": "#ffd890",
    "skirting": "#2a1a10", "rug": "#6e2328", "rug_hi": "#8e3a34", "day": "#cfe0e8",
}

# Each room's door: accent colour and emblem (distinct shapes, not only colours).
ROOMS = {
    "alchemist": {"accent": "#5e8a46", "glow": "#b8e890", "emblem": "flask", "jewel": "ruby"},
    "astronomer": {"accent": "#3a5aa0", "glow": "#a8c8ff", "emblem": "star", "jewel": "sapphire"},
    "biologist": {"accent": "#a03a48", "glow": "#ffb0a8", "emblem": "leaf", "jewel": "emerald"},
    "last": {"accent": "#5a3a78", "glow": "#d8b8ff", "emblem": "moon", "jewel": None},
}
JEWELS = {"ruby": ("#ff6070", "#c01830", "#600818"), "sapphire": ("#80b0ff", "#2040c0", "#0a1460"),
          "emerald": ("#90f0a0", "#18a040", "#065020")}

X0 = -1920  # world x of the panorama's left edge
TILES = 5


def X(wx):
    return wx - X0


def Y(wy):
    return 1080 - wy


class Panorama(Doc):
    """A document spanning all tiles; every element remembers the x range it covers so that each
    tile file holds only what it shows."""

    def __init__(self):
        super().__init__(3840 * TILES, 2160)
        self.span = (0, 3840 * TILES)

    def at(self, wx0, wx1):
        self.span = (X(wx0), X(wx1))
        return self

    def all(self):
        self.span = (0, 3840 * TILES)
        return self

    def add(self, text):
        self.body.append((self.span, text))

    # librsvg blurs only what lies inside the picture, so a blurred shape that crosses a tile's edge
    # would fade towards that edge and leave a seam between two screens. Such shapes are drawn as
    # gradient-edged shapes instead (the same soft edge, computed without a filter).
    @staticmethod
    def _sd(f):
        if not f:
            return None
        if "fx-soft-shadow" in f:
            return 12
        if "fx-contact-shadow" in f:
            return 8
        if "blur" in f:
            return float(f[f.index("blur") + 4:].rstrip(")").replace("_", "."))
        return None

    @staticmethod
    def _crosses(x0, x1):
        return any(x0 < 3840 * t < x1 for t in range(1, TILES))

    def rect(self, x, y, w, h, **kw):
        sd = self._sd(kw.get("filter"))
        if sd is None or not self._crosses(x - 3 * sd, x + w + 3 * sd):
            return super().rect(x, y, w, h, **kw)
        e = 2 * sd
        col, op = kw.get("fill", "#000000"), float(kw.get("opacity", 1))
        X0, Y0, W, H = x - e, y - e, w + 2 * e, h + 2 * e
        fx, fy = min(0.5, 2 * e / W), min(0.5, 2 * e / H)
        hg, vg, m = self.uid("sh"), self.uid("sv"), self.uid("sm")
        self.define(hg, f'<linearGradient id="{hg}" gradientUnits="userSpaceOnUse" x1="{fmt(X0)}" y1="0" x2="{fmt(X0 + W)}" y2="0">'
                        f'<stop offset="0" stop-color="{col}" stop-opacity="0"/><stop offset="{fx:.3f}" stop-color="{col}" stop-opacity="{op}"/>'
                        f'<stop offset="{1 - fx:.3f}" stop-color="{col}" stop-opacity="{op}"/><stop offset="1" stop-color="{col}" stop-opacity="0"/>'
                        f'</linearGradient>')
        self.define(vg, f'<linearGradient id="{vg}" gradientUnits="userSpaceOnUse" x1="0" y1="{fmt(Y0)}" x2="0" y2="{fmt(Y0 + H)}">'
                        f'<stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="{fy:.3f}" stop-color="#fff"/>'
                        f'<stop offset="{1 - fy:.3f}" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
                        f'</linearGradient>')
        self.define(m, f'<mask id="{m}" maskUnits="userSpaceOnUse" x="{fmt(X0)}" y="{fmt(Y0)}" width="{fmt(W)}" height="{fmt(H)}">'
                       f'<rect x="{fmt(X0)}" y="{fmt(Y0)}" width="{fmt(W)}" height="{fmt(H)}" fill="url(#{vg})"/></mask>')
        self.add(f'<rect x="{fmt(X0)}" y="{fmt(Y0)}" width="{fmt(W)}" height="{fmt(H)}" fill="url(#{hg})" mask="url(#{m})"/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        sd = self._sd(kw.get("filter"))
        if sd is None or not self._crosses(cx - rx - 3 * sd, cx + rx + 3 * sd):
            return super().ellipse(cx, cy, rx, ry, **kw)
        e = 2 * sd
        col, op = kw.get("fill", "#000000"), float(kw.get("opacity", 1))
        g = self.uid("se")
        inner = max(0.0, 1 - 2 * e / (min(rx, ry) + e))
        self.define(g, f'<radialGradient id="{g}"><stop offset="{inner:.3f}" stop-color="{col}" stop-opacity="{op}"/>'
                       f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient>')
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx + e)}" ry="{fmt(ry + e)}" fill="url(#{g})"/>')

    def save_tiles(self):
        for t in range(TILES):
            x0, x1 = 3840 * t, 3840 * (t + 1)
            tile = Doc(3840, 2160)
            tile.defs = self.defs
            tile.body = [f'<g transform="translate({-x0},0)">']
            tile.body += [txt for (a, b), txt in self.body if b >= x0 - 1 and a <= x1 + 1]
            tile.body.append("</g>")
            tile.save(f"{OUT}/panorama_{t}.svg")


# ----------------------------------------------------------------------------------------------
# Emblems and small shared drawings


def emblem(d, kind, cx, cy, r, fill, stroke="#2a1a0a", sw=None):
    sw = sw if sw is not None else max(1.5, r * 0.08)
    if kind == "flask":
        d.path(f"M{fmt(cx - r * 0.18)},{fmt(cy - r)} H{fmt(cx + r * 0.18)} V{fmt(cy - r * 0.3)} "
               f"L{fmt(cx + r * 0.8)},{fmt(cy + r * 0.75)} Q{fmt(cx + r * 0.85)},{fmt(cy + r)} {fmt(cx + r * 0.55)},{fmt(cy + r)} "
               f"H{fmt(cx - r * 0.55)} Q{fmt(cx - r * 0.85)},{fmt(cy + r)} {fmt(cx - r * 0.8)},{fmt(cy + r * 0.75)} "
               f"L{fmt(cx - r * 0.18)},{fmt(cy - r * 0.3)} Z", fill=fill, stroke=stroke, stroke_width=sw)
        d.path(f"M{fmt(cx - r * 0.55)},{fmt(cy + r * 0.35)} H{fmt(cx + r * 0.55)} L{fmt(cx + r * 0.75)},{fmt(cy + r * 0.8)} "
               f"H{fmt(cx - r * 0.75)} Z", fill="#ffffff", opacity=0.3)
    elif kind == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.42
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        d.poly(pts, fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin="round")
    elif kind == "leaf":
        d.path(f"M{fmt(cx)},{fmt(cy + r)} C{fmt(cx - r * 1.1)},{fmt(cy + r * 0.2)} {fmt(cx - r * 0.6)},{fmt(cy - r * 0.8)} "
               f"{fmt(cx)},{fmt(cy - r)} C{fmt(cx + r * 0.6)},{fmt(cy - r * 0.8)} {fmt(cx + r * 1.1)},{fmt(cy + r * 0.2)} "
               f"{fmt(cx)},{fmt(cy + r)} Z", fill=fill, stroke=stroke, stroke_width=sw)
        d.path(f"M{fmt(cx)},{fmt(cy + r)} V{fmt(cy - r * 0.75)} M{fmt(cx)},{fmt(cy + r * 0.2)} L{fmt(cx - r * 0.45)},{fmt(cy - r * 0.2)} "
               f"M{fmt(cx)},{fmt(cy - r * 0.2)} L{fmt(cx + r * 0.45)},{fmt(cy - r * 0.6)}", fill="none", stroke=stroke,
               stroke_width=sw * 0.8)
    elif kind == "moon":
        d.path(f"M{fmt(cx)},{fmt(cy - r)} A{fmt(r)},{fmt(r)} 0 0 0 {fmt(cx)},{fmt(cy + r)} "
               f"A{fmt(r * 1.3)},{fmt(r * 1.3)} 0 0 1 {fmt(cx)},{fmt(cy - r)} Z", fill=fill, stroke=stroke,
               stroke_width=sw, stroke_linejoin="round")
        d.circle(cx + r * 0.35, cy - r * 0.1, r * 0.14, fill=fill, stroke=stroke, stroke_width=sw * 0.6)


def brass_knob(d, cx, cy, r):
    d.shadow(cx + r * 0.3, cy + r * 0.4, r * 1.1, r * 1.1, 0.5)
    d.circle(cx, cy, r * 1.25, fill=d.lin("brass"), stroke="#4a300a", stroke_width=r * 0.12)
    d.circle(cx, cy, r, fill=d.rad([(0, "#fff4c8"), (0.4, "#e0b050"), (1, "#7a5010")], 0.35, 0.3, 0.7))
    d.glint(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18, 0.7)


def keyhole(d, cx, cy, s, fill="#0a0604"):
    d.path(f"M{fmt(cx)},{fmt(cy - s)} a{fmt(s * 0.45)},{fmt(s * 0.45)} 0 1 0 0.1,0 Z "
           f"M{fmt(cx - s * 0.2)},{fmt(cy - s * 0.7)} L{fmt(cx - s * 0.35)},{fmt(cy + s * 0.5)} H{fmt(cx + s * 0.35)} "
           f"L{fmt(cx + s * 0.2)},{fmt(cy - s * 0.7)} Z", fill=fill)


def sconce(d, cx, cy):
    """A brass wall lamp with a glowing glass shade; (cx, cy) is the flame, SVG coordinates."""
    d.circle(cx, cy, 420, fill=d.rad([(0, "#ffd890aa"), (0.35, "#ffc06040"), (1, "#ffc06000")], key="lamp-pool"),
             opacity=0.9)
    d.shadow(cx + 18, cy + 140, 40, 60, 0.4)
    d.path(f"M{cx - 30},{cy + 150} Q{cx},{cy + 120} {cx + 30},{cy + 150} L{cx + 20},{cy + 180} H{cx - 20} Z",
           fill=d.lin("brass"))
    d.path(f"M{cx},{cy + 150} C{cx},{cy + 100} {cx - 50},{cy + 90} {cx - 50},{cy + 55} C{cx - 50},{cy + 40} {cx},{cy + 40} {cx},{cy + 40}",
           fill="none", stroke=d.lin("brass"), stroke_width=12)
    d.rect(cx - 28, cy + 30, 56, 18, rx=6, fill=d.lin("brass"))
    d.circle(cx, cy - 10, 90, fill=d.rad([(0, "#fff8e0"), (0.3, "#ffe0a0cc"), (1, "#ffb04000")]))
    d.path(f"M{cx - 40},{cy + 30} Q{cx - 55},{cy - 40} {cx - 22},{cy - 70} H{cx + 22} Q{cx + 55},{cy - 40} {cx + 40},{cy + 30} Z",
           fill=d.lin([(0, "#fff6d8ee"), (1, "#f0c070cc")]), stroke="#a87a2a", stroke_width=4)
    d.ellipse(cx, cy - 5, 12, 22, fill="#ffffff", opacity=0.9, filter=d.blur(4))
    d.rect(cx - 26, cy - 82, 52, 14, rx=5, fill=d.lin("brass"))


# ----------------------------------------------------------------------------------------------
# The panorama

PILASTERS = [-1100, 700, 2500, 4000, 6450, 9300, 12250, 13690, 16750]
DOORS = {"alchemist": 3500, "astronomer": 7300, "biologist": 10250, "last": 13200}


def wallpaper_pattern(d):
    key = "damask"
    d.define(key, f'<pattern id="{key}" patternUnits="userSpaceOnUse" width="240" height="300">'
                  f'<rect width="240" height="300" fill="{PAL["paper"]}"/>'
                  f'<path d="M30,0 V300 M60,0 V300 M90,0 V300 M150,0 V300 M180,0 V300 M210,0 V300" '
                  f'stroke="{PAL["shadow"]}" stroke-width="1.5" opacity="0.35"/>'
                  f'<path d="M0,0 V300 M120,0 V300" stroke="{PAL["damask"]}" stroke-width="2" opacity="0.25"/>'
                  f'<path d="M120,30 C150,70 175,90 175,130 C175,165 140,170 120,200 C100,170 65,165 65,130 '
                  f'C65,90 90,70 120,30 Z" fill="{PAL["damask"]}" opacity="0.45"/>'
                  f'<path d="M120,70 C135,95 148,110 148,132 C148,150 132,156 120,172 C108,156 92,150 92,132 '
                  f'C92,110 105,95 120,70 Z" fill="{PAL["paper"]}" opacity="0.8"/>'
                  f'<circle cx="120" cy="132" r="9" fill="{PAL["damask_gold"]}" opacity="0.55"/>'
                  f'<path d="M0,150 C30,180 30,210 0,240 M240,150 C210,180 210,210 240,240" stroke="{PAL["damask"]}" '
                  f'stroke-width="6" fill="none" opacity="0.4"/>'
                  f'<circle cx="0" cy="0" r="14" fill="{PAL["damask_gold"]}" opacity="0.3"/>'
                  f'<circle cx="240" cy="0" r="14" fill="{PAL["damask_gold"]}" opacity="0.3"/>'
                  f'<circle cx="0" cy="300" r="14" fill="{PAL["damask_gold"]}" opacity="0.3"/>'
                  f'<circle cx="240" cy="300" r="14" fill="{PAL["damask_gold"]}" opacity="0.3"/>'
                  f'</pattern>')
    return f"url(#{key})"


def panorama():
    d = Panorama()
    W = 3840 * TILES
    # Wallpaper between the picture rail and the dado rail, with a darker band under the cornice.
    d.all()
    d.rect(0, Y(900), W, Y(-300) - Y(900), fill=wallpaper_pattern(d))
    d.rect(0, Y(900), W, Y(-300) - Y(900), fill=d.lin([(0, "#000000a0"), (0.25, "#00000030"), (0.7, "#00000000"),
                                                        (1, "#00000050")]))
    # Cornice and ceiling edge.
    d.rect(0, 0, W, Y(1000), fill=PAL["ceiling"])
    d.rect(0, Y(1000), W, 70, fill=d.lin([(0, "#5a4a34"), (0.5, "#a89470"), (1, "#6a5a40")]))
    d.rect(0, Y(930), W, 30, fill=d.lin([(0, "#c8b48a"), (1, "#7a6848")]))
    dentils = " ".join(f"M{x},{Y(930) + 4} h22 v20 h-22 Z" for x in range(0, W, 44))
    d.path(dentils, fill="#4a3c28", opacity=0.7)
    d.rect(0, Y(900), W, 14, fill=d.lin("wood"))
    d.rect(0, Y(900) + 14, W, 22, fill="#000000", opacity=0.35, filter=d.blur(8))
    # Wainscot: panels between the dado rail and the skirting.
    d.rect(0, Y(-300), W, Y(-1000) - Y(-300), fill=d.lin("wood_dark"))
    # Dado rail.
    d.rect(0, Y(-270), W, 40, fill=d.lin([(0, "#8a6040"), (0.4, "#5a3a22"), (1, "#2a180c")]))
    d.rect(0, Y(-270) + 40, W, 30, fill="#000000", opacity=0.4, filter=d.blur(10))
    # Skirting and floor.
    d.rect(0, Y(-940), W, 60, fill=d.lin([(0, "#4a3020"), (0.2, "#2a1a10"), (1, "#1a0e06")]))
    d.rect(0, Y(-1000), W, 2160 - Y(-1000), fill=d.lin([(0, "#2a1a0e"), (0.3, "#4a3020"), (1, "#5a3a22")]))
    boards = " ".join(f"M{x},{Y(-1000)} L{x + (x - W / 2) * 0.02:.0f},2160" for x in range(0, W, 180))
    d.path(boards, stroke="#1a0e06", stroke_width=4, opacity=0.6)
    d.rect(0, Y(-1000), W, 14, fill="#000000", opacity=0.5, filter=d.blur(6))

    # Wainscot panels per bay, skipping the doors.
    edges = sorted(PILASTERS)
    for a, b in zip(edges, edges[1:]):
        x = a + 100
        while x + 300 < b - 80:
            w = min(420, b - 80 - x)
            if all(abs((x + w / 2) - dx) > 300 + w / 2 + 40 for dx in DOORS.values()):
                d.at(x, x + w)
                d.panel(X(x), Y(-360), w, Y(-900) - Y(-360), "wood", inset=40)
            x += w + 40

    # Pilasters with sconces.
    for px in PILASTERS:
        d.at(px - 450, px + 450)
        d.rect(X(px) - 110, Y(900), 220, Y(-1000) - Y(900), fill="#000000", opacity=0.45, filter=d.blur(20))
        d.rect(X(px) - 80, Y(900), 160, Y(-940) - Y(900), fill=d.lin("wood", 0, 0, 1, 0))
        d.rect(X(px) - 56, Y(840), 112, Y(-880) - Y(840), fill=d.lin("wood_dark", 0, 0, 1, 0))
        for fx in (-30, 0, 30):
            d.line(X(px) + fx, Y(820), X(px) + fx, Y(-860), stroke="#1a0e06", stroke_width=6, opacity=0.6)
            d.line(X(px) + fx + 5, Y(820), X(px) + fx + 5, Y(-860), stroke="#c89870", stroke_width=2, opacity=0.25)
        d.rect(X(px) - 100, Y(-880), 200, 80, fill=d.lin("wood"))
        d.rect(X(px) - 100, Y(900), 200, 50, fill=d.lin("wood_light"))
        sconce(d, X(px), Y(260))

    # Door casings, pediments and emblems (the door leaves are separate pictures).
    for room, dx in DOORS.items():
        r = ROOMS[room]
        d.at(dx - 500, dx + 500)
        d.rect(X(dx) - 420, Y(420), 840, Y(-1000) - Y(420), fill="#000000", opacity=0.5, filter=d.blur(30))
        d.rect(X(dx) - 380, Y(260), 760, Y(-1000) - Y(260), fill=d.lin("wood", 0, 0, 1, 0))
        d.rect(X(dx) - 340, Y(220), 680, Y(-1000) - Y(220), fill=d.lin("wood_dark", 1, 0, 0, 0))
        d.rect(X(dx) - 310, Y(210), 620, Y(-1000) - Y(210), fill="#0a0604")
        # Pediment.
        d.path(f"M{X(dx) - 420},{Y(260)} H{X(dx) + 420} L{X(dx) + 380},{Y(300)} H{X(dx) - 380} Z", fill=d.lin("wood_light"))
        d.path(f"M{X(dx) - 400},{Y(300)} L{X(dx)},{Y(440)} L{X(dx) + 400},{Y(300)} Z", fill=d.lin("wood"),
               stroke="#2a180c", stroke_width=8)
        d.path(f"M{X(dx) - 330},{Y(310)} L{X(dx)},{Y(410)} L{X(dx) + 330},{Y(310)} Z", fill=d.lin("wood_dark"))
        d.circle(X(dx), Y(345), 52, fill=d.lin("brass"), stroke="#4a300a", stroke_width=5)
        d.circle(X(dx), Y(345), 40, fill=r["accent"])
        emblem(d, r["emblem"], X(dx), Y(345), 28, d.lin("brass"), sw=3)
        # Threshold.
        d.rect(X(dx) - 360, Y(-990), 720, 26, fill=d.lin("stone"))
        # A runner rug before the door.
        d.path(f"M{X(dx) - 300},{Y(-1010)} H{X(dx) + 300} L{X(dx) + 360},2160 H{X(dx) - 360} Z", fill=PAL["rug"],
               opacity=0.9)
        d.path(f"M{X(dx) - 270},{Y(-1020)} H{X(dx) + 270} L{X(dx) + 320},2160 H{X(dx) - 320} Z", fill="none",
               stroke=PAL["damask_gold"], stroke_width=6, opacity=0.6)

    # Furniture that stays put, under the pictures the player clicks.
    # Stop A: a plant stand under the evening primrose, the writing desk's legs, curtains.
    d.at(4200, 4800)
    d.shadow(X(4500), Y(-1010), 200, 26, 0.6)
    d.rect(X(4500) - 140, Y(-860), 280, 30, rx=6, fill=d.lin("wood_light"))
    d.path(f"M{X(4500) - 100},{Y(-885)} L{X(4500) - 130},{Y(-1005)} M{X(4500) + 100},{Y(-885)} L{X(4500) + 130},{Y(-1005)} "
           f"M{X(4500)},{Y(-885)} V{Y(-1000)}", stroke=d.lin("wood", 0, 0, 1, 0), stroke_width=22, stroke_linecap="round")
    d.rect(X(4500) - 110, Y(-955), 220, 14, fill=d.lin("wood"))
    d.at(5150, 6050)
    d.shadow(X(5600), Y(-1015), 400, 28, 0.6)
    d.rect(X(5600) - 360, Y(-840), 720, 20, fill="#000000", opacity=0.3, filter=d.blur(10))
    for lx in (5280, 5920):
        d.path(f"M{X(lx) - 18},{Y(-780)} H{X(lx) + 18} L{X(lx) + 10},{Y(-1000)} H{X(lx) - 10} Z", fill=d.lin("wood", 0, 0, 1, 0))
        d.ellipse(X(lx), Y(-1000), 18, 8, fill=d.lin("brass"))
    d.path(f"M{X(5300)},{Y(-900)} H{X(5900)}", stroke=d.lin("wood"), stroke_width=14)
    d.at(5100, 6000)
    for side in (-1, 1):
        cx = 5550 + side * 370
        d.rect(X(cx) - 40, Y(780), 80, Y(-250) - Y(780), fill="#000000", opacity=0.35, filter=d.blur(22))
        d.path(f"M{X(cx) - 70},{Y(800)} C{X(cx) - 90},{Y(300)} {X(cx) - 30},{Y(0)} {X(cx) - 60},{Y(-240)} "
               f"H{X(cx) + 70} C{X(cx) + 40},{Y(0)} {X(cx) + 90},{Y(300)} {X(cx) + 70},{Y(800)} Z",
               fill=d.lin("cloth_red", 0, 0, 1, 0))
        for f in (-35, 0, 35):
            d.path(f"M{X(cx) + f},{Y(790)} C{X(cx) + f - 15},{Y(300)} {X(cx) + f + 20},{Y(0)} {X(cx) + f},{Y(-230)}",
                   stroke="#2a0a10", stroke_width=6, fill="none", opacity=0.45)
        d.path(f"M{X(cx) - 75},{Y(60)} Q{X(cx)},{Y(20)} {X(cx) + 75},{Y(60)}", stroke=d.lin("brass"), stroke_width=16,
               fill="none")
    d.rect(X(5130), Y(830), 840, 22, rx=11, fill=d.lin("brass"))
    for cx in (5130, 5970):
        d.circle(X(cx), Y(830) + 11, 22, fill=d.lin("brass"))

    # Stop B: a round side table under the fishbowl, a wall shelf under the book stand.
    d.at(8000, 8600)
    d.shadow(X(8300), Y(-1012), 260, 26, 0.6)
    d.ellipse(X(8300), Y(-660), 270, 36, fill=d.lin("wood_light"))
    d.ellipse(X(8300), Y(-670), 260, 28, fill=d.lin([(0, "#c0905a"), (1, "#7a5230")]))
    d.path(f"M{X(8300) - 40},{Y(-690)} H{X(8300) + 40} L{X(8300) + 26},{Y(-950)} H{X(8300) - 26} Z", fill=d.lin("wood", 0, 0, 1, 0))
    d.path(f"M{X(8300)},{Y(-930)} L{X(8300) - 170},{Y(-1000)} M{X(8300)},{Y(-930)} L{X(8300) + 170},{Y(-1000)}",
           stroke=d.lin("wood"), stroke_width=26, stroke_linecap="round")
    d.at(8400, 9000)
    d.rect(X(8700) - 260, Y(150) + 30, 520, 40, fill="#000000", opacity=0.4, filter=d.blur(16))
    d.rect(X(8700) - 250, Y(150) - 6, 500, 34, fill=d.lin("wood_light"))
    for bx in (8520, 8880):
        d.path(f"M{X(bx) - 16},{Y(150) + 28} V{Y(150) + 130} Q{X(bx) - 16},{Y(150) + 150} {X(bx) + 16},{Y(150) + 150} V{Y(150) + 28} Z",
               fill=d.lin("brass"))

    # Stop C: a plinth under the hand model, brass brackets under the glass tube.
    d.at(11000, 11600)
    d.shadow(X(11300), Y(-1012), 260, 26, 0.6)
    d.rect(X(11300) - 220, Y(-600), 440, 40, fill=d.lin("wood_light"), stroke=k.INK, stroke_width=6)
    d.rect(X(11300) - 170, Y(-640), 340, Y(-960) - Y(-640), fill=d.m("m-walnut"), stroke=k.INK, stroke_width=6)
    d.rect(X(11300) - 170, Y(-640), 340, Y(-960) - Y(-640), fill=d.m("m-walnut-grain"))
    d.rect(X(11300) - 120, Y(-690), 240, 220, fill="none", stroke=k.INK, stroke_width=3, stroke_opacity=0.6)
    d.rect(X(11300) - 230, Y(-960), 460, 40, fill=d.lin("wood_light"), stroke=k.INK, stroke_width=6)
    d.at(10400, 11000)
    for bx in (10560, 10840):
        d.path(f"M{X(bx) - 34},{Y(445)} Q{X(bx)},{Y(395)} {X(bx) + 34},{Y(445)} L{X(bx) + 10},{Y(445)} "
               f"Q{X(bx)},{Y(420)} {X(bx) - 10},{Y(445)} Z", fill=d.m("m-brass"), stroke=k.INK, stroke_width=4)
        d.circle(X(bx), Y(400), 12, fill=d.m("m-brass-boss"), stroke=k.INK, stroke_width=3)
    d.rect(X(10700) - 270, Y(440) + 10, 540, 40, fill="#000000", opacity=0.35, filter=d.blur(14))

    # Stop D: the sofa's feet and rug; the bookshelf is its own picture.
    d.at(14900, 16400)
    d.path(f"M{X(14900)},{Y(-1030)} H{X(16400)} L{X(16550)},2160 H{X(14750)} Z", fill=PAL["rug"], opacity=0.95)
    d.path(f"M{X(14950)},{Y(-1040)} H{X(16350)} L{X(16480)},2150 H{X(14820)} Z", fill="none", stroke=PAL["damask_gold"],
           stroke_width=8, opacity=0.6)
    d.shadow(X(15633), Y(-1005), 680, 30, 0.6)
    d.at(13700, 14900)
    d.shadow(X(14300), Y(-1010), 560, 30, 0.7)
    d.rect(X(14300) + 500, Y(1000), 90, 2000, fill="#000000", opacity=0.4, filter=d.blur(30))

    # Cast shadows of the pictures that hang on the wall (down and to the right), and the
    # window's daylight laid over the wall at stop A.
    for cx, cy, w, h in ((4500, 600, 500, 400), (5550, 400, 600, 650), (7700, 650, 300, 250),
                         (11500, 700, 500, 300), (8700, 350, 400, 300)):
        d.at(cx - w, cx + w)
        d.rect(X(cx) - w / 2 + 16, Y(cy) - h / 2 + 24, w, h, rx=10, fill="#000000", opacity=0.45,
               filter=d.m("fx-soft-shadow"))
    d.at(4700, 6500)
    d.ellipse(X(5550), Y(300), 800, 700, fill=d.rad([(0, "#cfe0e855"), (1, "#cfe0e800")]))
    # Age: faint damp stains where the paper has darkened, the kind of detail found on looking.
    for sx, sy, rx, ry in ((2900, 700, 300, 180), (6700, 820, 420, 140), (9650, 600, 260, 220),
                           (12600, 760, 380, 160), (16200, 650, 300, 200)):
        d.at(sx - rx, sx + rx)
        d.ellipse(X(sx), Y(sy), rx, ry, fill=d.rad([(0, "#2e403830"), (0.7, "#2e403818"), (1, "#2e403800")]))
    # A soft vignette: lamplight in the bays, darker corners.
    d.all()
    d.rect(0, 0, W, 2160, fill=d.lin([(0, "#00000060"), (0.15, "#00000000"), (0.85, "#00000000"), (1, "#00000070")]))
    d.save_tiles()


# ----------------------------------------------------------------------------------------------
# Doors (600 x 1200 each)

DOOR_W, DOOR_H = 600, 1200


def door_leaf(d, room, x=0, y=0, w=DOOR_W, h=DOOR_H, dim=False):
    r = ROOMS[room]
    d.rect(x, y, w, h, fill=d.lin("wood", 0, 0, 1, 0))
    d.rect(x, y, w, h, fill=r["accent"], opacity=0.28)
    # Six raised panels; the upper middle one holds the room's emblem.
    pw, gap = (w - 3 * 40) / 2, 40
    rows = [(y + 40, h * 0.22), (y + 80 + h * 0.22, h * 0.34), (y + 120 + h * 0.56, h * 0.34 - 160 + 40)]
    for (py, ph) in rows:
        for col in range(2):
            px = x + gap + col * (pw + gap)
            d.panel(px, py, pw, ph, "wood", inset=min(pw, ph) * 0.14)
            d.rect(px, py, pw, ph, fill=r["accent"], opacity=0.18)
    d.circle(x + w / 2, y + 40 + h * 0.11, 62, fill="#000000", opacity=0.4, filter=d.blur(8))
    d.circle(x + w / 2, y + 40 + h * 0.11, 58, fill=d.lin("brass"), stroke="#4a300a", stroke_width=5)
    d.circle(x + w / 2, y + 40 + h * 0.11, 46, fill=r["accent"])
    emblem(d, r["emblem"], x + w / 2, y + 40 + h * 0.11, 32, d.lin("brass"), sw=3)
    # Hinges on the left, the knob and escutcheon on the right.
    for hy in (y + 120, y + h - 160):
        d.rect(x - 4, hy, 40, 70, rx=6, fill=d.lin("brass"))
    d.rect(x + w - 96, y + h * 0.52 - 80, 44, 200, rx=20, fill=d.lin("brass"), stroke="#4a300a", stroke_width=3)
    brass_knob(d, x + w - 74, y + h * 0.52, 26)
    keyhole(d, x + w - 74, y + h * 0.52 + 70, 20)
    # Edge shading.
    d.rect(x, y, w, h, fill=d.lin([(0, "#00000050"), (0.1, "#00000000"), (0.9, "#00000000"), (1, "#00000070")], 0, 0, 1, 0))
    d.rect(x, y, w, h, fill=d.lin([(0, "#00000040"), (0.2, "#00000000"), (1, "#00000060")]))
    if dim:
        d.rect(x, y, w, h, fill="#0a0818", opacity=0.35)


def door_lock_plate(d):
    """The Alchemist door's heavy brass lock: a big escutcheon with a dark keyhole."""
    cx, cy = DOOR_W - 74, DOOR_H * 0.52 + 70
    d.shadow(cx + 8, cy + 12, 70, 120, 0.6)
    d.path(f"M{cx - 60},{cy - 110} H{cx + 60} V{cy + 90} Q{cx},{cy + 150} {cx - 60},{cy + 90} Z",
           fill=d.lin("brass"), stroke="#4a300a", stroke_width=6)
    for sx, sy in ((cx - 42, cy - 92), (cx + 42, cy - 92), (cx, cy + 110)):
        d.circle(sx, sy, 8, fill=d.lin("steel"))
    keyhole(d, cx, cy, 36)
    d.glint(cx - 30, cy - 80, 18, 8, 0.6)


# A glimpse of each room through its open door, in the room's own palette (docs/art-direction.md).
BEYOND = {
    "alchemist": {"wall": ("#4a4440", "#2e2a27"), "floor": "#1e1a18", "light": "#e8742a", "at": (0.2, 0.85)},
    "astronomer": {"wall": ("#1b1f4a", "#12143a"), "floor": "#0a0b20", "light": "#d8dcef", "at": (0.25, 0.15)},
    "biologist": {"wall": ("#cfe0da", "#a9c4bc"), "floor": "#7d9a92", "light": "#e8ece6", "at": (0.5, 0.05)},
    "last": {"wall": ("#4a3a4e", "#33283a"), "floor": "#1a1420", "light": "#f0b450", "at": (0.3, 0.35)},
}


def door_open(d, room):
    """The leaf swung into the room, narrow at the left; through the doorway the room's far wall,
    its floor and its light."""
    r, b = ROOMS[room], BEYOND[room]
    W, H = DOOR_W, DOOR_H
    far = (150, H * 0.12, W - 60, H * 0.78)  # far wall: x0, y0, x1, y1
    d.rect(0, 0, W, H, fill=d.lin([(0, b["wall"][1]), (1, b["wall"][0])]))
    # Side wall and floor in perspective.
    d.path(f"M{W},0 L{far[2]},{far[1]} V{far[3]} L{W},{H} Z", fill=b["wall"][1])
    d.path(f"M0,{H} L{far[0]},{far[3]} H{far[2]} L{W},{H} Z", fill=b["floor"])
    d.rect(far[0], far[1], far[2] - far[0], far[3] - far[1], fill=d.lin([(0, b["wall"][0]), (1, b["wall"][1])]))
    if room == "alchemist":
        d.rect(far[0], far[1], far[2] - far[0], far[3] - far[1], fill=d.m("m-stone-blocks"), opacity=0.5)
        # A furnace mouth glowing low on the far wall.
        d.path(f"M{far[0] + 60},{far[3]} V{far[3] - 120} Q{far[0] + 130},{far[3] - 200} {far[0] + 200},{far[3] - 120} "
               f"V{far[3]} Z", fill="#140f0c")
        d.path(f"M{far[0] + 80},{far[3]} V{far[3] - 100} Q{far[0] + 130},{far[3] - 160} {far[0] + 180},{far[3] - 100} "
               f"V{far[3]} Z", fill=d.lin([(0, "#ffb35c"), (1, "#e8742a")]))
        d.path(f"M{far[2] - 120},{far[3] - 260} h60 v-40 q30,-60 0,-90 h-60 q-30,30 0,90 Z", fill="#b8643a",
               stroke="#140f0c", stroke_width=4)
    elif room == "astronomer":
        seed = 7
        for i in range(40):
            seed = (seed * 1103515245 + 12345) % 2147483648
            x = far[0] + 10 + seed % int(far[2] - far[0] - 20)
            seed = (seed * 1103515245 + 12345) % 2147483648
            y = far[1] + 10 + seed % int((far[3] - far[1]) * 0.6)
            d.circle(x, y, 2 + i % 3, fill="#d8dcef", opacity=0.5 + (i % 4) * 0.12)
        d.circle(far[0] + 90, far[1] + 110, 44, fill="#e6e8f4")
        d.circle(far[0] + 108, far[1] + 100, 40, fill=b["wall"][0])
        d.path(f"M{far[2] - 170},{far[3]} L{far[2] - 110},{far[3] - 200} L{far[2] - 50},{far[3]} M{far[2] - 110},{far[3] - 200} "
               f"L{far[2] - 200},{far[3] - 300}", stroke="#e6c46a", stroke_width=10, fill="none", stroke_linecap="round")
    elif room == "biologist":
        tiles = " ".join(f"M{far[0]},{y:.0f} H{far[2]}" for y in
                         [far[1] + k * 60 for k in range(1, int((far[3] - far[1]) / 60) + 1)])
        tiles += " " + " ".join(f"M{x:.0f},{far[1]} V{far[3]}" for x in
                                [far[0] + k * 60 for k in range(1, int((far[2] - far[0]) / 60) + 1)])
        d.path(tiles, stroke="#7d9a92", stroke_width=3)
        for i, x in enumerate((far[0] + 50, far[0] + 170, far[0] + 290)):
            y0 = far[1] + 200
            d.rect(x, y0, 80, 140, rx=10, fill=d.m("m-glass"), stroke="#1a2420", stroke_width=4)
            d.rect(x + 6, y0 + 50, 68, 84, fill=["#a9c08a", "#d88a8a", "#7fa06a"][i], opacity=0.8)
    else:
        d.rect(far[0] + 140, far[1] + 120, 120, 200, fill="#120c14", stroke="#8a6470", stroke_width=6)
        d.rect(far[0] + 150, far[1] + 130, 100, 180, fill="#8a6470", opacity=0.35)
        d.rect(far[0] + 60, far[3] - 120, 16, 60, fill="#e9dcc0")
        d.path(f"M{far[0] + 68},{far[3] - 122} q-10,-20 0,-36 q10,16 0,36 Z", fill="#f0b450")
    # The room's light laid over what is seen.
    lx, ly = b["at"]
    d.rect(0, 0, W, H, fill=d.rad([(0, b["light"] + "70"), (0.5, b["light"] + "20"), (1, b["light"] + "00")],
                                  lx, ly, 0.8))
    d.rect(0, 0, W, H, fill=d.m("m-vignette"))
    # Light spilling over the threshold into the hall.
    d.path(f"M40,{H} L{W - 40},{H} L{W - 120},{H - 60} H120 Z", fill=b["light"], opacity=0.3, filter=d.blur(12))
    # The leaf, seen edge-on.
    d.path(f"M0,0 L150,{H * 0.06} V{H * 0.94} L0,{H} Z", fill=d.lin("wood_dark", 0, 0, 1, 0))
    d.path(f"M0,0 L150,{H * 0.06} V{H * 0.94} L0,{H} Z", fill=r["accent"], opacity=0.25)
    for py in (0.1, 0.42, 0.72):
        d.path(f"M24,{H * py} L126,{H * (py + 0.02)} V{H * (py + 0.22)} L24,{H * (py + 0.24)} Z",
               fill="#000000", opacity=0.25)
    d.path(f"M150,{H * 0.06} H172 V{H * 0.94} H150 Z", fill=d.lin("wood_light", 0, 0, 1, 0))
    brass_knob(d, 120, H * 0.53, 16)
    d.rect(0, 0, W, 30, fill="#000000", opacity=0.5, filter=d.blur(10))


def door_closed(d, room):
    """After the chapter: the leaf shut for good, the room's jewel set in the emblem, iron bands."""
    door_leaf(d, room, dim=True)
    j = JEWELS[ROOMS[room]["jewel"]]
    cx, cy = DOOR_W / 2, 40 + DOOR_H * 0.11
    d.circle(cx, cy, 70, fill=d.rad([(0, j[0] + "90"), (1, j[0] + "00")]))
    d.poly([(cx, cy - 34), (cx + 30, cy), (cx, cy + 34), (cx - 30, cy)], fill=d.lin([(0, j[0]), (0.5, j[1]), (1, j[2])]),
           stroke="#2a1a0a", stroke_width=3)
    d.poly([(cx, cy - 34), (cx + 30, cy), (cx, cy - 4), (cx - 30, cy)], fill="#ffffff", opacity=0.3)
    for by in (DOOR_H * 0.36, DOOR_H * 0.8):
        d.rect(-10, by + 14, DOOR_W + 20, 70, fill="#000000", opacity=0.5, filter=d.blur(8))
        d.rect(-10, by, DOOR_W + 20, 70, fill=d.lin("iron"))
        for rx in range(30, DOOR_W, 90):
            d.circle(rx, by + 35, 11, fill=d.lin("steel"))
    d.rect(0, 0, DOOR_W, DOOR_H, fill="#000000", opacity=0.15)


def doors():
    for room in ROOMS:
        d = Doc(DOOR_W, DOOR_H)
        door_leaf(d, room)
        if room == "alchemist":
            door_lock_plate(d)
            d.save(f"{OUT}/door_{room}_locked.svg")
        else:
            d.save(f"{OUT}/door_{room}_shut.svg")
        d = Doc(DOOR_W, DOOR_H)
        door_open(d, room)
        d.save(f"{OUT}/door_{room}_open.svg")
        if ROOMS[room]["jewel"]:
            d = Doc(DOOR_W, DOOR_H)
            door_closed(d, room)
            d.save(f"{OUT}/door_{room}_closed.svg")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    panorama()
    doors()
    if "--only-walls" not in sys.argv:
        try:
            import main_hall_views
            main_hall_views.main()
        except ImportError:
            pass
