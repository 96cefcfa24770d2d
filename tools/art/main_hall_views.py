"""The main hall's furniture and the pictures inside its zoom views and close-ups.

Each function writes one SVG whose viewBox equals the sprite size the scene gives it. A child at
local offset (dx, dy) (world units, y up) of an object whose picture is w x h sits at SVG point
(w / 2 + dx, h / 2 - dy) of that picture; the drawings below use that to line up with the scene.
"""

import math

import svgkit as k
from svgkit import INK, Doc, fmt

OUT = "content/art/main_hall"


def save(d, name, k=1):
    """Writes the picture; with k > 1 the drawing is written k times larger (its object shows it
    at scale 1/k), so that a deep zoom draws it from a sharp picture."""
    if k != 1:
        big = Doc(d.w * k, d.h * k)
        big.defs = d.defs
        big.body = [f'<g transform="scale({k})">'] + d.body + ["</g>"]
        d = big
    d.save(f"{OUT}/{name}.svg")


def ink(w=6, op=1.0):
    return {"stroke": INK, "stroke_width": w, "stroke_linejoin": "round", "stroke_opacity": op}


# ----------------------------------------------------------------------------------------------
# Stop A


def square_frame():
    d = Doc(500, 400)
    d.rect(3, 3, 494, 394, rx=8, fill=d.m("m-brass"), **ink())
    d.rect(22, 22, 456, 356, fill=d.lin("gold", 1, 1, 0, 0), opacity=0.7)
    for i in range(0, 500, 24):
        d.circle(i + 12, 12, 5, fill="#fff1c0", opacity=0.45)
        d.circle(i + 12, 388, 5, fill="#5c3e12", opacity=0.5)
    d.rect(40, 40, 420, 320, fill="#1a120a", **ink(3, 0.7))
    d.path("M8,392 V8 H492", fill="none", stroke="#fff1c0", stroke_width=3, stroke_opacity=0.6)
    save(d, "square_frame")


def etching():
    d = Doc(400, 300)
    d.rect(0, 0, 400, 300, fill=d.m("m-paper"))
    d.rect(0, 0, 400, 300, fill=d.m("m-paper-fibre"))
    sepia = "#5a4630"
    # Sky hatch, a manor with a dome and four doors, trees either side.
    hatch = " ".join(f"M{x},20 L{x + 40},100" for x in range(-40, 400, 10))
    d.path(hatch, stroke=sepia, stroke_width=1.5, stroke_opacity=0.35)
    d.rect(90, 130, 220, 120, fill="#efe4c8", stroke=sepia, stroke_width=3)
    d.path("M80,132 L200,80 L320,132 Z", fill="#e4d6b4", stroke=sepia, stroke_width=3)
    d.path("M170,82 Q200,30 230,82 Z", fill="#e4d6b4", stroke=sepia, stroke_width=3)
    d.line(200, 42, 200, 22, stroke=sepia, stroke_width=3)
    for i, x in enumerate((110, 160, 215, 265)):
        d.path(f"M{x},250 V205 Q{x + 12},190 {x + 24},205 V250 Z", fill=sepia, opacity=0.8)
    for x in range(100, 300, 30):
        d.rect(x, 150, 14, 26, fill="none", stroke=sepia, stroke_width=2)
    wall_hatch = " ".join(f"M{x},135 L{x - 30},250" for x in range(120, 320, 8))
    d.path(wall_hatch, stroke=sepia, stroke_width=1.5, stroke_opacity=0.3)
    for tx in (45, 355):
        d.path(f"M{tx},260 V200", stroke=sepia, stroke_width=5)
        d.path(f"M{tx - 38},205 C{tx - 50},150 {tx - 10},110 {tx},120 C{tx + 20},110 {tx + 50},150 {tx + 38},205 Z",
               fill=sepia, opacity=0.55)
    d.path("M0,262 C100,250 300,256 400,262 V300 H0 Z", fill=sepia, opacity=0.3)
    d.rect(4, 4, 392, 292, fill="none", stroke=sepia, stroke_width=3, stroke_opacity=0.6)
    d.rect(0, 0, 400, 300, fill=d.m("m-vignette"))
    save(d, "etching")


def primrose_flower(d, cx, cy, r, open_=1.0):
    for i in range(4):
        a = i * math.pi / 2 + math.pi / 4
        px, py = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        d.ellipse(px, py, r * 0.55, r * 0.5, fill=d.rad([(0, "#fff6a0"), (0.6, "#f4d43a"), (1, "#c89a18")]),
                  stroke="#6a5010", stroke_width=2.5, transform=f"rotate({math.degrees(a):.0f} {fmt(px)} {fmt(py)})")
    d.circle(cx, cy, r * 0.18, fill="#9aa83a", stroke="#4a5010", stroke_width=2)


def leaf(d, x, y, length, angle, width=0.28, fill=None):
    fill = fill or d.m_leaf
    a = math.radians(angle)
    tx, ty = x + length * math.cos(a), y - length * math.sin(a)
    nx, ny = -math.sin(a) * length * width, -math.cos(a) * length * width
    mx, my = (x + tx) / 2, (y + ty) / 2
    d.path(f"M{fmt(x)},{fmt(y)} Q{fmt(mx + nx)},{fmt(my + ny)} {fmt(tx)},{fmt(ty)} Q{fmt(mx - nx)},{fmt(my - ny)} "
           f"{fmt(x)},{fmt(y)} Z", fill=fill, stroke="#1e3010", stroke_width=2.5, stroke_linejoin="round")
    d.line(x, y, mx + (tx - mx) * 0.8, my + (ty - my) * 0.8, stroke="#c8e090", stroke_width=1.5, stroke_opacity=0.5)


def primrose_pot():
    """The pot with its plant; the soil at its mouth is a separate picture drawn over it."""
    d = Doc(400, 450)
    d.m_leaf = d.lin("leaf")
    # Plant: stems from the mouth (y 345) up, lance leaves, yellow four-petal flowers.
    stems = [(200, 40), (150, 90), (255, 75), (110, 150), (295, 140), (190, 120)]
    for sx, sy in stems:
        d.path(f"M200,345 C{(200 + sx) / 2 + 10},{(345 + sy) / 2 + 30} {sx},{sy + 60} {sx},{sy}", fill="none",
               stroke="#3e5a22", stroke_width=7, stroke_linecap="round")
    for i, (sx, sy) in enumerate(stems):
        for t in (0.35, 0.6, 0.8):
            lx = 200 + (sx - 200) * t
            ly = 345 + (sy - 345) * t
            leaf(d, lx, ly, 70 - t * 30, 150 if i % 2 else 30 - t * 20)
            leaf(d, lx, ly, 60 - t * 25, 20 if i % 2 else 160)
    for sx, sy in stems:
        primrose_flower(d, sx, sy, 34)
    # Pot: rim at the mouth, body tapering to the stand.
    d.shadow(210, 446, 110, 8, 0.5)
    d.path("M92,345 Q92,330 108,330 H292 Q308,330 308,345 L296,372 H104 Z", fill=d.lin("terracotta"), **ink())
    d.path("M106,372 H294 L272,444 H128 Z", fill=d.lin("terracotta", 0, 0, 1, 0), **ink())
    d.path("M106,372 H294 L290,386 H110 Z", fill="#000000", opacity=0.25)
    d.ellipse(200, 340, 94, 9, fill="#1a0e06")
    d.path("M110,380 C120,400 125,420 130,440", stroke="#f0b080", stroke_width=3, stroke_opacity=0.5, fill="none")
    save(d, "primrose_pot")


def primrose_soil():
    """Soil in the pot's mouth and the rim's front lip (220 x 110, centred 120 below the pot's)."""
    d = Doc(220, 110)
    # In pot coordinates this box is x 90..310, y 290..400; the mouth is at y 330..345 there.
    d.path("M2,55 Q2,40 18,40 H202 Q218,40 218,55 L206,82 H14 Z", fill=d.lin("terracotta"), **ink())
    d.ellipse(110, 50, 94, 9, fill=d.lin("soil"))
    for x, y in ((40, 46), (80, 49), (150, 45), (175, 48), (120, 50)):
        d.circle(x, y, 3, fill="#7a5a3a")
    d.path("M20,43 H200", stroke="#f8c8a0", stroke_width=2.5, stroke_opacity=0.6)
    save(d, "primrose_soil")


def dug_soil():
    d = Doc(260, 60)
    d.shadow(130, 52, 120, 8, 0.5)
    d.path("M10,52 C30,20 70,14 100,26 C130,8 170,12 200,28 C225,24 250,40 252,52 Z", fill=d.lin("soil"), **ink(4))
    for x, y in ((50, 36), (90, 30), (140, 24), (180, 32), (215, 40)):
        d.circle(x, y, 5, fill="#6a4a30", stroke=INK, stroke_width=1.5)
    save(d, "dug_soil")


