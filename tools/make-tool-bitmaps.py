#!/usr/bin/env python3
"""Writes the photo editor's tool pane and list header pictures as 24-bit
.bmp files into the given folder, named by resource id: each tool's raised
picture and, 2000 ids on, its pressed picture (a button face with a small
symbol), and the list header's pictures: colours, materials and one colour
ramp strip per hue step of 10."""
import math
import os
import struct
import sys

FACE = (192, 192, 192)
PRESSED_FACE = (168, 168, 176)
LIGHT = (255, 255, 255)
SHADOW = (128, 128, 128)
DARK = (0, 0, 0)
INK = (20, 40, 120)


class Picture:
    def __init__(self, size, pressed, height=None):
        self.size = size
        self.height = height or size
        self.pressed = pressed
        self.px = [[PRESSED_FACE if pressed else FACE] * size for _ in range(self.height)]

    def put(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if self.pressed:
            x, y = x + 1, y + 1
        if 2 <= x < self.size - 2 and 2 <= y < self.height - 2:
            self.px[y][x] = colour

    def line(self, x0, y0, x1, y1, colour=INK, width=2):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            for d in range(width):
                for e in range(width):
                    self.put(x0 + (x1 - x0) * t + d, y0 + (y1 - y0) * t + e, colour)

    def box(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def outline(self, points, colour=INK):
        for a, b in zip(points, points[1:] + points[:1]):
            self.line(a[0], a[1], b[0], b[1], colour)

    def ellipse(self, cx, cy, rx, ry, colour=INK, fill=None):
        for y in range(self.size):
            for x in range(self.size):
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if fill and d <= 1:
                    self.put(x, y, fill)
                if abs(math.sqrt(d) - 1) * min(rx, ry) < 1.0:
                    self.put(x, y, colour)

    def frame(self):
        s = self.size - 1
        top, bottom = (SHADOW, LIGHT) if self.pressed else (LIGHT, SHADOW)
        for i in range(self.size):
            self.px[0][i] = self.px[i][0] = top
            self.px[s][i] = self.px[i][s] = DARK if not self.pressed else LIGHT
            self.px[s - 1][i] = self.px[i][s - 1] = bottom if i and i < s else self.px[s - 1][i]
        if self.pressed:
            for i in range(1, s):
                self.px[1][i] = self.px[i][1] = DARK

    def bmp(self):
        row = (self.size * 3 + 3) & ~3
        data = bytearray()
        for y in reversed(range(self.height)):
            line = bytearray()
            for (r, g, b) in self.px[y]:
                line += bytes((b, g, r))
            data += line + b"\0" * (row - len(line))
        header = struct.pack("<IiiHHIIiiII", 40, self.size, self.height, 1, 24, 0, len(data),
                             2835, 2835, 0, 0)
        return b"BM" + struct.pack("<IHHI", 14 + 40 + len(data), 0, 0, 54) + header + bytes(data)


def select_arrow(p, s):
    k = s / 30
    p.outline([(9 * k, 6 * k), (9 * k, 22 * k), (13 * k, 18 * k), (17 * k, 25 * k),
               (19 * k, 24 * k), (15 * k, 17 * k), (21 * k, 17 * k)], DARK)


def zoom(p, s):
    k = s / 30
    p.ellipse(12 * k, 12 * k, 6 * k, 6 * k, DARK, LIGHT)
    p.line(16 * k, 16 * k, 23 * k, 23 * k, DARK, 3)


def pan(p, s):
    k = s / 30
    p.box(int(9 * k), int(13 * k), int(20 * k), int(22 * k), (230, 190, 150))
    for i, top in enumerate((7, 5, 6, 8)):
        x = int((9 + i * 3) * k)
        p.box(x, int(top * k), x + 1, int(13 * k), (230, 190, 150))
    p.outline([(9 * k, 13 * k), (20 * k, 13 * k), (20 * k, 22 * k), (9 * k, 22 * k)], DARK)


def rectangle(p, s):
    p.outline([(9, 12), (33, 12), (33, 30), (9, 30)])


def oval(p, s):
    p.ellipse(21, 21, 13, 9)


def polygon(p, s):
    p.outline([(8, 28), (15, 9), (33, 13), (35, 31), (20, 24)])


def multigon(p, s):
    pts = [(21 + 13 * math.cos(a * math.pi / 3), 21 + 13 * math.sin(a * math.pi / 3))
           for a in range(6)]
    p.outline(pts)


def curve(p, s):
    prev = None
    for i in range(41):
        t = i / 40
        pt = (7 + 28 * t, 21 - 10 * math.sin(t * 2 * math.pi))
        if prev:
            p.line(prev[0], prev[1], pt[0], pt[1])
        prev = pt


def blending(p, s):
    for x in range(8, 35):
        t = (x - 8) / 26
        p.box(x, 10, x, 32, (int(220 * (1 - t) + 40 * t), int(60 + 120 * t), int(40 + 180 * t)))


def fill(p, s):
    p.box(10, 12, 32, 32, (60, 150, 70))
    p.outline([(10, 12), (32, 12), (32, 32), (10, 32)], DARK)


def replicate(p, s):
    for ty in (9, 22):
        for tx in (9, 22):
            p.box(tx, ty, tx + 10, ty + 10, (200, 120, 40))


def materials(p, s):
    p.box(8, 10, 34, 33, (170, 60, 40))
    for y in (15, 21, 27):
        p.line(8, y, 34, y, LIGHT, 1)
    for row, y in enumerate((10, 16, 22, 28)):
        for x in range(10 + (row % 2) * 6, 34, 12):
            p.line(x, y, x, y + 4, LIGHT, 1)


def sides(n):
    def draw(p, s):
        for i in range(n):
            p.box(9 + i * 7, 11, 12 + i * 7, 31, INK)
    return draw


def dot(p, s):
    p.ellipse(s / 2, s / 2, s / 5, s / 5, DARK, (230, 200, 40))


TOOLS = {
    200: (30, select_arrow), 201: (30, zoom), 202: (30, pan),
    3300: (30, dot),
    7700: (43, rectangle), 7701: (43, oval), 7702: (43, polygon), 7703: (43, multigon),
    7704: (43, curve),
    8500: (43, blending), 8501: (43, fill), 8502: (43, replicate), 8503: (43, materials),
    3500: (43, sides(1)), 3501: (43, sides(2)), 3502: (43, sides(3)), 3503: (43, sides(4)),
}


HEADER_WIDTH, HEADER_HEIGHT = 111, 17


def hue_colour(hue, lightness):
    """The colour of a hue on the 0 to 240 scale at a lightness from 0 to 1."""
    h = (hue % 240) / 240 * 6
    c = 1 - abs(2 * lightness - 1)
    x = c * (1 - abs(h % 2 - 1))
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h) % 6]
    m = lightness - c / 2
    return tuple(int(round((v + m) * 255)) for v in (r, g, b))


