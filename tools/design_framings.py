#!/usr/bin/env python3
"""Checks the zoom framings of the design against the art extents.

Reads the two tables of docs/design-framings.md (or of the file named as the only argument). For every
framing (point p, scale s, camera c) it checks that the rectangle the screen shows, p.x +- 1920/s and
p.y +- 1080/s in background units, lies inside the background's art, and that the authored background position equals c - s*p (within 0.5 units, the rounding
the table allows for thirds). Prints one line per framing that fails and a summary; exits 1 on any failure.
"""
import pathlib
import sys

from design_tables import table_rows

HALF_W, HALF_H = 1920.0, 1080.0
TOLERANCE = 0.5


def number(cell):
    return float(cell.replace("\u2212", "-"))


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    path = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "docs" / "design-framings.md"
    lines = path.read_text(encoding="utf-8").splitlines()
    extents = {}
    for cells in table_rows(lines, "## Art extents"):
        extents[cells[0]] = tuple(number(c) for c in cells[1:5])
    failures, count, tightest = [], 0, None
    for cells in table_rows(lines, "## Zoom framings"):
        area, art, c, view, obj, x, y, s, move_x, move_y = cells[:10]
        count += 1
        c, x, y, s = number(c), number(x), number(y), number(s)
        xmin, xmax, ymin, ymax = extents[art]
        margins = {
            "left": (x - HALF_W / s) - xmin,
            "right": xmax - (x + HALF_W / s),
            "bottom": (y - HALF_H / s) - ymin,
            "top": ymax - (y + HALF_H / s),
        }
        side, margin = min(margins.items(), key=lambda item: item[1])
        if tightest is None or margin < tightest[0]:
            tightest = (margin, f"{area} {view}")
        label = f"{area} {view} ({obj}) p=({x:g}, {y:g}) s={s:g}"
        if margin < -1e-6:
            failures.append(f"{label}: sees {-margin:g} units ({-margin * s:g} screen px) past the {side} edge")
        expect_x, expect_y = c - s * x, -s * y
        if abs(expect_x - number(move_x)) > TOLERANCE or abs(expect_y - number(move_y)) > TOLERANCE:
            failures.append(f"{label}: moves ({move_x}, {move_y}) but c - s*p = ({expect_x:g}, {expect_y:g})")
    for line in failures:
        print("FAIL", line)
    print(f"{count} framings checked, {len(failures)} problems; tightest margin {tightest[0]:g} units ({tightest[1]})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
