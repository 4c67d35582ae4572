#!/usr/bin/env python3
"""Draws the window's title-bar icon from the program's SVG as raw pixels.

The window sets its icon from 64 x 64 RGBA bytes built into the program: decoding a PNG at
start-up would have Qt read every image plugin's description and keep libpng's pages, about
0.2 MiB, for as long as the window runs. Run this after the SVG changes:

    tools/draw_window_icon.py   (needs rsvg-convert: apt-get install librsvg2-bin)
"""
import pathlib
import subprocess
import sys

from png_rows import png_rows

SIZE = 64
ROOT = pathlib.Path(__file__).resolve().parent.parent
SVG = ROOT / "packaging" / "example.qtrv.TuningUtility.svg"
OUT = ROOT / "app" / "icon" / "window-icon-64.rgba"


def main():
    png = subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), str(SVG)],
                         check=True, capture_output=True).stdout
    width, height, channels, rows = png_rows(png)
    if (width, height, channels) != (SIZE, SIZE, 4):
        sys.exit(f"rsvg-convert drew {width} x {height} with {channels} channels")
    pixels = b"".join(rows)
    OUT.write_bytes(pixels)
    print(f"{OUT.relative_to(ROOT)}: {width} x {height}, {len(pixels)} bytes")


if __name__ == "__main__":
    main()