def window():
    d = Doc(600, 650)
    window_draw(d)
    save(d, "window")


def window_draw(d):
    """The window at stop A (600 x 650): daylight sky, the open sash, the deep inner sill."""
    d.rect(20, 20, 560, 560, fill=d.lin([(0, "#9ec0d8"), (0.6, "#cfe0e8"), (1, "#eef2e8")]))
    # Distant rooftops and a tree line.
    d.path("M20,470 L80,440 L120,460 L170,410 L230,450 L300,420 L360,455 L420,400 L480,445 L580,430 V580 H20 Z",
           fill="#7a8ea0", opacity=0.7)
    d.path("M20,520 C80,480 140,500 200,486 C260,470 320,505 380,488 C440,470 520,500 580,484 V580 H20 Z",
           fill="#5a7060", opacity=0.8)
    for cx, cy, r in ((140, 130, 60), (200, 120, 45), (420, 200, 70), (480, 190, 50)):
        d.ellipse(cx, cy, r, r * 0.45, fill="#ffffff", opacity=0.7, filter=d.blur(6))
    # Frame: outer casing, the lower sash raised (upper glass panes), the mullions.
    d.rect(0, 0, 600, 600, rx=6, fill="none", stroke=d.m("m-walnut"), stroke_width=44)
    d.rect(0, 0, 600, 600, rx=6, fill="none", **ink())
    d.rect(22, 22, 556, 556, fill="none", **ink(3, 0.7))
    d.rect(30, 30, 540, 250, fill=d.m("m-glass"), stroke=d.m("m-walnut"), stroke_width=20)
    d.line(300, 30, 300, 280, stroke=d.m("m-walnut"), stroke_width=18)
    d.line(30, 155, 570, 155, stroke=d.m("m-walnut"), stroke_width=14)
    d.rect(30, 262, 540, 60, fill=d.m("m-walnut"), **ink(4))
    d.path("M50,60 L120,40 M340,60 L410,40", stroke=d.m("m-glass-glint"), stroke_width=10, stroke_linecap="round")
    # Sill: top face seen a little from above, front board, shadow under.
    d.path("M-0,560 H600 L585,585 H15 Z", fill=d.lin([(0, "#a87a4c"), (1, "#7a5232")]), **ink(4))
    d.rect(0, 585, 600, 50, fill=d.m("m-walnut"), **ink(4))
    d.rect(0, 585, 600, 50, fill=d.m("m-walnut-grain"))
    d.rect(10, 630, 580, 20, fill="#000000", opacity=0.45, filter=d.blur(6))


def pigeon(d, pose, ox=0, oy=0):
    """A grey pigeon, 250 x 200 box. pose: rest (sitting), calling (neck up, beak open), settled
    (head down pecking a worm, turned so the key beside it is free)."""
    g = d.lin([(0, "#c8ccd8"), (0.5, "#9a9eb0"), (1, "#6a6e80")])
    neck = d.lin([(0, "#6aa890"), (0.5, "#8a6aa8"), (1, "#5a5a78")], 0, 0, 1, 1)
    d.group(f"translate({ox},{oy})")
    d.shadow(130, 192, 90, 8, 0.5)
    if pose == "settled":
        d.group("translate(250,0) scale(-1,1)")
    # Tail and body.
    d.path("M30,120 L0,150 L20,160 L70,140 Z", fill="#5a5e70", **ink(4))
    d.path("M40,130 C40,80 110,60 160,80 C200,95 210,150 170,175 C130,195 60,180 40,130 Z", fill=g, **ink(5))
    d.path("M70,110 C100,95 140,100 165,120 C140,125 100,130 70,125 Z", fill="#7a7e92", opacity=0.8)
    for wx in (90, 112, 134):
        d.path(f"M{wx},118 q8,6 16,0", stroke="#3a3e50", stroke_width=3, fill="none")
    if pose == "rest":
        d.path("M150,90 C150,55 170,40 192,45 C210,50 212,72 200,90 C190,100 165,105 150,90 Z", fill=neck, **ink(5))
        d.path("M205,60 L228,66 L206,72 Z", fill="#d8b0a0", **ink(3))
        d.circle(194, 60, 6, fill="#f08030", stroke=INK, stroke_width=2)
        d.circle(195, 60, 2.5, fill=INK)
    elif pose == "calling":
        d.path("M150,92 C145,50 160,12 185,10 C208,10 214,35 204,60 C196,80 170,100 150,92 Z", fill=neck, **ink(5))
        d.path("M206,26 L234,18 L210,34 L236,40 L206,40 Z", fill="#d8b0a0", **ink(3))
        d.circle(194, 26, 6, fill="#f08030", stroke=INK, stroke_width=2)
        d.circle(195, 26, 2.5, fill=INK)
        d.path("M160,70 C175,60 190,62 200,70", stroke="#c0a0e0", stroke_width=4, fill="none", opacity=0.8)
    else:
        d.path("M150,100 C160,120 185,150 200,160 C215,168 225,150 215,138 C200,120 175,95 150,100 Z", fill=neck,
               **ink(5))
        d.path("M220,150 L236,172 L214,160 Z", fill="#d8b0a0", **ink(3))
        d.circle(208, 142, 5, fill="#f08030", stroke=INK, stroke_width=2)
        d.path("M200,186 C215,178 232,188 246,180", stroke="#d88a8a", stroke_width=8, stroke_linecap="round",
               fill="none", **{"stroke-opacity": 1})
    d.path("M110,172 V190 M100,192 H122 M140,170 V190 M130,192 H152", stroke="#c05a50", stroke_width=5,
           stroke_linecap="round")
    if pose == "settled":
        d.end()
    d.end()


def pigeons():
    for pose in ("rest", "calling", "settled"):
        d = Doc(250, 200)
        if pose == "settled":
            # Opaque: the window behind it is part of the picture, so the resting pigeon under it
            # (which stays active) does not show. The pigeon's box is the window's (325, 375, 250, 200).
            d.add('<clipPath id="pigeon-box"><rect width="250" height="200"/></clipPath>')
            d.group("translate(-325,-375)", clip_path=None)
            window_draw(d)
            d.end()
        pigeon(d, pose)
        save(d, f"pigeon_{pose}")


def writing_desk():
    """700 x 380: a gallery of pigeonholes, a leather writing slope for the journal, drawers."""
    d = Doc(700, 380)
    d.rect(30, 0, 640, 70, fill=d.m("m-walnut"), **ink())
    for i in range(6):
        x = 50 + i * 102
        d.rect(x, 12, 90, 50, fill="#1a0e06", **ink(3, 0.7))
        if i in (1, 4):
            d.rect(x + 10, 24, 60, 38, fill=d.m("m-paper"), transform=f"rotate(-4 {x + 40} 40)")
    # Inkwell and quill on the gallery top.
    d.rect(70, -2, 0, 0)
    d.path("M30,70 H670 L700,100 H0 Z", fill=d.lin([(0, "#a87a4c"), (1, "#6b4226")]), **ink())
    d.path("M10,100 H690 L680,290 H20 Z", fill=d.lin([(0, "#3e5a40"), (1, "#22301e")]), **ink())
    d.path("M40,112 H660 L652,278 H48 Z", fill="none", stroke="#c89b3c", stroke_width=3, stroke_opacity=0.6,
           stroke_dasharray="10 6")
    d.rect(0, 290, 700, 90, fill=d.m("m-walnut"), **ink())
    d.rect(0, 290, 700, 90, fill=d.m("m-walnut-grain"))
    for x in (20, 250, 480):
        d.rect(x, 305, 200, 62, rx=4, fill=d.lin("wood", 0, 1, 0, 0), **ink(3, 0.7))
        d.circle(x + 100, 336, 11, fill=d.m("m-brass-boss"), stroke="#4a3210", stroke_width=3)
    # Inkwell and quill (to the right of the journal).
    d.shadow(600, 270, 40, 8, 0.5)
    d.path("M570,270 Q565,220 585,215 H615 Q635,220 630,270 Z", fill=d.m("m-glass"), **ink(4))
    d.path("M572,262 Q570,240 590,236 H612 Q628,240 628,262 Z", fill="#101830")
    d.rect(582, 204, 36, 14, rx=3, fill=d.m("m-brass"), stroke=INK, stroke_width=3)
    d.path("M600,208 C620,150 650,100 690,60 C660,110 640,150 604,210 Z", fill="#efe6d2", **ink(3))
    d.line(600, 208, 684, 66, stroke="#9a8a70", stroke_width=2)
    save(d, "writing_desk")


