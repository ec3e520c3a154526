#!/usr/bin/env python3
"""Writes the photo editor's own cursors as 32x32 monochrome .cur files into
the given folder. Each is drawn from a few shapes: black strokes with a white
rim, so they show on light and dark pictures."""
import math
import os
import struct
import sys

SIZE = 32


def blank():
    return [[0] * SIZE for _ in range(SIZE)]  # 0 clear, 1 black


def disc(grid, cx, cy, r, ring=None):
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if d <= r and (ring is None or d >= r - ring):
                grid[y][x] = 1


def line(grid, x0, y0, x1, y1, width=2):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        for dy in range(width):
            for dx in range(width):
                xi, yi = int(round(x)) + dx, int(round(y)) + dy
                if 0 <= xi < SIZE and 0 <= yi < SIZE:
                    grid[yi][xi] = 1


def box(grid, x0, y0, x1, y1):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            grid[y][x] = 1


def magnifier(sign):
    g = blank()
    disc(g, 12, 12, 9, ring=2)
    line(g, 18, 18, 27, 27, 3)
    if sign:
        line(g, 8, 12, 16, 12)
        if sign == "+":
            line(g, 12, 8, 12, 16)
    return g, (12, 12)


def hand(finger_only):
    g = blank()
    box(g, 8, 14, 23, 27)                     # palm
    for i, top in enumerate((2, 5, 6, 8)):    # fingers
        x = 8 + i * 4
        if finger_only and i:
            top = 12
        box(g, x, top, x + 2, 14)
    box(g, 3, 14, 7, 17)                      # thumb
    return g, (9, 2)


def rotate():
    g = blank()
    for a in range(30, 330, 3):
        r = math.radians(a)
        line(g, 16 + 10 * math.cos(r), 16 - 10 * math.sin(r),
             16 + 10 * math.cos(r), 16 - 10 * math.sin(r), 2)
    line(g, 24, 10, 27, 3)
    line(g, 24, 10, 31, 11)
    return g, (16, 16)


def no_drag():
    g = blank()
    disc(g, 16, 16, 12, ring=3)
    line(g, 8, 8, 24, 24, 3)
    return g, (16, 16)


def crosshair():
    g = blank()
    line(g, 16, 2, 16, 13, 1)
    line(g, 16, 19, 16, 30, 1)
    line(g, 2, 16, 13, 16, 1)
    line(g, 19, 16, 30, 16, 1)
    return g, (16, 16)


def finger_3d():
    g, hot = hand(True)
    line(g, 24, 2, 30, 2, 1)
    line(g, 27, 0, 27, 6, 1)
    return g, hot


def invisible():
    return blank(), (0, 0)


def write_cursor(path, grid, hot):
    # White rim around every black pixel.
    rim = [[0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if grid[y][x]:
                continue
            if any(0 <= y + dy < SIZE and 0 <= x + dx < SIZE and grid[y + dy][x + dx]
                   for dy in (-1, 0, 1) for dx in (-1, 0, 1)):
                rim[y][x] = 1
    xor_rows, and_rows = [], []
    for y in range(SIZE - 1, -1, -1):   # bottom-up
        xor_bits = and_bits = 0
        for x in range(SIZE):
            xor_bits = xor_bits << 1 | (1 if rim[y][x] else 0)
            and_bits = and_bits << 1 | (0 if grid[y][x] or rim[y][x] else 1)
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = (struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, 0, 0, 0, 2, 0) +
             palette + b"".join(xor_rows) + b"".join(and_rows))
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, hot[0], hot[1], len(image), 22)
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, 2, 1) + entry + image)


CURSORS = {
    "zoom.cur": lambda: magnifier(None),
    "zoom_in.cur": lambda: magnifier("+"),
    "zoom_out.cur": lambda: magnifier("-"),
    "hand.cur": lambda: hand(False),
    "rotate.cur": rotate,
    "no_drag.cur": no_drag,
    "finger.cur": lambda: hand(True),
    "finger_3d.cur": finger_3d,
    "invisible.cur": invisible,
    "crosshair.cur": crosshair,
}

if __name__ == "__main__":
    folder = sys.argv[1]
    for name, make in CURSORS.items():
        grid, hot = make()
        write_cursor(os.path.join(folder, name), grid, hot)
