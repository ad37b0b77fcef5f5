#!/usr/bin/env python3
"""Draws Kestrin's icon: a page cut into three offset strips, with a blue scissor line.

Writes app/icons/kestrin-<size>.png for 16, 32, 48, 64 and 128 pixels, and app/icons/kestrin.ico
for Windows with those sizes and 256 pixels, each held as a PNG. Pure Python (zlib), so the icon
can be regenerated on any machine; the files are committed.
"""
import struct
import sys
import zlib
from pathlib import Path


def png_bytes(size, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def png(path, size, pixels):
    path.write_bytes(png_bytes(size, pixels))


def ico(path, sizes):
    """An icon directory whose images are PNGs (Windows Vista and later read them)."""
    images = [png_bytes(size, draw(size)) for size in sizes]
    offset = 6 + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        # Width and height 0 stand for 256.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    path.write_bytes(struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(images))


def blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def draw(size):
    s = size / 32.0
    clear = (0, 0, 0, 0)
    img = [[clear] * size for _ in range(size)]
    # Three strips of one page, each shifted right a little more: the file after a split.
    strips = [(3, 10, 0, (84, 165, 213)), (12, 19, 2, (57, 135, 196)), (21, 29, 4, (30, 96, 160))]
    for top, bottom, shift, edge in strips:
        for y in range(round(top * s), round(bottom * s)):
            for x in range(round((5 + shift) * s), round((23 + shift) * s)):
                inside_x = (x - (5 + shift) * s) / (18 * s)
                face = blend((255, 255, 255), (226, 236, 246), inside_x)
                border = (y in (round(top * s), round(bottom * s) - 1)
                          or x in (round((5 + shift) * s), round((23 + shift) * s) - 1))
                img[y][x] = (*(edge if border else face), 255)
            # Text lines on the strip.
            if (y - round(top * s)) % max(2, round(3 * s)) == round(1.5 * s) % max(2, round(3 * s)) and \
                    round(top * s) + 1 < y < round(bottom * s) - 2:
                for x in range(round((8 + shift) * s), round((20 + shift) * s)):
                    img[y][x] = (*blend(edge, (255, 255, 255), 0.45), 255)
    # The cut: an orange dashed diagonal across the gaps.
    for i in range(size * 4):
        t = i / (size * 4)
        x, y = round((2 + 28 * t) * s), round((30 - 28 * t) * s)
        if 0 <= x < size and 0 <= y < size and (int(t * 14) % 2 == 0):
            for dx in range(max(1, round(1.5 * s))):
                if x + dx < size:
                    img[y][x + dx] = (240, 140, 30, 255)
    return img


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "app/icons")
    out.mkdir(parents=True, exist_ok=True)
    for size in (16, 32, 48, 64, 128):
        png(out / f"kestrin-{size}.png", size, draw(size))
    ico(out / "kestrin.ico", (16, 32, 48, 64, 128, 256))


if __name__ == "__main__":
    main()