def journal():
    """The save point: an open journal on the slope (260 x 170)."""
    d = Doc(260, 170)
    d.shadow(138, 160, 120, 10, 0.5)
    d.path("M6,20 Q70,4 130,22 Q190,4 254,20 V158 Q190,144 130,160 Q70,144 6,158 Z", fill="#5a2418", **ink(5))
    d.path("M16,18 Q72,6 128,24 V150 Q72,134 16,146 Z", fill=d.m("m-paper"), **ink(3))
    d.path("M132,24 Q188,6 244,18 V146 Q188,134 132,150 Z", fill=d.m("m-paper"), **ink(3))
    lines = " ".join(f"M{24 + (i % 2) * 4},{40 + i * 14} q45,-6 95,4" for i in range(7))
    d.path(lines, stroke="#3a2e22", stroke_width=2, stroke_opacity=0.45, fill="none")
    lines = " ".join(f"M142,{40 + i * 14} q45,-8 92,0" for i in range(5))
    d.path(lines, stroke="#3a2e22", stroke_width=2, stroke_opacity=0.45, fill="none")
    d.path("M130,24 V160", stroke=INK, stroke_width=3, stroke_opacity=0.6)
    d.path("M200,8 V60 L190,50 L180,60 V4", fill="#8e3a34", stroke=INK, stroke_width=2)
    d.glint(60, 30, 30, 6, 0.4)
    save(d, "journal")


# ----------------------------------------------------------------------------------------------
# Stop B


def fishbowl():
    """450 x 400: the bowl, its water, gravel and weed; the fish are pictures of their own."""
    d = Doc(450, 400)
    d.shadow(230, 392, 170, 12, 0.55)
    bowl = "M150,40 H300 Q300,70 330,90 C430,150 430,330 340,380 Q225,410 110,380 C20,330 20,150 120,90 Q150,70 150,40 Z"
    d.path(bowl, fill="#0e1a20", opacity=0.15)
    d.add(f'<clipPath id="bowl"><path d="{bowl}"/></clipPath>')
    d.group(None, clip_path="url(#bowl)")
    d.rect(0, 120, 450, 300, fill=d.lin([(0, "#7ab8c0b0"), (0.6, "#3a7888c0"), (1, "#1a4a58e0")]))
    d.path("M0,120 Q225,108 450,120", stroke="#e0f4f8", stroke_width=4, fill="none", opacity=0.8)
    d.path("M40,360 Q120,330 225,340 Q330,330 410,360 V420 H40 Z", fill="#8a7a60")
    for i in range(40):
        x = 70 + (i * 53) % 320
        y = 350 + (i * 29) % 40
        d.circle(x, y, 6 + i % 4, fill=["#b0a080", "#706050", "#c8b8a0", "#907a60"][i % 4], stroke=INK,
                 stroke_width=1.5, stroke_opacity=0.5)
    for wx, h in ((120, 180), (150, 140), (320, 170)):
        d.path(f"M{wx},360 C{wx - 20},{360 - h / 2} {wx + 20},{360 - h * 0.7} {wx},{360 - h}", stroke="#4a8040",
               stroke_width=12, fill="none", stroke_linecap="round")
    d.end()
    d.path(bowl, fill=d.m("m-glass"), stroke="#6f9c9a", stroke_width=6)
    d.path(bowl, fill="none", **ink(4, 0.7))
    d.ellipse(225, 42, 78, 12, fill="none", stroke="#6f9c9a", stroke_width=6)
    d.path("M90,140 C60,190 60,260 90,320", stroke=d.m("m-glass-glint"), stroke_width=16, fill="none",
           stroke_linecap="round")
    d.circle(330, 150, 10, fill="#ffffff", opacity=0.7)
    save(d, "fishbowl")


def fish(d, cx, cy, length, kind, swim=False, angle=0):
    """A goldfish (round orange body, fan tail) or a silverfish (slim grey body, forked tail)."""
    d.group(f"rotate({angle} {fmt(cx)} {fmt(cy)})")
    L = length
    if kind == "gold":
        body = d.lin([(0, "#ffc070"), (0.5, "#e8893a"), (1, "#a84a18")])
        tail = f"M{cx - L * 0.32},{cy} C{cx - L * 0.6},{cy - L * 0.45} {cx - L * 0.75},{cy - L * 0.1} {cx - L * 0.7},{cy} " \
               f"C{cx - L * 0.75},{cy + L * 0.1} {cx - L * 0.6},{cy + L * 0.45} {cx - L * 0.32},{cy} Z"
        d.path(tail if not swim else tail.replace("0.45", "0.3"), fill="#f0a050", opacity=0.9, **ink(3))
        d.ellipse(cx, cy, L * 0.36, L * 0.24, fill=body, **ink(4))
        d.path(f"M{cx - L * 0.05},{cy - L * 0.22} Q{cx + L * 0.05},{cy - L * 0.42} {cx + L * 0.16},{cy - L * 0.2}",
               fill="#f0a050", **ink(3))
    else:
        body = d.lin([(0, "#f0f4f8"), (0.5, "#a8b4c0"), (1, "#5a6470")])
        d.path(f"M{cx - L * 0.36},{cy} L{cx - L * 0.62},{cy - L * 0.2} L{cx - L * 0.5},{cy} L{cx - L * 0.62},{cy + L * 0.2} Z",
               fill="#8a96a4", **ink(3))
        d.ellipse(cx, cy, L * 0.42, L * 0.13, fill=body, **ink(4))
        d.path(f"M{cx - L * 0.2},{cy} H{cx + L * 0.3}", stroke="#5a6470", stroke_width=2, stroke_dasharray="6 4")
    d.circle(cx + L * 0.24, cy - L * 0.04, max(3, L * 0.04), fill="#ffffff", stroke=INK, stroke_width=2)
    d.circle(cx + L * 0.25, cy - L * 0.04, max(1.5, L * 0.02), fill=INK)
    d.end()


def fish_pictures():
    d = Doc(300, 250)
    fish(d, 110, 110, 150, "gold")
    fish(d, 200, 180, 140, "silver", angle=8)
    save(d, "fish_idle_pair")
    for kind, name in (("gold", "goldfish"), ("silver", "silverfish")):
        for state, ang in (("idle", 0), ("swim", -10), ("resting", 4)):
            d = Doc(160, 100)
            fish(d, 90, 50, 140, kind, swim=state == "swim", angle=ang)
            save(d, f"{name}_{state}")
    d = Doc(40, 40)
    d.circle(20, 20, 16, fill=d.rad([(0, "#ffffff30"), (0.8, "#d8f0f8a0"), (1, "#ffffffd0")]), stroke="#e0f4f8",
             stroke_width=2.5)
    d.circle(14, 14, 4, fill="#ffffff", opacity=0.9)
    save(d, "bubble")
    # The pebble under the resting goldfish, scratched with the two-finger sign.
    d = Doc(100, 70)
    d.shadow(52, 62, 42, 6, 0.5)
    d.path("M8,40 C6,18 30,6 54,8 C80,10 96,24 92,42 C88,60 64,64 46,62 C24,62 10,56 8,40 Z",
           fill=d.rad([(0, "#d8d4c8"), (0.6, "#9a968a"), (1, "#5a574e")], 0.35, 0.3, 0.8), **ink(4))
    hand_sign(d, 50, 40, 14, raised=(False, True, True, False, False), stroke="#3a3830", fill="none", sw=2.5)
    save(d, "pebble")
    d = Doc(380, 260)
    d.path("M10,20 Q190,6 370,20 L340,250 H40 Z", fill="#5aa0b0", opacity=0.12)
    d.path("M20,20 Q190,8 360,20", stroke="#e0f4f8", stroke_width=3, fill="none", opacity=0.6)
    save(d, "fish_water")


