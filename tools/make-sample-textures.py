#!/usr/bin/env python3
"""Writes the sample texture library of the bundled design into a TEXTURES
folder: a few generated brick, siding, shingle, stone and wood materials,
each an image (.QTX, a 24-bit Windows bitmap) with its description (.QTI).
Usage: make-sample-textures.py TEXTURES-FOLDER"""
import math
import os
import random
import struct
import sys

SIDE = 128
VARIANTS = 12


def bmp(pixels):
    row = (SIDE * 3 + 3) & ~3
    data = bytearray()
    for y in range(SIDE - 1, -1, -1):
        for x in range(SIDE):
            r, g, b = pixels[y][x]
            data += bytes((b, g, r))
        data += b"\0" * (row - SIDE * 3)
    header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIDE, SIDE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def clamp(v):
    return max(0, min(255, int(v)))


def shade(colour, f, noise=0.0):
    return tuple(clamp(c * f + noise) for c in colour)


def brick(base, rnd):
    mortar = (205, 200, 190)
    rows, cols = 8, 4
    h, w = SIDE // rows, SIDE // cols
    tints = [[0.8 + 0.35 * rnd.random() for _ in range(cols + 1)] for _ in range(rows)]
    out = []
    for y in range(SIDE):
        r = y // h
        offset = (w // 2) * (r % 2)
        line = []
        for x in range(SIDE):
            c = ((x + offset) // w) % (cols + 1)
            in_mortar = y % h < 2 or (x + offset) % w < 2
            n = rnd.uniform(-10, 10)
            line.append(shade(mortar, 1, n) if in_mortar else shade(base, tints[r][c], n))
        out.append(line)
    return out, "Brick", (96, 96)


def siding(base, rnd):
    boards = 8
    h = SIDE // boards
    out = []
    for y in range(SIDE):
        t = (y % h) / h
        f = 0.65 if t > 0.85 else 0.9 + 0.15 * t
        out.append([shade(base, f, rnd.uniform(-4, 4)) for _ in range(SIDE)])
    return out, "Lap Siding", (64, 64)


def shingles(base, rnd):
    rows, cols = 8, 6
    h, w = SIDE // rows, SIDE // cols + 1
    tints = [[0.7 + 0.4 * rnd.random() for _ in range(cols + 2)] for _ in range(rows)]
    out = []
    for y in range(SIDE):
        r = y // h
        offset = (w // 2) * (r % 2)
        line = []
        for x in range(SIDE):
            c = (x + offset) // w
            f = tints[r][c % (cols + 2)] * (0.75 if y % h > h - 3 else 1.0)
            if (x + offset) % w == 0:
                f *= 0.5
            line.append(shade(base, f, rnd.uniform(-12, 12)))
        out.append(line)
    return out, "Asphalt Shingles", (72, 72)


def stone(base, rnd):
    seeds = [(rnd.uniform(0, SIDE), rnd.uniform(0, SIDE), 0.75 + 0.4 * rnd.random()) for _ in range(24)]
    out = []
    for y in range(SIDE):
        line = []
        for x in range(SIDE):
            best = second = 1e9
            tint = 1.0
            for sx, sy, f in seeds:
                dx = min(abs(x - sx), SIDE - abs(x - sx))
                dy = min(abs(y - sy), SIDE - abs(y - sy))
                d = dx * dx + dy * dy
                if d < best:
                    best, second, tint = d, best, f
                elif d < second:
                    second = d
            joint = math.sqrt(second) - math.sqrt(best) < 2.0
            line.append((90, 88, 84) if joint else shade(base, tint, rnd.uniform(-14, 14)))
        out.append(line)
    return out, "Fieldstone", (96, 96)


def wood(base, rnd):
    phase = rnd.uniform(0, 6.3)
    out = []
    for y in range(SIDE):
        line = []
        for x in range(SIDE):
            grain = math.sin(x / 3.0 + 2.5 * math.sin(y / 17.0 + phase)) * 0.12
            seam = 0.7 if x % 32 == 0 else 1.0
            line.append(shade(base, (0.92 + grain) * seam, rnd.uniform(-5, 5)))
        out.append(line)
    return out, "Wood Planks", (48, 48)


# Folder and base name of each kind in the library, and its colours.
KINDS = [
    ("BRICK", "BRICK", brick, [(160, 70, 50), (180, 95, 60), (130, 55, 45), (190, 120, 90)]),
    ("SIDING", "SIDING", siding, [(230, 228, 215), (150, 175, 190), (200, 180, 130), (120, 140, 110)]),
    ("ROOFING", "ROOF", shingles, [(80, 80, 85), (120, 70, 55), (60, 75, 90), (110, 105, 95)]),
    ("STONE", "STONE", stone, [(170, 160, 145), (140, 135, 130), (190, 170, 140), (150, 125, 100)]),
    ("WOOD", "WOOD", wood, [(170, 120, 70), (200, 160, 110), (120, 80, 50), (185, 140, 95)]),
]


def main():
    root = sys.argv[1]
    for folder, base_name, make, colours in KINDS:
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        for n in range(1, VARIANTS + 1):
            rnd = random.Random(f"{folder}{n}")
            base = shade(colours[(n - 1) % len(colours)], 1.0 - 0.12 * ((n - 1) // len(colours)))
            pixels, name, size = make(base, rnd)
            stem = os.path.join(root, folder, f"{base_name}{n}")
            with open(stem + ".QTX", "wb") as out:
                out.write(bmp(pixels))
            average = [sum(p[i] for line in pixels for p in line) // (SIDE * SIDE) for i in range(3)]
            with open(stem + ".QTI", "w", newline="\r\n") as out:
                out.write(f"[Description]\nName={name} {n}\n[Size]\nWidth={size[0]}\nHeight={size[1]}\n"
                          f"[Color]\nRed={average[0]}\nGreen={average[1]}\nBlue={average[2]}\n")


if __name__ == "__main__":
    main()
