#!/usr/bin/env python3
"""Composes what the camera would show from a scene file's image looks, without the game, so a
drawing can be judged in place: python3 tools/art/preview.py SCENE.json CAMX CAMY OUT.png
[--zoom PX PY S] [--on PATH ...] [--off PATH ...]

Only sprites with an image look are drawn (in sorting order, then farther z first); objects are
taken as authored (active flags from the file) unless switched with --on/--off. With --zoom the
main hall background is scaled by S about background point (PX, PY), as a zoom view does.
"""

import json
import re
import subprocess
import sys

ROOT = "content/"


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def main():
    args = sys.argv[1:]
    scene, camx, camy, out = args[0], float(args[1]), float(args[2]), args[3]
    zoom = None
    on, off = set(), set()
    i = 4
    mode = None
    while i < len(args):
        a = args[i]
        if a == "--zoom":
            zoom = tuple(float(v) for v in args[i + 1:i + 4])
            i += 4
            continue
        if a in ("--on", "--off"):
            mode = a
        elif mode == "--on":
            on.add(a)
        elif mode == "--off":
            off.add(a)
        i += 1
    data = load(scene)
    items = []

    def walk(o, path, ox, oy, oz, sc, active):
        p = o.get("position", [0, 0, 0])
        s = o.get("scale", [1, 1, 1])
        name = path + "/" + o["name"] if path else o["name"]
        act = active and (o.get("active", True) or name in on) and name not in off
        lsc = sc
        wx, wy, wz = ox + p[0] * sc, oy + p[1] * sc, oz + p[2]
        if zoom and name == "Main Hall/Background":
            px, py, zs = zoom
            wx, wy = camx - zs * px, camy - zs * py
            lsc = sc * zs
        nsc = lsc * s[0]
        sp = o.get("sprite")
        if act and sp and sp.get("shape") == "image":
            items.append((sp.get("order", 0), -wz, len(items), sp, wx, wy, nsc))
        for c in o.get("children", []):
            walk(c, name, wx, wy, wz, nsc, act)

    for o in data.get("objects", []):
        walk(o, "", 0, 0, 0, 1, True)
    items.sort(key=lambda t: (t[0], t[1], t[2]))
    body = []
    for n, (_, _, _, sp, wx, wy, sc) in enumerate(items):
        w, h = sp["size"]
        w, h = w * sc, h * sc
        x = wx - w / 2 - (camx - 1920)
        y = (camy + 1080) - (wy + h / 2)
        if x > 3840 or y > 2160 or x + w < 0 or y + h < 0:
            continue
        src = open(ROOT + sp["image"], encoding="utf-8").read()
        src = re.sub(r"<\?xml[^>]*>", "", src)
        src = re.sub(r'id="([^"]+)"', lambda m: f'id="s{n}_{m.group(1)}"', src)
        src = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#s{n}_{m.group(1)})", src)
        src = re.sub(r'<svg ([^>]*?)width="[^"]*" height="[^"]*"',
                     lambda m: f'<svg {m.group(1)}x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none"',
                     src, count=1)
        body.append(src)
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="3840" height="2160" viewBox="0 0 3840 2160">'
           '<rect width="3840" height="2160" fill="#000"/>' + "".join(body) + "</svg>")
    tmp = out + ".svg"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(doc)
    subprocess.run(["rsvg-convert", "-z", "0.5", tmp, "-o", out], check=True)


if __name__ == "__main__":
    main()
