#!/usr/bin/env python3
"""Writes the 52 item images (content/art/items/<name>.svg, viewBox 0 0 480 480) and the pictures
of the items lying in the world (the same drawings, turned and scaled into the pickup's box).

Every item is told apart by its silhouette first (colour-blind players must see the difference):
the three jewels are three cuts, the three coins three faces, the two keys two bows, and so on.
Run from the repository root: python3 tools/art/items.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import INK, Doc, fmt  # noqa: E402

OUT = "content/art/items"
SW = 10  # silhouette width in the 480 box


def ink(w=SW):
    return {"stroke": INK, "stroke_width": w, "stroke_linejoin": "round", "stroke_linecap": "round"}


def thin(w=4, op=0.7):
    return {"stroke": INK, "stroke_width": w, "stroke_opacity": op, "stroke_linejoin": "round",
            "stroke_linecap": "round", "fill": "none"}


SHADOWS = [True]


def shadow(d, cx=240, cy=430, rx=150, ry=20):
    if not SHADOWS[0]:
        return
    d.ellipse(cx, cy, rx, ry, fill="#000000", opacity=0.45, filter=d.m("fx-contact-shadow"))


def glint(d, x, y, w=18, h=8, rot=-35):
    d.ellipse(x, y, w, h, fill="#ffffff", opacity=0.85, transform=f"rotate({rot} {x} {y})")


def G(d, stops, *xy):
    return d.lin(stops, *xy) if xy else d.lin(stops)


# Colour ramps (light, mid, dark) in true colours, a touch saturated.
RED = [(0, "#ff7a70"), (0.45, "#d02828"), (1, "#6a0810")]
GREEN = [(0, "#a8f0a0"), (0.45, "#2aa04a"), (1, "#0a4a1a")]
BLUE = [(0, "#a0c8ff"), (0.45, "#2a5ad0"), (1, "#0a1a60")]
STEEL = [(0, "#ffffff"), (0.35, "#c8d0d8"), (0.7, "#7a848e"), (1, "#3a424a")]
WOOD = [(0, "#c89060"), (0.5, "#8a5a34"), (1, "#4a2a14")]
GOLD = [(0, "#fff6c0"), (0.3, "#f0c848"), (0.7, "#b8861a"), (1, "#6a4a08")]
SILVER = [(0, "#ffffff"), (0.3, "#e4e8ee"), (0.7, "#9aa4b0"), (1, "#56606c")]
GLASS_BODY = [(0, "#e8fbff"), (0.3, "#c4e4ec"), (1, "#7aa8b4")]


def handle_tool(d, blade_draw, handle_len=170, angle=-45, handle_stops=WOOD, ferrule=True):
    """A tool laid diagonally: handle lower left, working end upper right."""
    d.group(f"rotate({angle} 240 240)")
    blade_draw()
    d.rect(240 - handle_len - 10, 204, handle_len, 72, rx=32, fill=G(d, handle_stops), **ink())
    d.line(240 - handle_len + 10, 226, 230, 226, stroke="#ffffff", stroke_width=6, stroke_opacity=0.35,
           stroke_linecap="round")
    if ferrule:
        d.rect(222, 210, 36, 60, rx=6, fill=G(d, GOLD), **ink(8))
    d.end()


# ----------------------------------------------------------------------------------------------


def screwdriver(d):
    shadow(d)
    handle_tool(d, lambda: (d.rect(250, 222, 170, 36, fill=G(d, STEEL), **ink(8)),
                            d.path("M420,222 L456,232 V248 L420,258 Z", fill=G(d, STEEL), **ink(8))),
                handle_stops=[(0, "#ff7a5a"), (0.5, "#d0301a"), (1, "#6a1008")])
    d.group("rotate(-45 240 240)")
    for x in (110, 150, 190):
        d.line(x, 222, x, 258, stroke="#4a0a04", stroke_width=5)
    d.end()


def fish_food(d):
    shadow(d, rx=120)
    d.path("M140,130 H340 V390 Q240,420 140,390 Z", fill=G(d, [(0, "#ffd070"), (0.5, "#e89030"), (1, "#8a4a10")], 0, 0, 1, 0),
           **ink())
    d.ellipse(240, 130, 100, 26, fill=G(d, STEEL), **ink())
    for x, y in ((210, 124), (240, 134), (270, 124), (240, 116)):
        d.circle(x, y, 6, fill=INK)
    # A fish on the label (shape, not a word).
    d.rect(160, 220, 160, 110, rx=14, fill="#f2ead6", **ink(6))
    d.path("M190,275 C210,245 260,245 280,275 C260,305 210,305 190,275 Z M190,275 L170,255 V295 Z",
           fill="#2a7ac8", **ink(5))
    d.circle(262, 270, 5, fill=INK)
    for fx, fy in ((360, 400), (375, 385), (110, 405)):
        d.circle(fx, fy, 7, fill="#c87a30", **ink(3))


def trowel(d):
    shadow(d)
    d.group("rotate(-40 240 240)")
    d.path("M270,240 C300,170 400,180 450,240 C400,300 300,310 270,240 Z", fill=G(d, STEEL), **ink())
    d.path("M290,240 H430", **thin(4, 0.5))
    d.rect(230, 232, 50, 16, fill=G(d, STEEL), **ink(6))
    d.end()
    handle_tool(d, lambda: None, handle_len=160, angle=-40)


def earthworm(d):
    shadow(d, rx=170)
    pts = "M70,330 C110,250 170,250 200,300 C230,350 280,360 310,300 C340,240 380,220 420,260"
    d.path(pts, fill="none", stroke=INK, stroke_width=64, stroke_linecap="round")
    d.path(pts, fill="none", stroke="#d87a82", stroke_width=46, stroke_linecap="round")
    d.path(pts, fill="none", stroke="#f0a8b0", stroke_width=14, stroke_linecap="round",
           transform="translate(-4,-10)", opacity=0.7)
    for t in range(9):
        x = 90 + t * 38
        y = 300 + 40 * math.sin(t * 0.9)
    d.path("M120,270 q10,18 0,30 M180,270 q12,15 4,32 M300,318 q-12,-14 -4,-32 M360,250 q12,14 0,30",
           **thin(5, 0.6))
    d.circle(412, 252, 6, fill=INK)


def brass_key(d, door=False):
    """Brass Key: a trefoil bow, short shaft, small bit. Door Key: a big plain ring bow, long
    shaft, a large stepped bit (dark iron)."""
    shadow(d)
    metal = G(d, [(0, "#fff0a0"), (0.35, "#e0b040"), (0.75, "#9a6a18"), (1, "#5a3a08")]) if not door else \
        G(d, [(0, "#b8bcc4"), (0.4, "#6a7078"), (1, "#22262c")])
    d.group("rotate(-40 240 240)")
    if not door:
        for cx, cy in ((110, 190), (110, 290), (60, 240)):
            d.circle(cx, cy, 44, fill=metal, **ink())
            d.circle(cx, cy, 16, fill="#1a120a")
        d.circle(120, 240, 34, fill=metal, **ink())
        d.rect(140, 222, 230, 36, rx=10, fill=metal, **ink())
        d.path("M320,258 V316 H352 V290 H372 V258 Z", fill=metal, **ink())
        glint(d, 200, 232, 40, 6, 0)
    else:
        d.circle(90, 240, 76, fill=metal, **ink())
        d.circle(90, 240, 44, fill="#1a120a")
        d.rect(160, 226, 270, 28, rx=8, fill=metal, **ink())
        d.path("M340,254 V330 H370 V300 H392 V340 H420 V254 Z", fill=metal, **ink())
        d.rect(150, 214, 24, 52, rx=6, fill=metal, **ink(8))
        glint(d, 250, 234, 50, 5, 0)
    d.end()


def birdseed(d):
    shadow(d, rx=140)
    d.path("M130,180 Q120,400 150,410 H330 Q360,400 350,180 Q240,150 130,180 Z",
           fill=G(d, [(0, "#e8d4a0"), (0.6, "#c8a868"), (1, "#8a6a38")], 0, 0, 1, 0), **ink())
    d.path("M130,180 Q240,220 350,180 Q330,120 290,110 L240,140 L190,110 Q150,120 130,180 Z", fill="#d8c088", **ink())
    d.path("M170,150 Q240,175 310,150", stroke="#8a4a20", stroke_width=12, fill="none")
    for i in range(16):
        x = 170 + (i * 47) % 140
        y = 240 + (i * 31) % 130
        d.ellipse(x, y, 9, 6, fill="#f0e0a8", transform=f"rotate({i * 40} {x} {y})", **ink(3))
    for x, y in ((100, 410), (380, 412), (395, 400), (90, 398)):
        d.ellipse(x, y, 9, 6, fill="#f0e0a8", **ink(3))


def egg(d):
    shadow(d, rx=110)
    d.path("M240,70 C340,70 380,260 360,320 C340,400 290,420 240,420 C190,420 140,400 120,320 C100,260 140,70 240,70 Z",
           fill=d.rad([(0, "#fffaf0"), (0.5, "#f0e0c8"), (1, "#b8a080")], 0.38, 0.32, 0.75), **ink())
    glint(d, 190, 150, 26, 12, -30)
    for x, y in ((280, 300), (300, 250), (250, 350)):
        d.circle(x, y, 4, fill="#c8a880", opacity=0.7)


def spoon(d):
    shadow(d)
    d.group("rotate(-45 240 240)")
    d.ellipse(370, 240, 80, 54, fill=G(d, SILVER), **ink())
    d.ellipse(378, 248, 56, 34, fill=G(d, [(0, "#9aa4b0"), (1, "#f0f4f8")]))
    d.path("M290,240 C250,232 120,218 56,220 Q30,240 56,260 C120,262 250,248 290,240 Z", fill=G(d, SILVER), **ink())
    glint(d, 350, 222, 24, 8, 0)
    d.end()


def chicken_droppings(d):
    shadow(d, rx=150)
    d.path("M120,400 Q110,340 170,330 Q150,280 200,260 Q200,200 250,190 Q290,150 300,120 Q330,180 310,220 "
           "Q360,240 340,290 Q390,310 370,360 Q380,410 320,410 Z",
           fill=d.rad([(0, "#c8b070"), (0.5, "#7a6030"), (1, "#3a2a10")], 0.35, 0.3, 0.8), **ink())
    d.path("M170,330 Q240,350 330,300 M200,262 Q260,280 320,230", **thin(5))
    d.path("M200,400 q10,-18 30,-12 M290,390 q8,-14 26,-10", stroke="#f0f0e8", stroke_width=10, fill="none",
           stroke_linecap="round")
    for x, y in ((90, 420), (120, 430), (380, 420)):
        d.line(x, y, x + 40, y - 14, stroke="#e0c060", stroke_width=6, stroke_linecap="round")


def vial(d, liquid=None, beads=False):
    """A slim corked vial standing a little tilted."""
    shadow(d, rx=100)
    d.group("rotate(18 240 260)")
    body = "M190,130 H290 V360 Q290,420 240,420 Q190,420 190,360 Z"
    d.path(body, fill=G(d, GLASS_BODY, 0, 0, 1, 0), **ink())
    if liquid:
        d.path("M196,250 Q240,240 284,250 V360 Q284,414 240,414 Q196,414 196,360 Z", fill=G(d, liquid, 0, 0, 1, 0))
        d.path("M196,250 Q240,262 284,250", stroke="#ffffff", stroke_width=5, fill="none", opacity=0.8)
    d.path(body, fill="none", **ink())
    d.rect(176, 112, 128, 30, rx=10, fill=G(d, [(0, "#e8f4f8"), (1, "#8aaab4")]), **ink(8))
    d.path("M200,112 L206,60 H274 L280,112 Z", fill=G(d, [(0, "#d8a868"), (1, "#7a4a20")]), **ink())
    d.path("M212,160 V340", stroke="#ffffff", stroke_width=12, stroke_opacity=0.7, stroke_linecap="round")
    d.end()
    if beads:
        for x, y, r in ((360, 400, 16), (392, 384, 10), (120, 408, 12)):
            d.circle(x, y, r, fill=d.rad([(0, "#ffffff"), (0.4, "#c8ccd4"), (1, "#4a5058")], 0.35, 0.3, 0.7), **ink(5))


def empty_vial(d):
    vial(d)


def mercury(d):
    vial(d, liquid=[(0, "#f4f6fa"), (0.4, "#aab2bc"), (1, "#4a525c")], beads=True)


def moonflower(d):
    shadow(d, rx=120)
    d.path("M240,430 C236,360 250,300 240,240", stroke="#3e6a22", stroke_width=20, fill="none", stroke_linecap="round")
    d.path("M240,430 C236,360 250,300 240,240", stroke=INK, stroke_width=30, fill="none", stroke_linecap="round",
           opacity=0.0)
    d.path("M244,350 C300,330 340,350 360,320 C320,300 280,310 244,340 Z", fill=G(d, [(0, "#a8d870"), (1, "#3e6a22")]),
           **ink(7))
    d.path("M238,390 C180,380 140,400 120,370 C160,350 200,360 238,380 Z", fill=G(d, [(0, "#a8d870"), (1, "#3e6a22")]),
           **ink(7))
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 170 if i % 2 == 0 else 110
        pts.append((240 + r * math.cos(a), 170 + r * 0.85 * math.sin(a)))
    d.poly(pts, fill=d.rad([(0, "#fffff0"), (0.5, "#f0f0e0"), (1, "#c0c8d8")]), **ink())
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        d.line(240, 170, 240 + 120 * math.cos(a), 170 + 100 * math.sin(a), stroke="#b8c0d0", stroke_width=5)
    d.circle(240, 170, 36, fill=d.rad([(0, "#fff8c0"), (1, "#e0c860")]), **ink(6))


def lead_seed(d):
    shadow(d, rx=120)
    d.path("M240,70 C330,140 370,250 340,330 C320,390 280,410 240,410 C200,410 160,390 140,330 C110,250 150,140 240,70 Z",
           fill=d.rad([(0, "#d8dce4"), (0.45, "#7a808a"), (1, "#2a2e34")], 0.35, 0.3, 0.75), **ink())
    d.path("M240,90 C250,200 250,300 240,400", **thin(6, 0.6))
    d.path("M200,150 C180,220 180,300 200,370", **thin(4, 0.35))
    glint(d, 190, 170, 22, 10, -60)


def pendulum(d):
    shadow(d, rx=110)
    d.rect(228, 40, 24, 260, rx=8, fill=G(d, GOLD, 0, 0, 1, 0), **ink(8))
    d.rect(200, 34, 80, 30, rx=8, fill=G(d, GOLD), **ink(8))
    d.circle(240, 330, 92, fill=d.rad([(0, "#fff6c0"), (0.4, "#e0b040"), (0.85, "#8a5a10"), (1, "#4a2a04")], 0.35, 0.3,
                                    0.75), **ink())
    d.circle(240, 330, 56, fill="none", stroke="#6a4a08", stroke_width=5, opacity=0.7)
    glint(d, 200, 290, 28, 12)


def pencil(d):
    shadow(d)
    d.group("rotate(-45 240 240)")
    d.path("M70,210 H370 V270 H70 Z", fill=G(d, [(0, "#ffe070"), (0.5, "#e8b020"), (1, "#8a6008")]), **ink())
    d.line(70, 230, 370, 230, stroke="#8a6008", stroke_width=4)
    d.line(70, 250, 370, 250, stroke="#fff0a0", stroke_width=4)
    d.path("M370,210 L440,240 L370,270 Z", fill="#e8c8a0", **ink())
    d.path("M418,230 L446,240 L418,250 Z", fill="#2a2a30")
    d.rect(40, 210, 34, 60, fill=G(d, STEEL), **ink(8))
    d.rect(14, 212, 30, 56, rx=10, fill="#e88aa0", **ink(8))
    d.end()


def graphite(d):
    shadow(d, rx=150)
    d.poly([(120, 330), (150, 180), (260, 110), (370, 170), (380, 320), (270, 400)],
           fill=d.rad([(0, "#8a8e98"), (0.5, "#3a3e46"), (1, "#16181c")], 0.35, 0.3, 0.8), **ink())
    d.path("M150,180 L240,240 L370,170 M240,240 L270,400", **thin(5, 0.6))
    d.poly([(150, 180), (260, 110), (370, 170), (240, 240)], fill="#ffffff", opacity=0.2)
    glint(d, 230, 160, 30, 8, 10)
    glint(d, 180, 260, 14, 5, 60)


def hammer(d):
    shadow(d)
    d.group("rotate(-35 240 240)")
    d.rect(60, 222, 300, 36, rx=14, fill=G(d, WOOD), **ink())
    d.path("M330,150 H420 Q440,150 440,170 V310 Q440,330 420,330 H330 Z", fill=G(d, [(0, "#c8ccd4"), (0.5, "#6a707a"),
                                                                                      (1, "#2a2e34")], 0, 0, 1, 0), **ink())
    d.path("M330,150 L300,170 V310 L330,330", fill=G(d, STEEL), **ink())
    glint(d, 410, 180, 14, 30, 0)
    d.end()


def silver_knife(d):
    shadow(d)
    d.group("rotate(-45 240 240)")
    d.path("M250,206 H400 Q456,210 466,240 Q450,262 420,264 H250 Z", fill=G(d, SILVER), **ink())
    d.path("M260,248 H430", **thin(3, 0.4))
    d.rect(236, 214, 20, 52, rx=6, fill=G(d, SILVER), **ink(8))
    d.path("M236,216 C180,210 100,208 50,214 Q26,240 50,266 C100,272 180,270 236,264 Z", fill=G(d, SILVER), **ink())
    for x in (80, 120, 160):
        d.circle(x, 240, 7, fill="none", stroke="#56606c", stroke_width=3)
    glint(d, 360, 230, 40, 5, 0)
    d.end()


def diamond(d):
    shadow(d, rx=120)
    crown = [(110, 200), (170, 130), (310, 130), (370, 200)]
    d.poly(crown, fill=d.lin([(0, "#ffffff"), (1, "#c8e8ff")]), **ink())
    d.poly([(110, 200), (370, 200), (240, 420)], fill=d.lin([(0, "#e0f4ff"), (0.6, "#a0c8e8"), (1, "#6a90b8")]), **ink())
    d.path("M170,130 L200,200 L240,130 L280,200 L310,130 M200,200 L240,420 L280,200 M110,200 L240,420 L370,200",
           **thin(4, 0.6))
    glint(d, 200, 150, 22, 8, 0)
    d.path("M380,100 l10,-30 l10,30 l30,10 l-30,10 l-10,30 l-10,-30 l-30,-10 Z", fill="#ffffff", opacity=0.9)


def tears(d):
    """A teardrop-shaped phial of clear blue tears."""
    shadow(d, rx=110)
    body = "M240,110 C300,220 350,280 340,340 C330,400 290,420 240,420 C190,420 150,400 140,340 C130,280 180,220 240,110 Z"
    d.path(body, fill=G(d, GLASS_BODY, 0, 0, 1, 0), **ink())
    d.path("M160,300 Q240,280 320,300 C330,330 330,380 300,400 Q240,425 180,400 C150,380 150,330 160,300 Z",
           fill=G(d, [(0, "#b8e0ff"), (1, "#3a80d0")]), opacity=0.9)
    d.path(body, fill="none", **ink())
    d.rect(212, 70, 56, 50, rx=10, fill=G(d, SILVER), **ink(8))
    d.path("M190,250 C180,290 178,330 190,370", stroke="#ffffff", stroke_width=12, stroke_opacity=0.7, fill="none",
           stroke_linecap="round")
    d.path("M240,20 C256,46 262,56 256,66 Q240,76 224,66 C218,56 224,46 240,20 Z", fill="#8ac8ff", **ink(5))


def homunculus_blood(d):
    """A round-bottomed flask of dark red blood."""
    shadow(d, rx=140)
    body = "M210,60 H270 V170 C360,200 390,300 340,370 C300,420 180,420 140,370 C90,300 120,200 210,170 Z"
    d.path(body, fill=G(d, GLASS_BODY, 0, 0, 1, 0), **ink())
    d.path("M128,300 Q240,270 352,300 C350,340 330,380 300,395 Q240,420 180,395 C150,380 130,340 128,300 Z",
           fill=G(d, [(0, "#e04050"), (0.6, "#900818"), (1, "#4a0008")]))
    d.path(body, fill="none", **ink())
    d.rect(196, 40, 88, 30, rx=10, fill=G(d, WOOD), **ink(8))
    d.path("M160,240 C145,280 150,330 170,360", stroke="#ffffff", stroke_width=12, stroke_opacity=0.65, fill="none",
           stroke_linecap="round")
    d.circle(300, 330, 8, fill="#ff8a90", opacity=0.8)


def battery(d, large=False):
    shadow(d, rx=150 if large else 100)
    if not large:
        d.group("rotate(-30 240 240)")
        d.rect(120, 180, 230, 120, rx=20, fill=G(d, [(0, "#6a6e78"), (0.4, "#2a2e34"), (1, "#101216")]), **ink())
        d.rect(250, 180, 100, 120, rx=0, fill=G(d, [(0, "#ffd070"), (0.5, "#e09020"), (1, "#7a4a08")]), **ink())
        d.rect(350, 216, 26, 48, rx=8, fill=G(d, STEEL), **ink(7))
        d.path("M170,240 H210 M190,220 V260", stroke="#f2ead6", stroke_width=10, stroke_linecap="round")
        d.end()
    else:
        # A big square cell: a block with two spring terminals on top.
        d.path("M100,170 L260,120 L400,170 V380 L240,430 L100,380 Z", fill=G(d, [(0, "#5aa0e0"), (0.5, "#2a60a0"),
                                                                                  (1, "#0a2a50")], 0, 0, 1, 0), **ink())
        d.path("M100,170 L240,220 L400,170 M240,220 V430", **thin(6, 0.7))
        d.poly([(100, 170), (260, 120), (400, 170), (240, 220)], fill="#ffffff", opacity=0.25)
        for cx, cy in ((200, 165), (300, 172)):
            d.path(f"M{cx - 14},{cy} q14,-16 28,0 q-14,-16 -28,-32 q14,-16 28,-32", stroke=G(d, STEEL), stroke_width=8,
                   fill="none")
            d.path(f"M{cx - 14},{cy} q14,-16 28,0 q-14,-16 -28,-32 q14,-16 28,-32", **thin(3, 0.8))
        d.path("M150,290 L180,240 L170,280 L200,270 L170,330 L180,290 Z", fill="#ffe060", **ink(4))


def small_battery(d):
    battery(d)


def large_battery(d):
    battery(d, True)


def radio_antenna(d):
    """A telescopic rod of nested sections with a ball tip."""
    shadow(d, rx=150)
    d.group("rotate(-45 240 240)")
    for i, (x0, x1, h) in enumerate(((40, 170, 46), (170, 290, 36), (290, 400, 26))):
        d.rect(x0, 240 - h / 2, x1 - x0, h, rx=h / 2, fill=G(d, STEEL), **ink(8))
        d.rect(x1 - 10, 240 - h / 2 - 4, 14, h + 8, rx=4, fill=G(d, STEEL), **ink(5))
    d.circle(420, 240, 24, fill=d.rad([(0, "#ffffff"), (0.5, "#c8d0d8"), (1, "#4a525a")], 0.35, 0.3, 0.7), **ink(8))
    d.rect(18, 220, 40, 40, rx=6, fill="#2a2e34", **ink(8))
    d.end()


def tv_antenna(d):
    """Rabbit ears: two rods in a V on a round base."""
    shadow(d, rx=150)
    d.path("M240,330 L100,70 M240,330 L380,70", stroke=INK, stroke_width=30, stroke_linecap="round")
    d.path("M240,330 L100,70 M240,330 L380,70", stroke=G(d, STEEL), stroke_width=16, stroke_linecap="round")
    for x in (100, 380):
        d.circle(x, 70, 20, fill=d.rad([(0, "#ffffff"), (1, "#4a525a")], 0.35, 0.3, 0.7), **ink(7))
    d.path("M130,410 Q130,320 240,310 Q350,320 350,410 Z", fill=G(d, [(0, "#6a4a3a"), (0.5, "#3a241a"), (1, "#1a0e08")]),
           **ink())
    d.rect(120, 400, 240, 24, rx=10, fill="#2a1a10", **ink(8))
    d.circle(240, 350, 14, fill=G(d, GOLD), **ink(5))


def scale_needle(d):
    shadow(d, rx=150)
    d.group("rotate(-45 240 240)")
    d.path("M40,240 L90,220 H400 L450,240 L400,260 H90 Z", fill=G(d, [(0, "#ff7050"), (0.5, "#c02010"), (1, "#5a0804")]),
           **ink())
    d.path("M410,216 L466,240 L410,264 Z", fill=G(d, GOLD), **ink(8))
    d.circle(150, 240, 40, fill=G(d, GOLD), **ink())
    d.circle(150, 240, 14, fill="#1a120a")
    d.end()


def telescope_lens(d):
    shadow(d, rx=140)
    d.ellipse(240, 240, 170, 170, fill=G(d, GOLD, 0, 0, 1, 1), **ink())
    d.ellipse(240, 240, 130, 130, fill=d.rad([(0, "#ffffff"), (0.4, "#c8e4f0"), (1, "#5a8aa8")], 0.35, 0.3, 0.8),
              **ink(6))
    d.path("M160,200 A90,90 0 0 1 240,150", stroke="#ffffff", stroke_width=16, fill="none", stroke_linecap="round",
           opacity=0.9)
    for i in range(12):
        a = i * math.pi / 6
        d.circle(240 + 150 * math.cos(a), 240 + 150 * math.sin(a), 5, fill="#6a4a08")


def coffee_cherry(d):
    shadow(d, rx=150)
    d.path("M240,70 C250,140 200,180 170,240 M240,70 C260,150 300,180 320,250", stroke="#4a6a22", stroke_width=14,
           fill="none", stroke_linecap="round")
    d.path("M240,80 C300,40 380,60 400,110 C340,130 280,120 240,80 Z", fill=G(d, [(0, "#a8d870"), (1, "#2e5a14")]),
           **ink(7))
    for cx, cy in ((170, 300), (320, 310)):
        d.circle(cx, cy, 86, fill=d.rad([(0, "#ff8a80"), (0.5, "#c81a28"), (1, "#5a0410")], 0.35, 0.3, 0.75), **ink())
        glint(d, cx - 30, cy - 34, 20, 10)
        d.circle(cx, cy + 60, 6, fill="#3a0808")


def civet_coffee_beans(d):
    shadow(d, rx=160)
    for cx, cy, rot in ((170, 300, -20), (300, 320, 25), (240, 210, 10), (330, 220, -40), (150, 200, 40)):
        d.ellipse(cx, cy, 70, 50, fill=d.rad([(0, "#c08a5a"), (0.5, "#6a3a18"), (1, "#2a1408")], 0.35, 0.3, 0.8),
                  transform=f"rotate({rot} {cx} {cy})", **ink())
        d.path(f"M{cx - 50},{cy} C{cx - 20},{cy - 16} {cx + 20},{cy + 16} {cx + 50},{cy}", stroke=INK, stroke_width=7,
               fill="none", transform=f"rotate({rot} {cx} {cy})")


def scalpel(d):
    shadow(d)
    d.group("rotate(-45 240 240)")
    d.rect(30, 220, 290, 40, rx=12, fill=G(d, STEEL), **ink())
    for x in range(60, 300, 24):
        d.line(x, 230, x + 10, 250, stroke="#56606c", stroke_width=3)
    d.path("M320,232 H360 C410,232 450,220 462,210 C456,250 420,258 360,252 H320 Z", fill=G(d, SILVER), **ink(8))
    glint(d, 400, 236, 28, 4, -8)
    d.end()


def coin(d, face, cx=240, cy=240, r=160, tilt=1.0):
    """face: 'old' (square hole, worn), 'silver' (crescent moon, milled), 'gold' (sun)."""
    shadow(d, rx=150)
    stops = {"old": [(0, "#d8b888"), (0.5, "#8a6a3a"), (1, "#3a2a10")], "silver": SILVER, "gold": GOLD}[face]
    if face == "gold":
        d.ellipse(cx + 14, cy + 26, r, r * tilt, fill="#6a4a08", **ink())
    d.ellipse(cx, cy, r, r * tilt, fill=d.rad(stops, 0.35, 0.3, 0.8), **ink())
    d.ellipse(cx, cy, r * 0.82, r * 0.82 * tilt, fill="none", stroke=INK, stroke_width=5, stroke_opacity=0.6)
    if face == "old":
        d.rect(cx - 38, cy - 38 * tilt, 76, 76 * tilt, fill="#1a120a", **ink(6))
        for a in range(0, 360, 90):
            x, y = cx + 95 * math.cos(math.radians(a + 45)), cy + 95 * tilt * math.sin(math.radians(a + 45))
            d.circle(x, y, 12, fill="#4a7a5a", opacity=0.8)
        d.path(f"M{cx - 140},{cy + 20} q20,30 50,30", stroke="#4a7a5a", stroke_width=14, fill="none", opacity=0.7)
    elif face == "silver":
        for a in range(0, 360, 10):
            x, y = cx + r * 0.93 * math.cos(math.radians(a)), cy + r * 0.93 * tilt * math.sin(math.radians(a))
            d.circle(x, y, 4, fill="#56606c")
        d.path(f"M{cx + 20},{cy - 90} A90,90 0 0 0 {cx + 20},{cy + 90} A115,115 0 0 1 {cx + 20},{cy - 90} Z",
               fill=G(d, [(0, "#ffffff"), (1, "#8a94a0")]), **ink(6))
    else:
        for i in range(12):
            a = math.radians(i * 30)
            d.line(cx + 55 * math.cos(a), cy + 55 * tilt * math.sin(a), cx + 100 * math.cos(a),
                   cy + 100 * tilt * math.sin(a), stroke="#7a520a", stroke_width=10, stroke_linecap="round")
        d.ellipse(cx, cy, 44, 44 * tilt, fill=G(d, GOLD), **ink(6))
    glint(d, cx - r * 0.5, cy - r * 0.55 * tilt, 26, 10)


def old_coin(d):
    coin(d, "old")


def silver_coin(d):
    coin(d, "silver")


def gold_coin(d):
    coin(d, "gold", cy=220, tilt=0.62)


def pyramid_capstone(d):
    shadow(d, rx=170)
    d.poly([(240, 70), (80, 380), (260, 420)], fill=G(d, [(0, "#fff6c0"), (1, "#c8961a")]), **ink())
    d.poly([(240, 70), (260, 420), (410, 350)], fill=G(d, [(0, "#c8961a"), (1, "#5a3a04")]), **ink())
    d.path("M200,300 Q225,280 250,300 Q225,320 200,300 Z", fill="#f2ead6", **ink(5))
    d.circle(225, 300, 8, fill=INK)
    glint(d, 200, 180, 10, 30, 25)


def kiwi(d):
    """A halved kiwi: the green face with its ring of seeds, the brown fuzzy skin behind."""
    shadow(d, rx=160)
    d.ellipse(280, 250, 150, 130, fill=d.rad([(0, "#b08a5a"), (1, "#5a3a18")], 0.4, 0.3, 0.8), **ink())
    for i in range(30):
        a = math.radians(i * 12)
        d.line(280 + 148 * math.cos(a), 250 + 128 * math.sin(a), 280 + 160 * math.cos(a), 250 + 140 * math.sin(a),
               stroke="#5a3a18", stroke_width=4)
    d.ellipse(210, 260, 140, 130, fill=d.rad([(0, "#e8f8b0"), (0.35, "#a8d840"), (1, "#4a8a10")]), **ink())
    d.ellipse(210, 260, 44, 40, fill="#f8fce0")
    for i in range(24):
        a = math.radians(i * 15)
        x, y = 210 + 70 * math.cos(a), 260 + 64 * math.sin(a)
        d.ellipse(x, y, 6, 10, fill=INK, transform=f"rotate({i * 15 + 90} {fmt(x)} {fmt(y)})")


def lever_handle(d):
    """An iron lever bar with a round black grip and a square socket end."""
    shadow(d)
    d.group("rotate(-45 240 240)")
    d.rect(110, 222, 280, 36, rx=8, fill=G(d, [(0, "#b8bcc4"), (0.4, "#6a7078"), (1, "#22262c")]), **ink())
    d.rect(40, 200, 80, 80, rx=6, fill=G(d, [(0, "#8a8e96"), (1, "#2a2e34")]), **ink())
    d.rect(62, 222, 36, 36, fill="#0a0a0c")
    d.ellipse(410, 240, 50, 44, fill=d.rad([(0, "#5a5a60"), (0.5, "#1a1a1e"), (1, "#000000")], 0.35, 0.3, 0.8), **ink())
    glint(d, 396, 222, 14, 6, 0)
    d.end()


def empty_can(d, water=False):
    shadow(d, rx=140)
    d.path("M130,130 V380 Q240,430 350,380 V130 Z", fill=G(d, [(0, "#e8ecf0"), (0.35, "#a8b0b8"), (0.7, "#6a727a"),
                                                              (1, "#3a4048")], 0, 0, 1, 0), **ink())
    for y in (180, 230, 280, 330):
        d.path(f"M130,{y} Q240,{y + 30} 350,{y}", **thin(4, 0.4))
    d.ellipse(240, 130, 110, 34, fill="#2a2e34" if not water else G(d, [(0, "#c8f0ff"), (1, "#3a90c8")]), **ink())
    if not water:
        d.ellipse(240, 136, 96, 24, fill="#6a727a")
        d.path("M150,110 Q200,40 270,70 L250,100 Z", fill=G(d, STEEL), **ink(6))
    else:
        d.path("M140,120 Q150,90 180,110 Q210,80 240,104 Q270,80 300,108 Q330,90 340,120", stroke="#e0f8ff",
               stroke_width=10, fill="none", stroke_linecap="round")
        d.path("M350,150 C380,180 390,230 370,260 C360,240 350,200 350,150 Z", fill="#6ab8e8", **ink(5))
        d.path("M240,20 C254,44 260,54 254,64 Q240,72 226,64 C220,54 226,44 240,20 Z", fill="#8ad0ff", **ink(5))
    d.rect(130, 220, 220, 80, fill="#c8a050", opacity=0.55)
    glint(d, 170, 200, 10, 40, 0)


def fountain_water(d):
    empty_can(d, water=True)


def gem(d, cut, stops):
    shadow(d, rx=130)
    if cut == "round":  # ruby: a round brilliant seen from above, eight-sided
        pts = [(240 + 170 * math.cos(math.radians(22.5 + i * 45)), 240 + 160 * math.sin(math.radians(22.5 + i * 45)))
               for i in range(8)]
        d.poly(pts, fill=d.rad(stops, 0.4, 0.35, 0.75), **ink())
        inner = [(240 + 80 * math.cos(math.radians(22.5 + i * 45)), 240 + 76 * math.sin(math.radians(22.5 + i * 45)))
                 for i in range(8)]
        d.poly(inner, **{**thin(4, 0.6), "fill": "#ffffff", "opacity": 0.25})
        for (x1, y1), (x2, y2) in zip(pts, inner):
            d.line(x1, y1, x2, y2, **thin(4, 0.5))
    elif cut == "pear":  # sapphire: a pear (teardrop) cut
        body = "M240,60 C300,150 380,220 380,300 C380,380 320,420 240,420 C160,420 100,380 100,300 C100,220 180,150 240,60 Z"
        d.path(body, fill=d.rad(stops, 0.4, 0.55, 0.7), **ink())
        d.path("M240,120 L300,300 L240,380 L180,300 Z", **{**thin(4, 0.6), "fill": "#ffffff", "opacity": 0.2})
        d.path("M240,60 L240,120 M100,300 L180,300 M380,300 L300,300 M240,420 V380", **thin(4, 0.5))
    else:  # emerald: a rectangular step cut with clipped corners
        d.poly([(130, 90), (350, 90), (400, 140), (400, 340), (350, 390), (130, 390), (80, 340), (80, 140)],
               fill=G(d, stops, 0, 0, 1, 1), **ink())
        d.poly([(160, 130), (320, 130), (355, 165), (355, 315), (320, 350), (160, 350), (125, 315), (125, 165)],
               **thin(4, 0.6))
        d.poly([(195, 175), (285, 175), (310, 200), (310, 280), (285, 305), (195, 305), (170, 280), (170, 200)],
               **{**thin(4, 0.6), "fill": "#ffffff", "opacity": 0.2})
    glint(d, 180, 160, 30, 10)


def ruby(d):
    gem(d, "round", [(0, "#ffb0b8"), (0.4, "#e01838"), (1, "#5a0010")])


def sapphire(d):
    gem(d, "pear", [(0, "#c0d8ff"), (0.4, "#2048d0"), (1, "#081450")])


def emerald(d):
    gem(d, "step", [(0, "#c0ffd0"), (0.4, "#18b050"), (1, "#034018")])


def music_box_handle(d):
    """A crank: a bent arm with a wooden knob and a square shaft."""
    shadow(d, rx=150)
    d.path("M120,380 V200 H330 V110", stroke=INK, stroke_width=50, fill="none", stroke_linejoin="round",
           stroke_linecap="round")
    d.path("M120,380 V200 H330 V110", stroke=G(d, GOLD), stroke_width=32, fill="none", stroke_linejoin="round",
           stroke_linecap="round")
    d.rect(306, 50, 48, 70, rx=8, fill=G(d, GOLD), **ink(8))
    d.rect(318, 30, 24, 30, fill="#6a4a08", **ink(6))
    d.ellipse(120, 390, 52, 36, fill=G(d, WOOD), **ink())
    d.rect(96, 340, 48, 50, rx=10, fill=G(d, WOOD), **ink(8))


def tweezers(d):
    shadow(d)
    d.group("rotate(-45 240 240)")
    d.path("M40,226 L420,200 L426,218 L60,240 Z", fill=G(d, STEEL), **ink(8))
    d.path("M40,254 L420,280 L426,262 L60,240 Z", fill=G(d, STEEL), **ink(8))
    d.rect(20, 222, 60, 36, rx=14, fill=G(d, STEEL), **ink(8))
    for x in (140, 170, 200):
        d.line(x, 226, x, 234, stroke="#3a424a", stroke_width=3)
        d.line(x, 246, x, 254, stroke="#3a424a", stroke_width=3)
    d.end()


def carving_knife(d):
    """A carving gouge: a short curved blade on a long turned wooden handle."""
    shadow(d)
    d.group("rotate(-45 240 240)")
    d.path("M260,226 H400 Q440,226 456,212 Q452,250 410,254 H260 Z", fill=G(d, STEEL), **ink())
    d.path("M400,230 Q430,232 448,220", **thin(4, 0.6))
    d.end()
    handle_tool(d, lambda: None, handle_len=200, handle_stops=[(0, "#e0b070"), (0.5, "#a06a30"), (1, "#5a3210")])
    d.group("rotate(-45 240 240)")
    for x in (80, 140):
        d.rect(x, 214, 14, 52, rx=4, fill="#4a2a10")
    d.end()


def cheese_heart(d):
    shadow(d, rx=150)
    heart = "M240,420 C140,340 60,270 70,180 C80,110 170,90 240,160 C310,90 400,110 410,180 C420,270 340,340 240,420 Z"
    d.path("M250,432 C150,352 70,282 80,192 L80,180 C70,270 140,340 240,420 Z", fill="#c89020")
    d.path(heart, fill=d.rad([(0, "#fff4a0"), (0.5, "#f0c840"), (1, "#b08010")], 0.35, 0.3, 0.8), **ink())
    for x, y, r in ((170, 190, 22), (290, 200, 16), (230, 280, 26), (320, 270, 12), (150, 260, 12), (250, 360, 12)):
        d.circle(x, y, r, **{**thin(4, 0.6), "fill": "#c89020"})
        d.circle(x + 3, y + 3, r * 0.7, fill="#a87010")


def blood_clot(d):
    shadow(d, rx=150)
    d.path("M120,300 C90,230 150,160 210,170 C240,110 330,120 340,180 C400,200 410,280 360,320 C370,380 290,420 240,390 "
           "C190,420 110,380 120,300 Z",
           fill=d.rad([(0, "#e04050"), (0.4, "#8a0818"), (1, "#30000a")], 0.38, 0.32, 0.75), **ink())
    d.path("M170,250 C200,230 230,260 260,240 M250,320 C280,300 310,330 330,300", **thin(5, 0.5))
    glint(d, 200, 210, 24, 10)
    glint(d, 310, 190, 12, 6)
    d.path("M300,400 C306,420 306,440 300,450 Q292,440 294,420 Z", fill="#8a0818", **ink(5))


def paint(d, silver=False):
    """Red Paint: a squat round jar with a drip over its lip. Silver Paint: a tall slender bottle
    with a star on its label."""
    if not silver:
        shadow(d, rx=150)
        d.path("M100,200 Q100,420 240,420 Q380,420 380,200 Z", fill=G(d, GLASS_BODY, 0, 0, 1, 0), **ink())
        d.path("M110,230 Q240,250 370,230 Q370,410 240,410 Q110,410 110,230 Z",
               fill=d.rad([(0, "#ff7060"), (0.6, "#d01820"), (1, "#600008")], 0.4, 0.3, 0.8))
        d.rect(90, 150, 300, 60, rx=12, fill=G(d, WOOD), **ink())
        d.path("M170,210 C170,260 160,280 176,296 C192,280 186,250 190,210 Z", fill="#d01820", **ink(5))
        glint(d, 140, 280, 12, 40, 0)
    else:
        shadow(d, rx=110)
        body = "M190,180 Q170,200 170,240 V390 Q170,420 200,420 H280 Q310,420 310,390 V240 Q310,200 290,180 V90 H190 Z"
        d.path(body, fill=G(d, GLASS_BODY, 0, 0, 1, 0), **ink())
        d.path("M176,250 H304 V390 Q304,414 280,414 H200 Q176,414 176,390 Z",
               fill=G(d, [(0, "#ffffff"), (0.4, "#c0c8d4"), (1, "#5a6470")], 0, 0, 1, 0))
        d.path(body, fill="none", **ink())
        d.rect(180, 50, 120, 50, rx=10, fill=G(d, SILVER), **ink(8))
        d.rect(190, 280, 100, 90, rx=8, fill="#f2ead6", **ink(5))
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            r = 34 if i % 2 == 0 else 14
            pts.append((240 + r * math.cos(a), 325 + r * math.sin(a)))
        d.poly(pts, fill="#8a94a0", **ink(4))
        glint(d, 200, 220, 10, 30, 0)


def red_paint(d):
    paint(d)


def silver_paint(d):
    paint(d, True)


def moon_dust(d):
    """A small cloth pouch tied at the neck, pale glittering dust spilling from it."""
    shadow(d, rx=160)
    d.path("M160,170 Q80,260 110,360 Q140,420 240,420 Q340,420 370,360 Q400,260 320,170 Z",
           fill=G(d, [(0, "#8a7ab8"), (0.5, "#4a3a7a"), (1, "#20183a")], 0, 0, 1, 0), **ink())
    d.path("M160,170 Q200,190 240,170 Q280,190 320,170 L340,110 Q300,90 280,120 Q260,70 240,110 Q220,70 200,120 "
           "Q180,90 140,110 Z", fill="#6a5aa0", **ink())
    d.path("M150,180 Q240,210 330,180", stroke="#e6c46a", stroke_width=12, fill="none")
    for x, y, r in ((390, 380, 10), (410, 350, 6), (370, 410, 8), (430, 400, 5), (120, 410, 6)):
        d.circle(x, y, r, fill="#e8f0ff", **ink(3))
    pts = []
    for i in range(8):
        a = i * math.pi / 4
        rr = 40 if i % 2 == 0 else 14
        pts.append((240 + rr * math.cos(a), 300 + rr * math.sin(a)))
    d.poly(pts, fill="#e8f0ff", opacity=0.9)


def door_key(d):
    brass_key(d, door=True)


def sour_grapes(d):
    shadow(d, rx=130)
    d.path("M250,80 C250,50 270,30 300,30", stroke="#5a4a22", stroke_width=14, fill="none", stroke_linecap="round")
    d.path("M250,90 C300,50 380,60 400,110 C340,140 290,130 250,90 Z", fill=G(d, [(0, "#a8d870"), (1, "#2e5a14")]),
           **ink(7))
    rows = [(3, 130), (4, 190), (3, 250), (2, 310), (1, 370)]
    for n, y in rows:
        for i in range(n):
            x = 240 + (i - (n - 1) / 2) * 62
            d.circle(x, y, 36, fill=d.rad([(0, "#e8f8a0"), (0.5, "#8ab020"), (1, "#3a5a08")], 0.35, 0.3, 0.8), **ink(7))
            d.circle(x - 12, y - 12, 6, fill="#ffffff", opacity=0.7)


def toy_mouse(d):
    """A wind-up toy mouse: a domed tin body on wheels with a winding key on its back."""
    shadow(d, rx=170)
    d.path("M60,330 C30,330 20,300 40,290", stroke="#c8a0a0", stroke_width=10, fill="none", stroke_linecap="round")
    d.path("M70,340 C70,220 200,170 300,200 C360,220 420,280 430,340 Z",
           fill=G(d, [(0, "#d8dce4"), (0.5, "#8a909a"), (1, "#3a3e46")], 0, 0, 1, 1), **ink())
    d.path("M70,340 H430", stroke=INK, stroke_width=SW)
    for x in (140, 340):
        d.circle(x, 360, 26, fill="#2a2a30", **ink(6))
        d.circle(x, 360, 8, fill=G(d, STEEL))
    d.circle(360, 230, 34, fill="#e8a0a8", **ink(6))
    d.circle(390, 280, 8, fill=INK)
    d.circle(434, 330, 9, fill="#e06070", **ink(4))
    d.path("M200,190 V120", stroke=INK, stroke_width=16)
    d.path("M200,120 C160,80 140,140 200,120 C260,140 240,80 200,120 Z", fill=G(d, GOLD), **ink(7))
    for x in (180, 240, 300):
        d.line(x, 250, x + 10, 330, stroke="#5a606a", stroke_width=4)


ITEMS = [
    ("Screwdriver", screwdriver), ("Fish Food", fish_food), ("Trowel", trowel), ("Earthworm", earthworm),
    ("Brass Key", brass_key), ("Birdseed", birdseed), ("Egg", egg), ("Spoon", spoon),
    ("Chicken Droppings", chicken_droppings), ("Empty Vial", empty_vial), ("Moonflower", moonflower),
    ("Lead Seed", lead_seed), ("Pendulum", pendulum), ("Pencil", pencil), ("Graphite", graphite),
    ("Hammer", hammer), ("Mercury", mercury), ("Silver Knife", silver_knife), ("Diamond", diamond),
    ("Tears", tears), ("Homunculus Blood", homunculus_blood), ("Small Battery", small_battery),
    ("Large Battery", large_battery), ("Radio Antenna", radio_antenna), ("TV Antenna", tv_antenna),
    ("Scale Needle", scale_needle), ("Telescope Lens", telescope_lens), ("Coffee Cherry", coffee_cherry),
    ("Civet Coffee Beans", civet_coffee_beans), ("Scalpel", scalpel), ("Old Coin", old_coin),
    ("Pyramid Capstone", pyramid_capstone), ("Kiwi", kiwi), ("Lever Handle", lever_handle),
    ("Empty Can", empty_can), ("Ruby", ruby), ("Sapphire", sapphire), ("Emerald", emerald),
    ("Music Box Handle", music_box_handle), ("Tweezers", tweezers), ("Silver Coin", silver_coin),
    ("Gold Coin", gold_coin), ("Fountain Water", fountain_water), ("Carving Knife", carving_knife),
    ("Cheese Heart", cheese_heart), ("Blood Clot", blood_clot), ("Red Paint", red_paint),
    ("Moon Dust", moon_dust), ("Silver Paint", silver_paint), ("Door Key", door_key),
    ("Sour Grapes", sour_grapes), ("Toy Mouse", toy_mouse),
]


def file_name(item):
    return item.lower().replace(" ", "_")


def draw(item):
    return dict(ITEMS)[item]


# Items lying in the main hall: (item, pickup box w, h, turn in degrees so that a diagonal drawing
# lies along the box).
PICKUPS = [("Earthworm", 200, 90, 0), ("Brass Key", 160, 90, 40), ("Screwdriver", 170, 70, 45),
           ("Trowel", 320, 180, 40), ("Fish Food", 160, 160, 0)]


def pickup(item, w, h, turn):
    d = Doc(w, h)
    if turn == 0:
        s = min(w, h) / 480
    else:
        # A diagonal drawing is about 540 long once turned along the box.
        s = w * 0.92 / 540
        SHADOWS[0] = False
        d.ellipse(w / 2, h * 0.82, w * 0.4, h * 0.1, fill="#000000", opacity=0.45, filter=d.m("fx-contact-shadow"))
    d.group(f"translate({fmt(w / 2)},{fmt(h / 2)}) scale({s:.4f}) rotate({turn}) translate(-240,-240)")
    draw(item)(d)
    d.end()
    SHADOWS[0] = True
    d.save(f"content/art/main_hall/pickup_{file_name(item)}.svg")


def main():
    os.makedirs(OUT, exist_ok=True)
    assert len(ITEMS) == 52
    for item, fn in ITEMS:
        d = Doc(480, 480)
        fn(d)
        d.save(f"{OUT}/{file_name(item)}.svg")
    for p in PICKUPS:
        pickup(*p)


if __name__ == "__main__":
    main()