def arrow(p, x, pointing):
    for i in range(5):
        for y in range(8 - i, 9 + i):
            p.put(x + (i if pointing < 0 else 4 - i), y, DARK)


def header_colours(p):
    for i in range(6):
        p.box(16 + i * 13, 4, 26 + i * 13, 12, hue_colour(i * 40, 0.5))


def header_materials(p):
    p.box(14, 4, 96, 12, (170, 60, 40))
    for x in range(20, 96, 8):
        p.line(x, 4, x, 8, LIGHT, 1)
        p.line(x - 4, 9, x - 4, 12, LIGHT, 1)
    p.line(14, 8, 96, 8, LIGHT, 1)


def header_ramp(step):
    def draw(p):
        arrow(p, 3, -1)
        arrow(p, HEADER_WIDTH - 9, 1)
        for x in range(12, HEADER_WIDTH - 12):
            p.box(x, 4, x, 12, hue_colour(step * 10, 0.15 + 0.7 * (x - 12) / (HEADER_WIDTH - 25)))
    return draw


HEADERS = dict([(6014, header_materials), (6015, header_colours)] +
               [(16000 + step, header_ramp(step)) for step in range(25)])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    for tool, (size, draw) in TOOLS.items():
        for pressed in (False, True):
            p = Picture(size, pressed)
            draw(p, size)
            p.frame()
            with open(os.path.join(folder, "%d.bmp" % (tool + 2000 * pressed)), "wb") as f:
                f.write(p.bmp())
    for header, draw in HEADERS.items():
        p = Picture(HEADER_WIDTH, False, HEADER_HEIGHT)
        draw(p)
        with open(os.path.join(folder, "%d.bmp" % header), "wb") as f:
            f.write(p.bmp())


if __name__ == "__main__":
    main()