def hand_sign(d, cx, cy, s, raised=(False, True, True, False, False), stroke=INK, fill="#efe4c8", sw=4):
    """A hand drawn front-on, palm up the page; raised fingers straight, the others folded."""
    d.path(f"M{cx - s * 0.55},{cy + s * 1.2} V{cy + s * 0.2} Q{cx - s * 0.6},{cy - s * 0.3} {cx - s * 0.1},{cy - s * 0.35} "
           f"H{cx + s * 0.45} Q{cx + s * 0.62},{cy - s * 0.2} {cx + s * 0.55},{cy + s * 0.2} V{cy + s * 1.2} Z",
           fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin="round")
    xs = [-0.75, -0.38, -0.05, 0.26, 0.5]
    for i, up in enumerate(raised):
        if i == 0:
            if up:
                d.path(f"M{cx - s * 0.5},{cy + s * 0.4} L{cx - s * 1.0},{cy - s * 0.1}", stroke=stroke,
                       stroke_width=s * 0.26, stroke_linecap="round")
            else:
                d.path(f"M{cx - s * 0.5},{cy + s * 0.5} Q{cx - s * 0.2},{cy + s * 0.1} {cx + s * 0.05},{cy + s * 0.2}",
                       stroke=stroke, stroke_width=sw, fill="none", stroke_linecap="round")
            continue
        x = cx + xs[i] * s
        h = s * (1.0 if i in (1, 3) else 1.15 if i == 2 else 0.8)
        if up:
            d.rect(x - s * 0.13, cy - s * 0.35 - h, s * 0.26, h + s * 0.1, rx=s * 0.13, fill=fill, stroke=stroke,
                   stroke_width=sw)
        else:
            d.rect(x - s * 0.13, cy - s * 0.5, s * 0.26, s * 0.3, rx=s * 0.13, fill=fill, stroke=stroke,
                   stroke_width=sw)


def book_stand():
    """400 x 380 on the wall shelf: a brass-bound lectern; the open page is its own picture."""
    d = Doc(400, 380)
    d.shadow(200, 372, 170, 10, 0.55)
    d.path("M60,360 H340 L320,330 H80 Z", fill=d.m("m-walnut"), **ink())
    d.path("M180,330 V260 H220 V330 Z", fill=d.m("m-walnut"), **ink(4))
    d.path("M20,300 L60,40 H340 L380,300 Z", fill=d.m("m-walnut"), **ink())
    d.path("M20,300 L60,40 H340 L380,300 Z", fill=d.m("m-walnut-grain"))
    d.path("M10,300 H390 V320 H10 Z", fill=d.m("m-brass"), **ink(4))
    d.path("M40,60 L60,40 H340 L360,60", stroke="#f3d889", stroke_width=3, fill="none", opacity=0.6)
    # The book's cover edges around where the page sits.
    d.path("M44,300 L70,50 Q200,30 330,50 L356,300 Z", fill="#3a1e14", **ink(4))
    save(d, "book_stand")


def page(w, h, name, sign_scale):
    d = Doc(w, h)
    d.path(f"M4,{h * 0.06} Q{w * 0.25},0 {w / 2},{h * 0.06} Q{w * 0.75},0 {w - 4},{h * 0.06} V{h - 4} "
           f"Q{w * 0.75},{h * 0.94} {w / 2},{h - 4} Q{w * 0.25},{h * 0.94} 4,{h - 4} Z", fill=d.m("m-paper"), **ink(4))
    d.rect(0, 0, w, h, fill=d.m("m-paper-fibre"))
    d.path(f"M{w / 2},{h * 0.06} V{h - 4}", stroke="#a08b66", stroke_width=4)
    d.rect(w / 2 - 30, h * 0.06, 60, h * 0.94, fill=d.lin([(0, "#00000000"), (0.5, "#00000030"), (1, "#00000000")], 0, 0, 1, 0))
    # Left page: the open hand crossed out; right page: the sign that opens (two raised fingers).
    s = sign_scale
    hand_sign(d, w * 0.25, h * 0.5, s, raised=(True, True, True, True, True), stroke="#3a2e22", fill="#f2ead6",
              sw=max(2, s * 0.05))
    d.path(f"M{w * 0.25 - s * 1.1},{h * 0.5 - s * 1.5} L{w * 0.25 + s * 1.0},{h * 0.5 + s * 1.3}", stroke="#8e3a34",
           stroke_width=max(3, s * 0.08), stroke_linecap="round")
    hand_sign(d, w * 0.75, h * 0.5, s, raised=(False, True, True, False, False), stroke="#3a2e22", fill="#f2ead6",
              sw=max(2, s * 0.05))
    d.circle(w * 0.75, h * 0.5 - s * 0.2, s * 1.7, fill="none", stroke="#3a2e22", stroke_width=max(2, s * 0.04),
             stroke_dasharray=f"{s * 0.2:.0f} {s * 0.12:.0f}", stroke_opacity=0.6)
    save(d, name)


def photo_frame():
    d = Doc(300, 250)
    d.rect(3, 3, 294, 244, rx=4, fill=d.m("m-walnut"), **ink())
    d.rect(3, 3, 294, 244, rx=4, fill=d.m("m-walnut-grain"))
    d.rect(18, 18, 264, 214, fill=d.m("m-brass"), **ink(3, 0.7))
    d.path("M8,242 V8 H292", stroke="#c08a55", stroke_width=3, fill="none", stroke_opacity=0.7)
    save(d, "photo_frame", 2)


def photo():
    """Four scientists before four doors, in sepia (240 x 190; seen at scale 4, so drawn twice as
    large and shown at half). Each holds the sign of a room: a flask, a telescope, a skull, a candle."""
    d = Doc(240, 190)
    d.rect(0, 0, 240, 190, fill=d.lin([(0, "#ddd0ac"), (1, "#a08a64")]))
    sep, dark = "#4a3a28", "#2e2418"
    # The hall behind them: four arched doors in a panelled wall, a floor line.
    d.rect(0, 0, 240, 150, fill=sep, opacity=0.12)
    for i in range(4):
        x = 14 + i * 58
        d.path(f"M{x},150 V66 Q{x + 22},46 {x + 44},66 V150 Z", fill=sep, opacity=0.5)
        d.path(f"M{x + 4},150 V68 Q{x + 22},52 {x + 40},68 V150", fill="none", stroke="#efe4c8", stroke_width=1.5,
               opacity=0.35)
        d.circle(x + 22, 58, 4, fill="#efe4c8", opacity=0.4)
    d.rect(0, 150, 240, 40, fill=sep, opacity=0.35)
    d.path("M0,150 H240", stroke=dark, stroke_width=1.5, opacity=0.6)
    for i, (hat, h) in enumerate(((0, 112), (1, 120), (2, 106), (3, 114))):
        x = 36 + i * 58
        top = 182 - h
        d.ellipse(x, 182, 20, 4, fill=dark, opacity=0.4)
        # Long coat, a pale lab coat over it, the face with a shadow side.
        d.path(f"M{x - 17},182 Q{x - 19},{top + 42} {x},{top + 36} Q{x + 19},{top + 42} {x + 17},182 Z", fill=dark)
        d.path(f"M{x - 14},182 Q{x - 15},{top + 48} {x - 4},{top + 42} L{x},{top + 70} L{x + 4},{top + 42} "
               f"Q{x + 15},{top + 48} {x + 14},182 Z", fill="#cfc2a0", opacity=0.85)
        d.line(x, top + 70, x, 182, stroke=dark, stroke_width=1.5, opacity=0.6)
        d.circle(x, top + 24, 12, fill="#dcc6a4", stroke=dark, stroke_width=1.5)
        d.path(f"M{x + 3},{top + 13} A12,12 0 0 1 {x + 3},{top + 35} A14,14 0 0 0 {x + 3},{top + 13} Z", fill=sep,
               opacity=0.35)
        d.circle(x - 4, top + 22, 1.3, fill=dark)
        d.circle(x + 4, top + 22, 1.3, fill=dark)
        if hat == 1:
            d.rect(x - 10, top - 6, 20, 20, fill=dark)
            d.rect(x - 15, top + 11, 30, 4, fill=dark)
        elif hat == 2:
            d.path(f"M{x - 13},{top + 20} Q{x},{top - 2} {x + 13},{top + 20} Q{x},{top + 12} {x - 13},{top + 20} Z",
                   fill="#6a5a48")
        elif hat == 3:
            d.path(f"M{x - 14},{top + 30} Q{x - 16},{top + 6} {x},{top + 6} Q{x + 16},{top + 6} {x + 14},{top + 30} "
                   f"Q{x + 6},{top + 16} {x - 14},{top + 30} Z", fill=dark)
        else:
            d.path(f"M{x - 12},{top + 18} Q{x},{top + 4} {x + 12},{top + 18}", fill="none", stroke=dark, stroke_width=3)
        # What each one holds, at the right hand.
        hx, hy = x + 15, top + 80
        if i == 0:
            d.path(f"M{hx - 2},{hy - 14} h4 v6 l7,12 h-18 l7,-12 Z", fill="#efe4c8", stroke=dark, stroke_width=1.2)
        elif i == 1:
            d.line(hx - 4, hy + 6, hx + 8, hy - 16, stroke=dark, stroke_width=4, stroke_linecap="round")
        elif i == 2:
            d.ellipse(hx, hy - 6, 6, 5, fill="#efe4c8", stroke=dark, stroke_width=1.2)
            d.circle(hx - 2, hy - 6, 1.2, fill=dark)
            d.circle(hx + 2, hy - 6, 1.2, fill=dark)
        else:
            d.rect(hx - 2, hy - 14, 4, 12, fill="#efe4c8", stroke=dark, stroke_width=1)
            d.path(f"M{hx},{hy - 15} q-3,-5 0,-8 q3,3 0,8 Z", fill="#fff4d0")
    # Grain, silvering at the edges, a corner worn away.
    grain = " ".join(f"M{(i * 37) % 240},{(i * 53) % 190} l1.5,0.5" for i in range(160))
    d.path(grain, stroke=dark, stroke_width=1.5, opacity=0.25)
    d.rect(0, 0, 240, 190, fill=d.m("m-vignette"))
    d.path("M240,160 L210,190 H240 Z", fill="#efe4c8", opacity=0.6)
    d.rect(0, 0, 240, 190, fill="#ffffff", opacity=0.05)
    save(d, "photo", 2)


