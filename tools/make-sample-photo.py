#!/usr/bin/env python3
"""Writes the sample photo of the bundled design: a small house front under a
sky, as a 24-bit Windows bitmap. Usage: make-sample-photo.py OUT.bmp [W H]
(default 320 x 240; the scene is drawn at any size)."""
import struct
import sys

W, H = 320, 240


def pixel(x, y):
    # Sky, lawn, wall, roof, door and two windows.
    if y < 150:
        t = y / 150
        colour = (int(110 + 90 * t), int(160 + 70 * t), int(225 + 25 * t))
    else:
        colour = (70 + (x * 7 + y * 3) % 20, 140 + (x * 5) % 25, 60)
    if 70 <= x < 250 and 110 <= y < 200:
        colour = (232, 222, 196)
    if 60 <= x < 260 and 50 <= y < 110 and abs(x - 160) <= (y - 50) * 100 / 60:
        colour = (150, 60, 45)
    if 145 <= x < 175 and 145 <= y < 200:
        colour = (95, 60, 35)
    for left in (90, 200):
        if left <= x < left + 32 and 130 <= y < 162:
            colour = (60, 90, 130) if (x - left) % 16 and (y - 130) % 16 else (250, 250, 250)
    return colour


def main():
    global W, H
    width, height = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) > 3 else (W, H)
    sx, sy = W / width, H / height
    scene = pixel
    W, H = width, height
    row = (W * 3 + 3) & ~3
    data = bytearray()
    for y in range(H - 1, -1, -1):
        for x in range(W):
            r, g, b = scene(int(x * sx), int(y * sy))
            data += bytes((b, g, r))
        data += b"\0" * (row - W * 3)
    header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(sys.argv[1], "wb") as out:
        out.write(header + info + data)


if __name__ == "__main__":
    main()
