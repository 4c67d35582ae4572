#!/usr/bin/env python3
"""Draws the window's title-bar icon from the program's SVG as raw pixels.

The window sets its icon from 64 x 64 RGBA bytes built into the program: decoding a PNG at
start-up would have Qt read every image plugin's description and keep libpng's pages, about
0.2 MiB, for as long as the window runs. Run this after the SVG changes:

    tools/draw_window_icon.py   (needs rsvg-convert: apt-get install librsvg2-bin)
"""
import pathlib
import struct
import subprocess
import sys
import zlib

SIZE = 64
ROOT = pathlib.Path(__file__).resolve().parent.parent
SVG = ROOT / "packaging" / "example.qtrv.TuningUtility.svg"
OUT = ROOT / "app" / "icon" / "window-icon-64.rgba"


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def rgba_pixels(png):
    """The pixels of an 8-bit RGBA, non-interlaced PNG, row after row."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, data, header = 8, b"", None
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            data += body
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError("expected 8-bit RGBA without interlacing")
    raw, stride, rows, previous = zlib.decompress(data), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            line[x] = (line[x] + [0, left, up, (left + up) // 2, paeth(left, up, corner)][kind]) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, b"".join(rows)


def main():
    png = subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), str(SVG)],
                         check=True, capture_output=True).stdout
    width, height, pixels = rgba_pixels(png)
    if (width, height) != (SIZE, SIZE):
        sys.exit(f"rsvg-convert drew {width} x {height}")
    OUT.write_bytes(pixels)
    print(f"{OUT.relative_to(ROOT)}: {width} x {height}, {len(pixels)} bytes")


if __name__ == "__main__":
    main()