# ----------------------------------------------------------------------------------------------
# Stop C

SKIN = [(0, "#e8c8a0"), (0.5, "#c89a70"), (1, "#8a6040")]  # a wooden mannequin hand, limewood


def hand_model_base():
    d = Doc(500, 500)
    d.shadow(250, 492, 200, 12, 0.55)
    d.path("M60,470 H440 L420,430 H80 Z", fill=d.m("m-walnut"), **ink())
    d.rect(50, 470, 400, 26, fill=d.m("m-walnut"), **ink(4))
    d.rect(90, 436, 320, 6, fill="#c08a55", opacity=0.5)
    d.rect(232, 330, 36, 104, fill=d.m("m-brass"), **ink(4))
    d.ellipse(250, 432, 60, 12, fill=d.m("m-brass"), **ink(4))
    save(d, "hand_model_base")


# Finger geometry in the 300 x 400 hand box (the placeholder's and the hand's frame): knuckle
# points on the palm's top edge, lengths of the two segments, and the side they bend to.
FINGERS = [("thumb", (104, 268), (62, 52), 230), ("index", (110, 170), (70, 56), 270),
           ("middle", (148, 162), (78, 62), 270), ("ring", (184, 168), (72, 56), 270),
           ("little", (214, 182), (56, 44), 270)]


def draw_finger(d, name, pose, ring=False):
    """One finger of the wooden model seen front-on: pose 0 straight up … 3 folded into the palm.
    Three carved segments on ball joints; a finger folding towards the viewer shortens, and from
    pose 2 on its tip shows turned down over the knuckle."""
    for fname, base, lens, ang in FINGERS:
        if fname != name:
            continue
        x, y = base
        w = 30 if fname != "little" else 24
        length = sum(lens) * [1.0, 0.72, 0.42, 0.14][pose]
        if fname == "thumb":
            a = math.radians([230, 245, 275, 320][pose])
            length = sum(lens) * [1.0, 0.85, 0.6, 0.7][pose]
        else:
            a = math.radians(ang)
        ux, uy = math.cos(a), math.sin(a)
        tx, ty = x + length * ux, y + length * uy
        segs = 3 if (fname != "thumb" and pose < 2) else 2
        pts = [(x + (tx - x) * i / segs, y + (ty - y) * i / segs) for i in range(segs + 1)]
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            gx, gy = ux * 3, uy * 3
            d.line(x1 + gx, y1 + gy, x2 - gx, y2 - gy, stroke=INK, stroke_width=w + 10, stroke_linecap="round")
            # A solid stroke: a gradient over a vertical line's empty bounding box would paint nothing.
            d.line(x1 + gx, y1 + gy, x2 - gx, y2 - gy, stroke="#d4b07a", stroke_width=w, stroke_linecap="round")
            d.line(x1 + gx - 7, y1 + gy, x2 - gx - 7, y2 - gy, stroke="#fff0d0", stroke_width=4,
                   stroke_linecap="round", stroke_opacity=0.7)
            d.line(x1 + gx + 6, y1 + gy, x2 - gx + 6, y2 - gy, stroke="#8a6436", stroke_width=1.5,
                   stroke_linecap="round", stroke_opacity=0.6)
        for (jx, jy) in pts[1:-1]:
            d.circle(jx, jy, w * 0.36, fill="#b88a54", stroke=INK, stroke_width=3)
            d.circle(jx - 2, jy - 2, w * 0.12, fill="#f0d8a8", opacity=0.8)
        if fname != "thumb" and pose >= 2:
            # The folded tip lies over the knuckle, seen end-on.
            d.ellipse(tx, ty + w * 0.55, w * 0.5, w * 0.42, fill="#c49a62", stroke=INK, stroke_width=4)
            d.ellipse(tx - 3, ty + w * 0.45, w * 0.22, w * 0.14, fill="#f0d8a8", opacity=0.7)
        if ring:
            rx, ry = x + (tx - x) * 0.3, y + (ty - y) * 0.3
            d.ellipse(rx, ry, w * 0.66, 10, fill=d.m("m-brass"), stroke=INK, stroke_width=3)
            d.ellipse(rx - 5, ry - 3, 6, 3, fill="#ffffff", opacity=0.8)


def palm(d):
    wood = d.lin([(0, "#f0d8a8"), (0.45, "#d4b07a"), (1, "#8a6436")], 0, 0, 1, 1)
    d.path("M96,180 C92,160 230,150 232,184 L236,300 C236,340 200,360 160,360 C110,360 90,330 92,300 Z",
           fill=wood, **ink(5))
    # Carved grain and the palm's creases.
    d.path("M112,200 C120,260 118,320 130,350 M150,190 C156,250 152,310 160,355 M196,190 C204,250 200,310 206,346",
           stroke="#8a6436", stroke_width=1.5, stroke_opacity=0.5, fill="none")
    d.path("M120,280 Q160,300 210,270 M130,230 Q170,245 215,225", stroke="#6a4a26", stroke_width=3, fill="none",
           stroke_opacity=0.6)
    d.path("M100,190 C98,240 98,290 104,320", stroke="#fff0d0", stroke_width=5, fill="none", stroke_opacity=0.5)
    d.rect(134, 352, 52, 48, fill=d.lin([(0, "#d4b07a"), (1, "#6a4a26")], 0, 0, 1, 0), **ink(5))
    d.ellipse(160, 352, 30, 8, fill="#b88a54", stroke=INK, stroke_width=3)


def hand_pictures():
    d = Doc(300, 400)
    palm(d)
    for fname, *_ in FINGERS:
        draw_finger(d, fname, 1)
    save(d, "hand_rest")
    d = Doc(300, 400)
    palm(d)
    save(d, "hand_palm")
    for fname, *_ in FINGERS:
        for pose in range(4):
            d = Doc(300, 400)
            draw_finger(d, fname, pose)
            save(d, f"finger_{fname}_{pose}")
    d = Doc(300, 400)
    draw_finger(d, "middle", 0, ring=True)
    save(d, "finger_middle_ringed")
    d = Doc(300, 400)
    palm(d)
    for fname, pose in (("thumb", 3), ("index", 0), ("middle", 0), ("ring", 3), ("little", 3)):
        draw_finger(d, fname, pose, ring=fname == "middle")
    save(d, "hand_victory")
    d = Doc(500, 500)
    d.path("M70,430 V120 Q70,30 250,30 Q430,30 430,120 V430 Z", fill=d.m("m-glass"), stroke="#6f9c9a", stroke_width=6)
    d.path("M100,400 V130 Q100,70 200,56", stroke=d.m("m-glass-glint"), stroke_width=14, fill="none",
           stroke_linecap="round")
    d.rect(60, 420, 380, 16, fill=d.m("m-brass"), **ink(4))
    save(d, "hand_glass_case")


