"""Small helpers shared by the art generators: an SVG document whose viewBox is in world units,
the shared materials (wood, brass, steel, glass, paper, stone) as gradients, and soft shadows.

Coordinates inside a document are SVG's (x right, y down, origin top left). A generator that
places things by world position (y up) converts with `Doc.wy`.
"""

import os
import re

# Shared materials. Each is a list of (offset, colour) stops for a linear gradient running
# top to bottom (light from above), so a piece of furniture reads lit from the ceiling lamps.
MATERIALS = {
    "wood": [(0, "#8a5a34"), (0.45, "#6b4226"), (1, "#3e2415")],
    "wood_dark": [(0, "#4e3320"), (0.5, "#3a2416"), (1, "#22150c")],
    "wood_light": [(0, "#a87a4c"), (0.5, "#8a5e36"), (1, "#603e22")],
    "brass": [(0, "#f3d889"), (0.22, "#d9b255"), (0.5, "#a87c2c"), (0.78, "#c89b3c"), (1, "#5c3e12")],
    "copper": [(0, "#f6c2a0"), (0.3, "#c97a4a"), (0.7, "#8e4a26"), (1, "#5a2a12")],
    "steel": [(0, "#f4f6f8"), (0.35, "#b8c0c8"), (0.7, "#7a848e"), (1, "#4a525a")],
    "iron": [(0, "#7a7e84"), (0.5, "#4a4e54"), (1, "#26282c")],
    "glass": [(0, "#ffffff"), (0.2, "#d8eef4"), (1, "#8cb4c4")],
    "paper": [(0, "#f6eedb"), (0.7, "#e9dcbd"), (1, "#d2bf97")],
    "stone": [(0, "#b3afa5"), (0.55, "#8d8a82"), (1, "#5b5852")],
    "cloth_red": [(0, "#a84a52"), (0.5, "#7a2e38"), (1, "#4a1820")],
    "terracotta": [(0, "#d08a5c"), (0.5, "#aa6238"), (1, "#6e3a1e")],
    "soil": [(0, "#5a3e28"), (1, "#2e1e12")],
    "leaf": [(0, "#8ab060"), (0.5, "#5a8038"), (1, "#2e4a1a")],
    "gold": [(0, "#fff6c0"), (0.3, "#f0c848"), (0.7, "#b8861a"), (1, "#7a520a")],
    "silver": [(0, "#ffffff"), (0.3, "#dfe4ea"), (0.7, "#9aa4b0"), (1, "#5e6672")],
}


_COMMON = None


def common_defs():
    """The shared paints and filters of content/art/common/materials.svg, by id."""
    global _COMMON
    if _COMMON is None:
        here = os.path.dirname(os.path.abspath(__file__))
        src = open(os.path.join(here, "..", "..", "content", "art", "common", "materials.svg"), encoding="utf-8").read()
        defs = src[src.index("<defs>") + 6:src.index("</defs>")]
        defs = re.sub(r"<!--.*?-->", "", defs, flags=re.S)
        _COMMON = {}
        for m in re.finditer(r'<(linearGradient|radialGradient|pattern|filter)\b[^>]*\bid="([^"]+)".*?</\1>', defs, re.S):
            _COMMON[m.group(2)] = re.sub(r"\s+", " ", m.group(0))
    return _COMMON


INK = "#1f1610"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)


