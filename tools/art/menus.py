#!/usr/bin/env python3
"""Writes the SVG sources outside the rooms: content/art/title, options, ui and chapter (the language
screen, the title, the options overlay, the bar, the overlays, the chapter clear and the closing
screen). Every viewBox is in world units and equals the sprite size the scene gives the picture.

Run from anywhere: python3 tools/art/menus.py
"""
import os
import runpy
import sys

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'menus')
sys.path.insert(0, HERE)
for part in ('plaques', 'title', 'options', 'ui', 'chapter', 'bubblepics'):
    runpy.run_path(os.path.join(HERE, part + '.py'), run_name='__main__')