def vent_frame():
    d = Doc(500, 300)
    d.rect(20, 30, 476, 266, fill="#000000", opacity=0.4, filter=d.blur(12))
    d.rect(4, 4, 492, 292, rx=10, fill=d.lin("iron"), **ink())
    d.rect(50, 40, 400, 220, fill=d.lin([(0, "#050302"), (1, "#1a120c")]))
    for i in range(8):
        d.circle(22 + (i % 4) * 152, 22 + (i // 4) * 256, 7, fill=d.lin("steel"), stroke=INK, stroke_width=2)
    d.path("M10,290 V10 H490", stroke="#b8bcc8", stroke_width=3, fill="none", stroke_opacity=0.5)
    save(d, "vent_frame")


def vent_lid(screws=False):
    d = Doc(400, 220)
    d.rect(3, 3, 394, 214, rx=8, fill=d.m("m-brass"), **ink())
    for i in range(9):
        y = 34 + i * 18
        d.rect(40, y, 320, 10, rx=5, fill="#1a120a")
        d.line(40, y + 11, 360, y + 11, stroke="#f3d889", stroke_width=2, stroke_opacity=0.6)
    for sx, sy in ((22, 22), (378, 22), (22, 198), (378, 198)):
        d.circle(sx, sy, 14, fill="#2a1a0a")
        if screws:
            screw_head(d, sx, sy, 14)
    save(d, "vent_lid_screwed" if screws else "vent_lid")


def screw_head(d, cx, cy, r):
    d.circle(cx, cy, r, fill=d.lin("steel"), stroke=INK, stroke_width=max(2, r * 0.18))
    d.line(cx - r * 0.65, cy - r * 0.3, cx + r * 0.65, cy + r * 0.3, stroke=INK, stroke_width=max(2, r * 0.22),
           stroke_linecap="round")
    d.circle(cx - r * 0.35, cy - r * 0.4, r * 0.18, fill="#ffffff", opacity=0.8)


def vent_pieces():
    d = Doc(40, 40)
    screw_head(d, 20, 20, 16)
    save(d, "screw")
    d = Doc(60, 220)
    # The screwdriver held in a screw: tip at the bottom centre.
    d.rect(27, 80, 6, 130, fill=d.lin("steel", 0, 0, 1, 0), **ink(2))
    d.path("M14,10 Q30,-4 46,10 V80 Q30,90 14,80 Z", fill=d.lin([(0, "#e04a3a"), (1, "#8a1a10")], 0, 0, 1, 0), **ink(4))
    for y in (24, 44, 64):
        d.line(18, y, 42, y, stroke="#400a04", stroke_width=2.5)
    save(d, "screw_driver")
    d = Doc(400, 220)
    d.rect(0, 0, 400, 220, fill=d.lin([(0, "#0a0604"), (1, "#241810")]))
    d.path("M0,0 L80,50 H320 L400,0 M0,220 L80,170 H320 L400,220 M80,50 V170 M320,50 V170", stroke="#3a2a1a",
           stroke_width=4, fill="none")
    d.rect(80, 50, 240, 120, fill="#000000", opacity=0.6)
    save(d, "vent_open")


def glass_tube():
    d = Doc(500, 150)
    d.rect(40, 92, 440, 30, fill="#000000", opacity=0.35, filter=d.blur(10))
    d.rect(30, 40, 440, 70, rx=35, fill=d.m("m-glass"), stroke="#6f9c9a", stroke_width=5)
    d.circle(260, 75, 28, fill=d.rad([(0, "#ffffff"), (0.3, "#c8ccd4"), (0.8, "#5a6068"), (1, "#2a2e34")], 0.35, 0.3, 0.7),
             **ink(4))
    d.rect(30, 40, 440, 70, rx=35, fill=d.lin([(0, "#ffffff50"), (0.25, "#ffffff00"), (0.8, "#00000000"), (1, "#00000030")]))
    d.path("M60,52 H440", stroke=d.m("m-glass-glint"), stroke_width=8, stroke_linecap="round")
    d.rect(440, 30, 50, 90, rx=10, fill=d.m("m-brass"), **ink(4))
    save(d, "glass_tube")
    d = Doc(80, 120)
    d.rect(6, 6, 68, 108, rx=12, fill=d.m("m-brass"), **ink(5))
    for y in (30, 60, 90):
        d.line(10, y, 70, y, stroke="#5c3e12", stroke_width=3)
    d.glint(24, 20, 10, 5, 0.7)
    save(d, "glass_tube_cap")
    d = Doc(60, 110)
    d.path("M8,4 H24 V66 Q24,78 30,78 Q36,78 36,66 V4 H52 V70 Q52,106 30,106 Q8,106 8,70 Z",
           fill=d.lin([(0, "#e04040"), (1, "#8a1010")], 0, 0, 1, 0), **ink(4))
    d.rect(8, 4, 16, 20, fill=d.m("m-brass") if False else d.lin("steel"), **ink(3))
    d.rect(36, 4, 16, 20, fill=d.lin("steel"), **ink(3))
    save(d, "magnet")


# ----------------------------------------------------------------------------------------------
# Stop D

BOOK_COLOURS = ["#6e2328", "#2e4a6a", "#3e5a2e", "#5a3a6a", "#8a5a22", "#2a3a3a", "#7a3a1a", "#4a4a6a",
                "#5a2a3a", "#3a5a5a", "#6a5a2a", "#2a2a4a", "#4a2a1a"]


def book(d, x, y, w, h, colour, numeral=None, band=True):
    d.rect(x, y, w, h, rx=3, fill=colour, **ink(3))
    d.rect(x, y, w, h, rx=3, fill=d.lin([(0, "#ffffff30"), (0.35, "#ffffff00"), (1, "#00000060")], 0, 0, 1, 0))
    if band:
        d.rect(x + 1, y + h * 0.08, w - 2, 6, fill=d.m("m-brass"))
        d.rect(x + 1, y + h * 0.88, w - 2, 6, fill=d.m("m-brass"))
    if numeral:
        roman = k.roman_strokes(numeral)
        cells = sum(0.6 if c == "I" else 1.1 for c in roman)
        cw = min((w - 8) / cells, 12)
        p, tw = k.numeral_path(roman, x + (w - cells * cw) / 2, y + h * 0.2, cw, h * 0.14)
        d.rect(x + 3, y + h * 0.17, w - 6, h * 0.2, fill="#1a120a", opacity=0.5)
        d.path(p, stroke="#f3d889", stroke_width=max(2, cw * 0.25), fill="none", stroke_linecap="round")


def bookshelf():
    """1000 x 2000 (world y −1000 … 1000): crown at 800 … 860 (the pot stands on it), a curio
    compartment, the books' compartment around y 500, two shelves of books, the bottom compartment
    around y −600 (the coffer and the mouse), and the plinth."""
    d = Doc(1000, 2000)

    def sy(wy):
        return 1000 - wy

    d.rect(20, sy(860), 960, 2000 - sy(860), fill=d.m("m-walnut"), **ink(8))
    d.rect(20, sy(860), 960, 2000 - sy(860), fill=d.m("m-walnut-grain"))
    d.path(f"M0,{sy(860)} H1000 L980,{sy(800)} H20 Z", fill=d.lin("wood_light"), **ink(6))
    d.path(f"M0,{sy(860)} H1000", stroke="#f0c890", stroke_width=3, stroke_opacity=0.6)
    compartments = [(780, 660), (650, 350), (330, 30), (10, -390), (-410, -790)]
    for top, bottom in compartments:
        d.rect(60, sy(top), 880, sy(bottom) - sy(top), fill=d.lin([(0, "#0e0804"), (0.3, "#22160c"), (1, "#2e1e10")]))
        d.rect(60, sy(top), 880, 24, fill="#000000", opacity=0.5, filter=d.blur(8))
        d.rect(40, sy(bottom), 920, 22, fill=d.lin("wood_light"), **ink(3, 0.8))
    # Under the coffer two books lying flat, under the mouse a crate with crumbs.
    book(d, 150, 1750, 300, 40, "#3a3e5a", band=False)
    book(d, 170, 1712, 260, 38, "#6a3a22", band=False)
    d.rect(620, 1697, 200, 93, fill=d.m("m-oak"), **ink(4))
    d.rect(620, 1697, 200, 93, fill=d.m("m-walnut-grain"))
    d.path("M620,1740 H820", stroke=INK, stroke_width=3, stroke_opacity=0.6)
    d.rect(40, sy(-810), 920, 2000 - sy(-810) - 6, fill=d.m("m-walnut"), **ink(6))
    d.rect(80, sy(-840), 840, 120, rx=4, fill=d.lin("wood", 0, 1, 0, 0), **ink(3, 0.7))
    # Curio compartment: jars, a small skull, a brass globe.
    d.path(f"M100,{sy(660)} V{sy(740)} Q100,{sy(760)} 130,{sy(760)} H170 Q200,{sy(760)} 200,{sy(740)} V{sy(660)} Z",
           fill=d.m("m-glass"), stroke="#6f9c9a", stroke_width=4)
    d.rect(105, sy(720), 90, 60, fill="#8a9a4a", opacity=0.6)
    d.rect(110, sy(775), 80, 16, fill=d.m("m-brass"), **ink(3))
    d.ellipse(330, sy(700), 60, 50, fill="#e6dcc4", **ink(4))
    d.ellipse(310, sy(705), 12, 14, fill="#2a1a10")
    d.ellipse(350, sy(705), 12, 14, fill="#2a1a10")
    d.rect(305, sy(668), 50, 12, fill="#e6dcc4", **ink(3))
    d.circle(760, sy(715), 50, fill=d.rad([(0, "#f3d889"), (0.6, "#a87c2c"), (1, "#5c3e12")], 0.35, 0.35, 0.7), **ink(4))
    d.ellipse(760, sy(715), 50, 16, fill="none", stroke="#5c3e12", stroke_width=3)
    d.path(f"M730,{sy(660)} H790 L775,{sy(668)} H745 Z", fill=d.m("m-walnut"), **ink(3))
    # Ordinary books on the two middle shelves, leaning a little.
    for row, (top, bottom) in enumerate([(330, 30), (10, -390)]):
        x = 70
        i = 0
        while x < 900:
            w = 34 + (i * 17 + row * 7) % 30
            h = (top - bottom) * (0.7 + ((i * 13 + row * 5) % 25) / 100)
            if row == 1 and 520 < x < 700:
                x += 30
                i += 1
                continue
            book(d, x, sy(bottom) - h, w, h, BOOK_COLOURS[(i + row * 5) % 13], band=i % 3 != 1)
            x += w + 3
            i += 1
        if row == 1:
            # A couple of books lying flat.
            book(d, 560, sy(bottom) - 40, 150, 40, "#3a3e5a", band=False)
            book(d, 575, sy(bottom) - 76, 130, 36, "#6a3a22", band=False)
    # The books' compartment: a darker back, empty (the books are their own pictures).
    d.rect(60, sy(650), 880, 300, fill="#000000", opacity=0.15)
    # Bottom compartment back lit a little from the left.
    d.rect(60, sy(-410), 880, 380, fill=d.lin([(0, "#ffd9a010"), (1, "#00000000")], 0, 0, 1, 0))
    # Side pilasters and lit edge.
    for x in (20, 940):
        d.rect(x, sy(800), 40, sy(-810) - sy(800), fill=d.lin("wood", 0, 0, 1, 0), **ink(4))
    d.path(f"M24,{sy(-990)} V{sy(800)}", stroke="#c08a55", stroke_width=3, stroke_opacity=0.7)
    save(d, "bookshelf")


def books_pictures():
    # One book per spine I … XIII (book j shows j + 1), for the book game.
    for j in range(13):
        d = Doc(44, 220)
        book(d, 2, 2, 40, 216, BOOK_COLOURS[j], numeral=j + 1)
        save(d, f"book_{j}")
    # The placeholder picture: the thirteen books in their start order, squeezed into 420 x 220.
    d = Doc(420, 220)
    start = [7, 2, 11, 0, 9, 4, 12, 1, 5, 10, 3, 8, 6]
    for slot, b in enumerate(start):
        book(d, 2 + slot * 32, 4, 30, 212, BOOK_COLOURS[b], numeral=b + 1)
    save(d, "books_start")
    d = Doc(200, 200)
    d.rect(0, 0, 200, 200, fill=d.lin([(0, "#050302"), (1, "#1a100a")]), **ink(4))
    d.rect(0, 0, 200, 30, fill="#000000", opacity=0.6, filter=d.blur(8))
    save(d, "hollow")
    d = Doc(200, 200)
    d.rect(0, 0, 200, 200, fill=d.m("m-walnut"), **ink(4))
    d.rect(0, 0, 200, 200, fill=d.m("m-walnut-grain"))
    d.rect(20, 20, 160, 160, fill=d.lin("wood", 0, 1, 0, 0), **ink(3, 0.7))
    save(d, "panel_slide")


def bookshelf_pot():
    d = Doc(300, 200)
    d.shadow(150, 194, 110, 8, 0.55)
    d.path("M60,40 Q60,26 80,26 H220 Q240,26 240,40 L225,70 H75 Z", fill=d.lin("terracotta"), **ink())
    d.path("M78,70 H222 L200,190 H100 Z", fill=d.lin("terracotta", 0, 0, 1, 0), **ink())
    d.path("M95,90 C100,130 105,160 112,186", stroke="#f0b080", stroke_width=3, stroke_opacity=0.5, fill="none")
    d.path("M150,30 C146,10 160,0 170,6 M150,30 C154,14 140,4 132,10", stroke="#6a5a3a", stroke_width=4, fill="none")
    save(d, "bookshelf_pot")
    d = Doc(240, 150)
    # Dry cracked earth in the pot's mouth, with the rim's front lip (this box is the pot's
    # x 30..270, y 25..175).
    d.path("M30,15 Q30,1 50,1 H190 Q210,1 210,15 L195,45 H45 Z", fill=d.lin("terracotta"), **ink())
    d.ellipse(120, 10, 88, 8, fill="#8a7050")
    d.path("M60,10 L90,6 L110,12 M140,7 L165,13 L180,8", stroke="#4a3a22", stroke_width=2.5, fill="none")
    save(d, "bookshelf_earth")


def coffer_small():
    d = Doc(260, 220)
    d.shadow(134, 214, 120, 8, 0.6)
    d.rect(10, 40, 240, 170, rx=8, fill=d.lin("iron"), **ink())
    d.path("M10,60 Q130,0 250,60 V80 H10 Z", fill=d.lin("iron"), **ink())
    d.rect(10, 80, 240, 16, fill=d.m("m-brass"), **ink(3))
    d.rect(70, 110, 120, 60, rx=6, fill="#1a1a1e", **ink(3))
    for i in range(4):
        d.rect(78 + i * 28, 120, 22, 40, rx=3, fill=d.m("m-paper"))
    for x in (20, 230):
        d.rect(x, 40, 10, 170, fill=d.m("m-brass"))
    d.glint(60, 58, 30, 6, 0.4)
    save(d, "coffer_small")


def mouse(d, eat=0):
    """A little grey mouse nibbling crumbs (120 x 70 box); eat 0 head up, 1 head down."""
    d.shadow(60, 66, 44, 4, 0.5)
    d.path("M18,50 C-4,52 -2,30 10,34", stroke="#b08a8a", stroke_width=4, fill="none", stroke_linecap="round")
    d.path("M16,54 C14,30 40,18 66,24 C84,28 92,42 90,54 Z", fill=d.lin([(0, "#b8b8c0"), (1, "#6a6a74")]), **ink(4))
    hy = 36 if eat == 0 else 46
    d.path(f"M80,{hy + 16} C78,{hy} 96,{hy - 8} 112,{hy + 8} L116,{hy + 14} C104,{hy + 20} 90,{hy + 20} 80,{hy + 16} Z",
           fill="#9a9aa4", **ink(4))
    d.circle(88, hy - 2, 9, fill="#d8a8a8", stroke=INK, stroke_width=3)
    d.circle(102, hy + 6, 3, fill=INK)
    d.circle(116, hy + 14, 3, fill="#d87a7a")
    for cx in (96, 104, 110):
        d.circle(cx + (eat * 4), 62, 3, fill="#d8b070", stroke=INK, stroke_width=1.5)


def mice():
    for i, name in ((0, "mouse"), (0, "mouse_eat_0"), (1, "mouse_eat_1")):
        d = Doc(120, 70)
        mouse(d, i)
        save(d, name)


def sofa():
    """1300 x 860 (the picture hangs 130 below the sofa's centre so that its feet reach the floor;
    the top 600 are the sofa's clickable box): an oxblood chesterfield, buttoned back, walnut
    frame; the stitch marks of the seam are their own picture at (417, 153)."""
    d = Doc(1300, 860)
    leather = d.lin([(0, "#a84a44"), (0.5, "#6e2328"), (1, "#3e1014")])
    d.shadow(660, 850, 640, 14, 0.6)
    d.path("M80,60 Q650,-10 1220,60 V380 H80 Z", fill=leather, **ink(8))
    for r in range(3):
        for c in range(12):
            x = 160 + c * 90 + (45 if r % 2 else 0)
            y = 110 + r * 80
            if x > 1160:
                continue
            d.circle(x, y, 7, fill="#2a0a0c")
            d.path(f"M{x - 45},{y - 40} L{x},{y} L{x + 45},{y - 40} M{x - 45},{y + 40} L{x},{y} L{x + 45},{y + 40}",
                   stroke="#2a0a0c", stroke_width=2.5, stroke_opacity=0.5, fill="none")
    d.path("M90,70 Q650,0 1210,70", stroke="#e08a80", stroke_width=4, stroke_opacity=0.6, fill="none")
    # Seat cushions.
    for x in (150, 483, 816):
        d.path(f"M{x},360 Q{x + 167},340 {x + 333},360 V450 Q{x + 167},470 {x},450 Z", fill=leather, **ink(6))
        d.path(f"M{x + 10},362 Q{x + 167},344 {x + 323},362", stroke="#e08a80", stroke_width=3, stroke_opacity=0.5,
               fill="none")
    # Rolled arms down to the frame.
    for x, flip in ((0, 1), (1300, -1)):
        d.path(f"M{x},120 Q{x + flip * 150},80 {x + flip * 170},160 V720 H{x + flip * 10} Z", fill=leather, **ink(8))
        d.ellipse(x + flip * 85, 140, 78, 60, fill=d.rad([(0, "#c05a50"), (0.7, "#6e2328"), (1, "#3e1014")], 0.4, 0.35,
                                                           0.7), **ink(6))
        d.ellipse(x + flip * 85, 140, 30, 24, fill="none", stroke="#2a0a0c", stroke_width=3, stroke_opacity=0.6)
        for y in range(260, 700, 110):
            d.circle(x + flip * 85, y, 6, fill="#2a0a0c")
    d.rect(150, 450, 1000, 270, fill=leather, **ink(6))
    d.rect(150, 450, 1000, 270, fill=d.lin([(0, "#00000040"), (1, "#00000070")]))
    for x in range(30, 1300, 40):
        d.circle(x, 458, 5, fill=d.m("m-brass-boss"))
    d.rect(0, 720, 1300, 50, rx=6, fill=d.m("m-walnut"), **ink(6))
    d.rect(0, 720, 1300, 50, rx=6, fill=d.m("m-walnut-grain"))
    for fx in (60, 640, 1240):
        d.path(f"M{fx - 26},770 H{fx + 26} L{fx + 14},846 H{fx - 14} Z", fill=d.m("m-walnut"), **ink(5))
        d.ellipse(fx, 848, 18, 7, fill=d.m("m-brass"), stroke=INK, stroke_width=2)
    # The seam (left of centre on the back) where the stitch marks picture lies.
    d.path("M330,60 Q420,150 500,250", stroke="#2a0a0c", stroke_width=3, stroke_opacity=0.4, fill="none")
    save(d, "sofa")


def stitch_marks():
    d = Doc(200, 120)
    d.path("M14,64 Q100,40 186,62 Q100,82 14,64 Z", fill="#2a0a0c", opacity=0.9, **ink(3))
    d.path("M30,60 Q100,46 170,58", stroke="#efe3c6", stroke_width=2, fill="none", opacity=0.35)
    stitches = " ".join(f"M{x},{46 + abs(x - 100) * 0.06} L{x + 10},{82 - abs(x - 100) * 0.06}" for x in range(20, 180, 18))
    d.path(stitches, stroke="#d8c8a4", stroke_width=4, stroke_linecap="round")
    stitches = " ".join(f"M{x + 10},{46 + abs(x - 100) * 0.06} L{x},{82 - abs(x - 100) * 0.06}" for x in range(20, 180, 18))
    d.path(stitches, stroke="#d8c8a4", stroke_width=4, stroke_linecap="round", opacity=0.8)
    # Seen at scale 6 in "Sofa Stitch marks": drawn four times larger, shown at a quarter.
    save(d, "stitch_marks", 4)


def notes():
    d = Doc(120, 70)
    d.path("M10,20 L104,8 L112,56 L18,64 Z", fill=d.m("m-paper"), **ink(3))
    d.path("M26,30 L96,22 M28,42 L90,35", stroke="#3a2e22", stroke_width=2, stroke_opacity=0.5)
    save(d, "note", 4)
    d = Doc(1000, 360)
    d.shadow(510, 340, 470, 14, 0.5)
    d.path("M20,30 L980,10 L990,320 L10,340 Z", fill=d.m("m-paper"), **ink(6))
    d.rect(0, 0, 1000, 360, fill=d.m("m-paper-fibre"))
    d.path("M60,80 L940,62 M60,300 L940,282", stroke="#a08b66", stroke_width=2, stroke_opacity=0.5)
    for x in range(40, 1000, 80):
        d.path(f"M{x},26 l10,-12 M{x + 20},334 l10,12", stroke="#d8c8a4", stroke_width=4)
    save(d, "note_large")


# ----------------------------------------------------------------------------------------------
# The coffer close-up (its own screen)


def coffer_screen():
    d = Doc(3840, 2160)
    d.rect(0, 0, 3840, 2160, fill=d.lin([(0, "#2a1c12"), (1, "#120a06")]))
    d.rect(0, 0, 3840, 2160, fill=d.m("m-walnut-grain"), opacity=0.6)
    d.rect(0, 1500, 3840, 660, fill=d.lin([(0, "#3a2616"), (1, "#1a0e06")]))
    d.rect(0, 1500, 3840, 30, fill="#000000", opacity=0.5, filter=d.blur(12))
    d.circle(1400, 500, 1300, fill=d.m("m-lamplight"))
    d.rect(0, 0, 3840, 2160, fill=d.m("m-vignette"))
    save(d, "coffer_backdrop")
    for state in ("closed", "open"):
        d = Doc(900, 700)
        d.rect(40, 80, 880, 630, fill="#000000", opacity=0.5, filter=d.blur(20))
        d.rect(20, 60, 860, 620, rx=18, fill=d.lin("iron"), **ink(8))
        d.rect(20, 60, 860, 620, rx=18, fill=d.lin([(0, "#ffffff20"), (0.3, "#ffffff00")], 0, 0, 1, 1))
        for x in (60, 840):
            d.rect(x - 20, 60, 40, 620, fill=d.m("m-brass"), **ink(4))
            for y in range(100, 680, 90):
                d.circle(x, y, 9, fill=d.m("m-brass-boss"), stroke=INK, stroke_width=2)
        if state == "closed":
            d.rect(150, 230, 600, 240, rx=16, fill="#16161a", **ink(6))
            for i in range(4):
                x = 190 + i * 140
                d.rect(x, 260, 100, 180, rx=10, fill=d.lin([(0, "#5a5a60"), (0.2, "#1a1a1e"), (0.8, "#1a1a1e"),
                                                            (1, "#5a5a60")]), **ink(3))
            d.rect(120, 500, 660, 40, rx=8, fill=d.m("m-brass"), **ink(4))
            d.circle(450, 600, 42, fill=d.m("m-brass-boss"), **ink(5))
            d.rect(444, 570, 12, 40, fill="#1a120a")
        else:
            d.rect(100, 120, 700, 520, rx=10, fill=d.lin([(0, "#050302"), (1, "#2a1c12")]), **ink(6))
            d.rect(100, 120, 700, 40, fill="#000000", opacity=0.6, filter=d.blur(10))
            d.path("M100,120 L40,10 H860 L800,120 Z", fill=d.lin("iron", 0, 1, 0, 0), **ink(6))
        save(d, f"coffer_{state}")
    # Dial digits: one tile per digit (100 x 180), the arrows above and below each dial.
    for n in range(10):
        d = Doc(100, 180)
        d.rect(0, 0, 100, 180, rx=10, fill=d.lin([(0, "#8a8478"), (0.15, "#e9dcc0"), (0.85, "#e9dcc0"),
                                                  (1, "#8a8478")]))
        d.path(k.digit_path(str(n), 22, 40, 56, 100), stroke="#1f1610", stroke_width=12, fill="none",
               stroke_linecap="round", stroke_linejoin="round")
        save(d, f"coffer_digit_{n}")
    for direction in ("up", "down"):
        d = Doc(100, 70)
        pts = [(50, 8), (94, 62), (6, 62)] if direction == "up" else [(50, 62), (94, 8), (6, 8)]
        d.poly(pts, fill=d.m("m-brass"), **ink(5))
        save(d, f"coffer_arrow_{direction}")


def ceiling():
    """The ceiling above the bookshelf (1600 x 400, world x 13500 … 15100, y 1080 … 1480): seen only
    in the "Bookshelf Pot" view, which looks above the cornice."""
    d = Doc(1600, 400)
    d.rect(0, 0, 1600, 400, fill=d.lin([(0, "#0a0806"), (1, "#1a1410")]))
    d.path("M700,0 h160 v400 h-160 Z", fill="#2a1e14", opacity=0.8)
    d.rect(0, 360, 1600, 40, fill=d.lin([(0, "#1a1410"), (1, "#3a2e22")]))
    save(d, "ceiling")


def main():
    ceiling()
    square_frame()
    etching()
    primrose_pot()
    primrose_soil()
    dug_soil()
    window()
    pigeons()
    writing_desk()
    journal()
    fishbowl()
    fish_pictures()
    book_stand()
    page(300, 260, "page", 48)
    page(1000, 620, "page_large", 150)
    photo_frame()
    photo()
    hand_model_base()
    hand_pictures()
    vent_frame()
    vent_lid(False)
    vent_lid(True)
    vent_pieces()
    glass_tube()
    bookshelf()
    books_pictures()
    bookshelf_pot()
    coffer_small()
    mice()
    sofa()
    stitch_marks()
    notes()
    coffer_screen()