class Doc:
    """One SVG file. `w`, `h` are world units; the viewBox equals them."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = set()
        self._n = 0

    def uid(self, base):
        self._n += 1
        return f"{base}{self._n}"

    def define(self, key, text):
        if key not in self._ids:
            self._ids.add(key)
            self.defs.append(text)
        return key

    # --- paint servers -------------------------------------------------------------------
    def m(self, ident):
        """A shared material from materials.svg (copied into this file with its id)."""
        self.define(ident, common_defs()[ident])
        return f"url(#{ident})"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, key=None):
        """A linear gradient over the object's bounding box (default top to bottom)."""
        if isinstance(stops, str):
            key = key or f"m-{stops}-{x1}{y1}{x2}{y2}".replace(".", "_")
            stops = MATERIALS[stops]
        key = key or self.uid("g")
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' if len(c) <= 7 else
                    f'<stop offset="{o}" stop-color="{c[:7]}" stop-opacity="{int(c[7:9], 16) / 255:.3f}"/>'
                    for o, c in stops)
        self.define(key, f'<linearGradient id="{key}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{key})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, key=None, user=False):
        if isinstance(stops, str):
            key = key or f"r-{stops}-{cx}{cy}{r}".replace(".", "_")
            stops = MATERIALS[stops]
        key = key or self.uid("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' if len(c) <= 7 else
                    f'<stop offset="{o}" stop-color="{c[:7]}" stop-opacity="{int(c[7:9], 16) / 255:.3f}"/>'
                    for o, c in stops)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.define(key, f'<radialGradient id="{key}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" '
                         f'fx="{fmt(fx)}" fy="{fmt(fy)}"{units}>{s}</radialGradient>')
        return f"url(#{key})"

    def blur(self, sd):
        key = f"blur{fmt(sd)}".replace(".", "_")
        self.define(key, f'<filter id="{key}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{fmt(sd)}"/></filter>')
        return f"url(#{key})"

    # --- shapes ------------------------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def attrs(self, kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            out.append(f'{k}="{fmt(v)}"')
        return " ".join(out)

    def rect(self, x, y, w, h, **kw):
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" {self.attrs(kw)}/>')

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {self.attrs(kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {self.attrs(kw)}/>')

    def path(self, d, **kw):
        self.add(f'<path d="{d}" {self.attrs(kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.add(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" {self.attrs(kw)}/>')

    def poly(self, pts, **kw):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.add(f'<polygon points="{p}" {self.attrs(kw)}/>')

    def polyline(self, pts, **kw):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.add(f'<polyline points="{p}" {self.attrs(kw)}/>')

    def group(self, transform=None, **kw):
        t = f' transform="{transform}"' if transform else ""
        self.add(f"<g{t} {self.attrs(kw)}>")

    def end(self):
        self.add("</g>")

    # --- composite pieces ----------------------------------------------------------------
    def shadow(self, cx, cy, rx, ry, opacity=0.45, sd=None):
        """A soft contact shadow (an ellipse blurred by a fraction of its size)."""
        sd = sd if sd is not None else max(2, min(rx, ry) * 0.35)
        self.ellipse(cx, cy, rx, ry, fill="#000000", opacity=opacity, filter=self.blur(sd))

    def panel(self, x, y, w, h, mat="wood", inset=None, bevel=None):
        """A framed wooden panel: raised frame, recessed field with a light top-left bevel."""
        inset = inset if inset is not None else min(w, h) * 0.12
        bevel = bevel if bevel is not None else max(2, inset * 0.25)
        body = self.m("m-walnut") if mat == "wood" else self.lin(mat)
        self.rect(x, y, w, h, fill=body)
        self.rect(x, y, w, h, fill=self.m("m-walnut-grain"))
        ix, iy, iw, ih = x + inset, y + inset, w - 2 * inset, h - 2 * inset
        self.rect(ix - bevel, iy - bevel, iw + 2 * bevel, ih + 2 * bevel, fill="#000000", opacity=0.35)
        self.rect(ix, iy, iw, ih, fill=self.lin(mat, 0, 1, 0, 0))
        self.rect(ix, iy, iw, ih, fill=self.m("m-walnut-grain"), opacity=0.7)
        self.path(f"M{fmt(ix)},{fmt(iy + ih)} V{fmt(iy)} H{fmt(ix + iw)}", fill="none", stroke="#ffe0b0",
                  stroke_opacity=0.25, stroke_width=bevel)

    def glint(self, x, y, w, h, opacity=0.5):
        self.ellipse(x, y, w, h, fill="#ffffff", opacity=opacity, filter=self.blur(max(1, min(w, h) * 0.4)))

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        w, h = fmt(self.w), fmt(self.h)
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{"".join(self.defs)}</defs>\n' + "\n".join(self.body) + "\n</svg>\n")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def roman_strokes(n):
    """Stroke paths (in a 1 x 1 box per glyph cell) for the Roman numeral of n, drawn as marks."""
    digits = [(10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]
    s = ""
    for v, r in digits:
        while n >= v:
            s += r
            n -= v
    return s


def numeral_path(text, x, y, cell_w, cell_h):
    """A path drawing Roman numeral glyphs (I, V, X) as strokes, left to right from (x, y) top left."""
    d = []
    cx = x
    for ch in text:
        if ch == "I":
            d.append(f"M{fmt(cx + cell_w * 0.5)},{fmt(y)} V{fmt(y + cell_h)}")
            cx += cell_w * 0.6
        elif ch == "V":
            d.append(f"M{fmt(cx)},{fmt(y)} L{fmt(cx + cell_w * 0.5)},{fmt(y + cell_h)} L{fmt(cx + cell_w)},{fmt(y)}")
            cx += cell_w * 1.1
        elif ch == "X":
            d.append(f"M{fmt(cx)},{fmt(y)} L{fmt(cx + cell_w)},{fmt(y + cell_h)} "
                     f"M{fmt(cx + cell_w)},{fmt(y)} L{fmt(cx)},{fmt(y + cell_h)}")
            cx += cell_w * 1.1
    return " ".join(d), cx - x


# Seven-segment-free digit glyphs as stroke paths in a 0..1 box (for dials and engraved codes).
DIGITS = {
    "0": "M0.5,0 C0.05,0 0.05,1 0.5,1 C0.95,1 0.95,0 0.5,0 Z",
    "1": "M0.3,0.2 L0.55,0 V1 M0.3,1 H0.8",
    "2": "M0.15,0.25 C0.2,-0.05 0.85,-0.05 0.85,0.3 C0.85,0.55 0.3,0.7 0.15,1 H0.88",
    "3": "M0.15,0.1 C0.4,-0.05 0.85,0 0.85,0.25 C0.85,0.45 0.6,0.48 0.42,0.48 C0.7,0.48 0.9,0.58 0.9,0.75 "
         "C0.9,1.05 0.35,1.05 0.12,0.9",
    "4": "M0.65,1 V0 L0.1,0.7 H0.92",
    "5": "M0.82,0 H0.22 L0.16,0.45 C0.4,0.35 0.88,0.4 0.88,0.7 C0.88,1.05 0.3,1.05 0.12,0.88",
    "6": "M0.78,0.08 C0.5,-0.05 0.12,0.15 0.12,0.6 C0.12,1.05 0.88,1.05 0.88,0.66 C0.88,0.3 0.3,0.32 0.14,0.6",
    "7": "M0.12,0 H0.88 L0.4,1",
    "8": "M0.5,0.48 C0.1,0.45 0.15,0 0.5,0 C0.85,0 0.9,0.45 0.5,0.48 C0.05,0.52 0.08,1 0.5,1 "
         "C0.92,1 0.95,0.52 0.5,0.48 Z",
    "9": "M0.86,0.4 C0.7,0.68 0.12,0.65 0.12,0.33 C0.12,-0.05 0.88,-0.05 0.88,0.35 C0.88,0.8 0.5,1 0.2,0.95",
}


def scale_path(d, x, y, w, h):
    """Maps a path written in a 0..1 box (commands M L C H V Z, absolute) into box (x, y, w, h)."""
    out = []
    for cmd, args in re.findall(r"([MLCHVZ])([^MLCHVZ]*)", d):
        nums = [float(v) for v in re.findall(r"-?\d*\.?\d+", args)]
        if cmd == "H":
            out.append("H" + " ".join(fmt(x + v * w) for v in nums))
        elif cmd == "V":
            out.append("V" + " ".join(fmt(y + v * h) for v in nums))
        elif cmd == "Z":
            out.append("Z")
        else:
            pts = [f"{fmt(x + nums[i] * w)},{fmt(y + nums[i + 1] * h)}" for i in range(0, len(nums), 2)]
            out.append(cmd + " ".join(pts))
    return " ".join(out)


def digit_path(ch, x, y, w, h):
    """The path of one digit glyph in box (x, y, w, h), to be stroked."""
    return scale_path(DIGITS[ch], x, y, w, h)
