#!/usr/bin/env python3
"""Finds a colour on an X display: reads `xwd -root` output on standard input and prints the
centre "x y" of the pixels of exactly that colour (#rrggbb), or exits 1 when there are none."""
import struct
import sys


def main():
    wanted = int(sys.argv[1].lstrip("#"), 16)
    data = sys.stdin.buffer.read()
    (header_size, _version, _format, _depth, width, height, _xoffset, byte_order, _unit,
     _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _entries, colours) = struct.unpack(">20I", data[:80])
    if bits_per_pixel not in (24, 32):
        sys.exit("xwd: %d bits a pixel, 24 or 32 expected" % bits_per_pixel)
    size = bits_per_pixel // 8
    pixels = data[header_size + 12 * colours:]
    order = "little" if byte_order == 0 else "big"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return (value & mask) >> shift

    xs, ys = [], []
    for y in range(height):
        row = pixels[y * bytes_per_line:y * bytes_per_line + size * width]
        for x in range(width):
            value = int.from_bytes(row[x * size:(x + 1) * size], order)
            rgb = (channel(value, red_mask) << 16 | channel(value, green_mask) << 8 |
                   channel(value, blue_mask))
            if rgb == wanted:
                xs.append(x)
                ys.append(y)
    if not xs:
        sys.exit(1)
    print((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2, len(xs))


main()
