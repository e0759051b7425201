#!/usr/bin/env python3
"""Draws the installer's skin bitmaps (BMP) from parameters: page backgrounds with the brand
lettering, picture-button image sets, icons and marks. Pure Python, no imaging library.

    make-skin.py --config <configuration document> --out <directory> [--icon <file.ico>] ID [ID ...]

Writes <directory>/<ID>.bmp for every id asked for, and with --icon the brand's application icon
(16, 32 and 48 pixels, 32-bit with alpha); the brand name comes from the document's
<BrandName><Value>. Pixels of the magenta key colour are left out when buttons draw their images.
"""
import argparse
import math
import os
import struct
import sys
import xml.etree.ElementTree as ET

# Palette of the dark theme (the pages' own colours come from the same family).
PAGE = (26, 29, 33)
PAGE_TOP = (30, 33, 38)
PAGE_BOTTOM = (22, 25, 29)
BAND = (19, 21, 25)
LINE = (44, 48, 54)
RED = (245, 37, 44)
RED_HOVER = (247, 80, 86)
RED_PRESSED = (220, 33, 39)
RED_DISABLED = (120, 52, 56)
GREEN = (2, 191, 15)
TEXT_LIGHT = (230, 230, 230)
TEXT_GREY = (178, 178, 178)
TEXT_DIM = (120, 124, 130)
FRAME = (102, 102, 102)
FRAME_HOVER = (200, 200, 200)
FRAME_DISABLED = (66, 68, 72)
TIP = (33, 36, 41)
TIP_FRAME = (58, 62, 68)
KEY = (255, 0, 255)
SS = 4  # supersampling per axis for anti-aliased edges

# 5 x 7 glyphs, one string per row, '#' = ink.
GLYPHS = {
    'A': [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'B': ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    'C': [" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"],
    'D': ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    'E': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    'F': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    'G': [" ####", "#    ", "#    ", "# ###", "#   #", "#   #", " ####"],
    'H': ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'I': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    'J': ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    'K': ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    'L': ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    'M': ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    'N': ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    'O': [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'P': ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    'Q': [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    'R': ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    'S': [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    'T': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    'U': ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'V': ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    'W': ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    'X': ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    'Y': ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    'Z': ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    '0': [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    '1': ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    '2': [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    '3': ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    '4': ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    '5': ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    '6': ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    '7': ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    '8': [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    '9': [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    '?': [" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "],
    '!': ["  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "],
    'i': ["  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "],
    '.': ["     ", "     ", "     ", "     ", "     ", "     ", "  #  "],
    '-': ["     ", "     ", "     ", " ### ", "     ", "     ", "     "],
    ' ': ["     "] * 7,
}



def _arc(cx, cy, rx, ry, a0, a1, steps=10):
    """Points of an elliptic arc, angles in degrees (0 = right, 90 = down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


# Stroke letters for the brand lettering: polylines on a 4 x 6 cell (y down), drawn with round ends.
STROKES = {
    'A': [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    'B': [[(0, 0), (0, 6), (2.6, 6)] + _arc(2.6, 4.5, 1.4, 1.5, 90, -90) + [(0, 3)],
          [(0, 0), (2.3, 0)] + _arc(2.3, 1.5, 1.3, 1.5, -90, 90) + [(0, 3)]],
    'C': [_arc(2.3, 3, 2.3, 3, -50, -310, 16)],
    'D': [[(0, 0), (0, 6), (1.4, 6)] + _arc(1.4, 3, 2.6, 3, 90, -90, 14) + [(0, 0)]],
    'E': [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    'F': [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    'G': [_arc(2.3, 3, 2.3, 3, -50, -360, 16) + [(2.3, 3)]],
    'H': [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    'I': [[(2, 0), (2, 6)]],
    'J': [[(4, 0), (4, 4.2)] + _arc(2.2, 4.2, 1.8, 1.8, 0, 180)],
    'K': [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.3, 2.6), (4, 6)]],
    'L': [[(0, 0), (0, 6), (4, 6)]],
    'M': [[(0, 6), (0, 0), (2, 4), (4, 0), (4, 6)]],
    'N': [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    'O': [_arc(2.2, 3, 2.2, 3, 0, 360, 20)],
    'P': [[(0, 6), (0, 0), (2.5, 0)] + _arc(2.5, 1.6, 1.5, 1.6, -90, 90) + [(0, 3.2)]],
    'Q': [_arc(2.2, 3, 2.2, 3, 0, 360, 20), [(2.6, 4.4), (4.3, 6.2)]],
    'R': [[(0, 6), (0, 0), (2.5, 0)] + _arc(2.5, 1.6, 1.5, 1.6, -90, 90) + [(0, 3.2)], [(2.2, 3.2), (4, 6)]],
    'S': [_arc(2, 1.5, 1.9, 1.5, -20, -270, 10) + _arc(2, 4.5, 2.0, 1.5, -90, 160, 10)],
    'T': [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    'U': [[(0, 0), (0, 4)] + _arc(2, 4, 2, 2, 180, 0) + [(4, 0)]],
    'V': [[(0, 0), (2, 6), (4, 0)]],
    'W': [[(0, 0), (1, 6), (2, 2), (3, 6), (4, 0)]],
    'X': [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    'Y': [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    'Z': [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    '0': [_arc(2, 3, 2, 3, 0, 360, 20)],
    '1': [[(1, 1), (2, 0), (2, 6)]],
    '2': [_arc(2, 1.7, 1.9, 1.7, -170, 30, 10) + [(0, 6), (4, 6)]],
    '3': [_arc(2, 1.5, 1.8, 1.5, -160, 90, 10), _arc(2, 4.5, 2, 1.5, -90, 160, 10)],
    '-': [[(0.8, 3.2), (3.2, 3.2)]],
    '.': [[(2, 6), (2, 6)]],
}
STROKE_ADVANCE = 5.6  # cell width plus spacing, in cell units


def stroke_text_width(text, unit):
    return (len(text) * STROKE_ADVANCE - (STROKE_ADVANCE - 4)) * unit


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Canvas:
    """RGB pixels plus an ink mask (how much of each pixel something was drawn on)."""

    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]
        self.ink = [[0.0] * width for _ in range(height)]

    def vertical_gradient(self, top, bottom, y0=0, y1=None):
        y1 = self.height if y1 is None else y1
        for y in range(y0, y1):
            colour = mix(top, bottom, (y - y0) / max(1, y1 - y0 - 1))
            self.pixels[y] = [colour] * self.width

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.pixels[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = colour
                self.ink[y][x] = 1.0

    def shape(self, box, inside, colour):
        """Anti-aliased fill of the points where inside(x, y) holds, within box (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = (int(math.floor(box[0])), int(math.floor(box[1])), int(math.ceil(box[2])), int(math.ceil(box[3])))
        step = 1.0 / SS
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                hits = 0
                for sy in range(SS):
                    py = y + (sy + 0.5) * step
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) * step, py):
                            hits += 1
                if hits:
                    cover = hits / (SS * SS)
                    self.pixels[y][x] = mix(self.pixels[y][x], colour, cover)
                    self.ink[y][x] = max(self.ink[y][x], cover)

    def disc(self, cx, cy, r, colour):
        self.shape((cx - r, cy - r, cx + r, cy + r), lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def ring(self, cx, cy, r, width, colour):
        inner = r - width
        self.shape((cx - r, cy - r, cx + r, cy + r),
                   lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def round_rect(self, x0, y0, x1, y1, radius, colour):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
        self.shape((x0, y0, x1, y1), inside, colour)

    def round_frame(self, x0, y0, x1, y1, radius, width, colour):
        def inside_rr(x, y, a0, b0, a1, b1, r):
            if not (a0 <= x <= a1 and b0 <= y <= b1):
                return False
            cx = min(max(x, a0 + r), a1 - r)
            cy = min(max(y, b0 + r), b1 - r)
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
        self.shape((x0, y0, x1, y1), lambda x, y: inside_rr(x, y, x0, y0, x1, y1, radius) and not inside_rr(
            x, y, x0 + width, y0 + width, x1 - width, y1 - width, max(0.0, radius - width)), colour)

    def polyline(self, points, width, colour):
        """Thick polyline with round joins and caps."""
        half = width / 2.0
        segments = list(zip(points, points[1:]))
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            for (ax, ay), (bx, by) in segments:
                dx, dy = bx - ax, by - ay
                length = dx * dx + dy * dy
                t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
                if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half:
                    return True
            return False
        self.shape((min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half), inside, colour)

    def text(self, text, x, y, scale, colour, tracking=1):
        """Pixel-font lettering; each font pixel is a scale x scale square with softened corners."""
        cursor = x
        for ch in text:
            glyph = GLYPHS.get(ch, GLYPHS.get(ch.upper(), GLYPHS[' ']))
            cells = [(cursor + gx * scale, y + gy * scale) for gy, row in enumerate(glyph)
                     for gx, c in enumerate(row) if c == '#']
            if cells:
                cellset = set(cells)

                def inside(px, py, cellset=cellset, left=cursor):
                    cx = left + math.floor((px - left) / scale) * scale
                    cy = y + math.floor((py - y) / scale) * scale
                    return (cx, cy) in cellset
                self.shape((cursor, y, cursor + 5 * scale, y + 7 * scale), inside, colour)
            cursor += (5 + tracking) * scale

    def stroke_text(self, text, x, y, unit, width, colour):
        """Lettering from STROKES: each letter 4 x 6 units, strokes `width` pixels thick."""
        cursor = x
        for ch in text.upper():
            for line in STROKES.get(ch, []):
                points = [(cursor + px * unit, y + py * unit) for px, py in line]
                self.polyline(points, width, colour)
            cursor += STROKE_ADVANCE * unit

    def keyed(self):
        """Pixels never drawn on become the transparent key colour."""
        for y in range(self.height):
            for x in range(self.width):
                if self.ink[y][x] <= 0.0:
                    self.pixels[y][x] = KEY


def text_width(text, scale, tracking=1):
    return len(text) * (5 + tracking) * scale - tracking * scale


def write_bmp(path, canvas):
    """8-bit with a palette when the picture has at most 256 colours (lossless, a third of the
    size in the installer and in memory), else 24-bit."""
    colours = sorted({pixel for row in canvas.pixels for pixel in row})
    if len(colours) <= 256:
        index = {colour: i for i, colour in enumerate(colours)}
        stride = (canvas.width + 3) & ~3
        data = bytearray()
        for y in range(canvas.height - 1, -1, -1):
            row = bytes(index[pixel] for pixel in canvas.pixels[y])
            data += row + b"\0" * (stride - len(row))
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
        bits, used = 8, len(colours)
    else:
        stride = (canvas.width * 3 + 3) & ~3
        data = bytearray()
        for y in range(canvas.height - 1, -1, -1):
            row = bytearray()
            for r, g, b in canvas.pixels[y]:
                row += bytes((b, g, r))
            data += row + b"\0" * (stride - len(row))
        palette, bits, used = b"", 24, 0
    offset = 54 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, bits, 0, len(data), 2835, 2835, used, used)
    with open(path, "wb") as out:
        out.write(header + info + palette + data)


# ---------------------------------------------------------------- backgrounds

def brand_mark(c, brand, x, y):
    """Small brand lettering at the top left: red square emblem + name."""
    c.round_rect(x, y, x + 14, y + 14, 3, RED)
    c.ring(x + 7, y + 7, 4.2, 1.6, (255, 255, 255))
    c.stroke_text(brand, x + 24, y + 1.5, 1.85, 1.5, TEXT_DIM)


def hero(c, brand, cy):
    unit = 6.0
    while stroke_text_width(brand, unit) > c.width - 140 and unit > 2:
        unit -= 0.5
    width = stroke_text_width(brand, unit)
    x = (c.width - width) / 2
    c.stroke_text(brand, x, cy, unit, unit * 0.55, (214, 218, 224))
    c.rect(c.width // 2 - 24, int(cy + 6 * unit + 16), c.width // 2 + 24, int(cy + 6 * unit + 19), RED)


def page_background(brand, width, height, band=False, hero_y=None, mark=False):
    c = Canvas(width, height, PAGE)
    c.vertical_gradient(PAGE_TOP, PAGE_BOTTOM)
    c.ink = [[0.0] * width for _ in range(height)]
    brand_mark(c, brand, 30, 21)
    if hero_y is not None:
        hero(c, brand, hero_y)
    if mark:
        c.disc(360, 140, 40, GREEN)
        c.polyline([(340, 141), (354, 155), (381, 127)], 7, (255, 255, 255))
    if band:
        c.rect(0, 414, width, height, BAND)
        c.rect(0, 414, width, 415, LINE)
    return c


def license_background(brand):
    c = Canvas(630, 684, PAGE)
    c.vertical_gradient(PAGE_TOP, PAGE_BOTTOM)
    brand_mark(c, brand, 34, 20)
    # Frame around the agreement area (the page stretches this picture to 600 x 640).
    c.rect(31, 90, 613, 100, (33, 33, 33))
    c.rect(30, 89, 614, 90, LINE)
    c.rect(30, 604, 614, 605, LINE)
    return c


def tip_background():
    # Shown stretched to 360 x 200 (x 0.6, y 0.3125): borders are thick enough to survive.
    c = Canvas(600, 640, TIP)
    c.vertical_gradient((36, 39, 45), (29, 32, 37))
    c.rect(0, 0, 600, 7, TIP_FRAME)
    c.rect(0, 633, 600, 640, TIP_FRAME)
    c.rect(0, 0, 4, 640, TIP_FRAME)
    c.rect(596, 0, 600, 640, TIP_FRAME)
    c.rect(0, 7, 600, 13, RED)  # accent under the top edge
    return c


def banner(brand):
    c = Canvas(720, 414, PAGE)
    c.vertical_gradient((34, 37, 43), PAGE)
    hero(c, brand, 150)
    return c


# ---------------------------------------------------------------- small pictures

def icon_product(size=24):
    c = Canvas(size, size, PAGE)
    c.round_rect(0.5, 0.5, size - 0.5, size - 0.5, 5, RED)
    c.ring(size / 2, size / 2, 7, 2.2, (255, 255, 255))
    c.disc(size / 2, size / 2, 2.4, (255, 255, 255))
    return c


def app_icon(brand, size):
    """The brand's application icon: its initial in white on a red rounded square. What lies
    outside the square stays undrawn and becomes transparent (the ink mask is the alpha)."""
    c = Canvas(size, size, RED)
    c.round_rect(0.5, 0.5, size - 0.5, size - 0.5, size * 0.2, RED)
    initial = next((ch for ch in brand.upper() if ch in STROKES), "")
    unit = size / 10.0
    c.stroke_text(initial, (size - 4 * unit) / 2, (size - 6 * unit) / 2, unit, max(1.6, size * 0.12),
                  (255, 255, 255))
    return c


def write_ico(path, canvases):
    """An icon file of 32-bit images (BGRA, bottom-up) with their AND masks."""
    images = []
    for c in canvases:
        xor = bytearray()
        for y in range(c.height - 1, -1, -1):
            for x in range(c.width):
                r, g, b = c.pixels[y][x]
                xor += bytes((b, g, r, int(round(255 * min(1.0, c.ink[y][x])))))
        mask_stride = ((c.width + 31) // 32) * 4
        mask = bytearray()
        for y in range(c.height - 1, -1, -1):
            row = bytearray(mask_stride)
            for x in range(c.width):
                if c.ink[y][x] <= 0.0:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        header = struct.pack("<IiiHHIIiiII", 40, c.width, 2 * c.height, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append((c.width, header + xor + mask))
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as out:
        out.write(directory + b"".join(data for _, data in images))


def icon_round(symbol, colour, background, size=40):
    c = Canvas(size, size, background)
    c.disc(size / 2, size / 2, size / 2 - 1, colour)
    w = text_width(symbol, 3)
    c.text(symbol, (size - w) // 2 + (1 if symbol == 'i' else 0), (size - 21) // 2, 3, (255, 255, 255))
    return c


def success_mark(size=64):
    c = Canvas(size, size, PAGE)
    c.disc(size / 2, size / 2, size / 2 - 1, GREEN)
    c.polyline([(size * 0.28, size * 0.52), (size * 0.44, size * 0.67), (size * 0.73, size * 0.36)], size * 0.09,
               (255, 255, 255))
    return c


def close_button(kind, background):
    c = Canvas(24, 24, background)
    if kind == "hover":
        c.round_rect(1, 1, 23, 23, 4, (58, 62, 68))
        cross = (255, 255, 255)
    elif kind == "pressed":
        c.round_rect(1, 1, 23, 23, 4, RED)
        cross = (255, 255, 255)
    elif kind == "disabled":
        cross = (70, 72, 76)
    else:
        cross = (153, 153, 153)
    c.polyline([(7.5, 7.5), (16.5, 16.5)], 1.8, cross)
    c.polyline([(16.5, 7.5), (7.5, 16.5)], 1.8, cross)
    c.keyed()
    return c


def check_box(kind):
    c = Canvas(24, 24, PAGE)
    frames = {"normal": FRAME, "hover": FRAME_HOVER, "checked": RED, "disabled": FRAME_DISABLED,
              "disabled_checked": RED_DISABLED}
    if kind in ("checked", "disabled_checked"):
        c.round_rect(4, 4, 20, 20, 2.5, frames[kind])
        c.polyline([(7.8, 12.2), (10.8, 15.2), (16.4, 9)], 2.0, (255, 255, 255) if kind == "checked" else (170, 170, 170))
    else:
        c.round_rect(4, 4, 20, 20, 2.5, (20, 22, 26))
        c.round_frame(4, 4, 20, 20, 2.5, 1.3, frames[kind])
    c.keyed()
    return c


def radio(kind):
    c = Canvas(24, 24, PAGE)
    colour = {"normal": FRAME, "hover": FRAME_HOVER, "checked": RED, "disabled": FRAME_DISABLED}[kind]
    c.disc(12, 12, 8, (20, 22, 26))
    c.ring(12, 12, 8, 1.4, colour)
    if kind == "checked":
        c.disc(12, 12, 4, RED)
    c.keyed()
    return c


def browse_button(kind):
    c = Canvas(80, 32, PAGE)
    fill = {"normal": (41, 41, 41), "hover": (51, 51, 51), "pressed": (36, 36, 36), "disabled": (32, 33, 35)}[kind]
    frame = {"normal": (71, 71, 71), "hover": (110, 110, 110), "pressed": RED, "disabled": (50, 52, 55)}[kind]
    ink = {"normal": TEXT_GREY, "hover": (255, 255, 255), "pressed": (255, 255, 255), "disabled": (80, 82, 86)}[kind]
    c.rect(0, 0, 80, 32, frame)
    c.rect(1, 1, 79, 31, fill)
    # Folder: tab and body, then three dots.
    c.round_rect(22, 10, 30, 14, 1.2, ink)
    c.round_rect(22, 12, 40, 23, 1.5, ink)
    c.rect(24, 15, 38, 16, fill)
    for i in range(3):
        c.disc(47 + i * 5, 20, 1.3, ink)
    return c


def chevron(direction, kind):
    c = Canvas(24, 24, PAGE)
    if kind == "hover":
        c.round_rect(1, 1, 23, 23, 4, (51, 51, 51))
    elif kind == "pressed":
        c.round_rect(1, 1, 23, 23, 4, (36, 36, 36))
    ink = (255, 255, 255) if kind in ("hover", "pressed") else TEXT_GREY
    if direction == "up":
        c.polyline([(7, 14.5), (12, 9.5), (17, 14.5)], 2.0, ink)
    else:
        c.polyline([(7, 9.5), (12, 14.5), (17, 9.5)], 2.0, ink)
    c.keyed()
    return c


def painters(brand):
    return {
        # Backgrounds (full pages 720 x 456 drawn 1:1; licence and message boxes stretched).
        395: lambda: page_background(brand, 720, 456, band=True, hero_y=120),
        275: lambda: page_background(brand, 720, 456, mark=True),
        424: lambda: page_background(brand, 720, 456),
        425: lambda: page_background(brand, 720, 456, hero_y=120),
        272: lambda: license_background(brand),
        394: tip_background,
        271: lambda: banner(brand),
        273: lambda: banner(brand),
        # Pictures.
        311: icon_product,
        318: success_mark,
        319: lambda: icon_round('i', (52, 120, 200), TIP),
        360: lambda: icon_round('?', (232, 150, 30), TIP),
        # Close buttons: page (hover, pressed, normal, disabled), start page, message boxes.
        452: lambda: close_button("hover", PAGE), 453: lambda: close_button("pressed", PAGE),
        451: lambda: close_button("normal", PAGE), 450: lambda: close_button("disabled", PAGE),
        345: lambda: close_button("hover", PAGE), 343: lambda: close_button("pressed", PAGE),
        344: lambda: close_button("normal", PAGE),
        357: lambda: close_button("hover", TIP), 359: lambda: close_button("pressed", TIP),
        358: lambda: close_button("normal", TIP),
        # Check boxes: hover, checked, normal, disabled, disabled-checked.
        340: lambda: check_box("hover"), 342: lambda: check_box("checked"), 341: lambda: check_box("normal"),
        347: lambda: check_box("disabled"),
        431: lambda: check_box("hover"), 429: lambda: check_box("checked"), 432: lambda: check_box("normal"),
        446: lambda: check_box("checked"), 434: lambda: check_box("normal"),
        430: lambda: check_box("hover"), 445: lambda: check_box("checked"), 433: lambda: check_box("normal"),
        427: lambda: check_box("disabled"), 439: lambda: check_box("disabled_checked"),
        # Radio buttons.
        456: lambda: radio("hover"), 466: lambda: radio("checked"), 458: lambda: radio("normal"),
        348: lambda: radio("hover"), 350: lambda: radio("checked"), 349: lambda: radio("normal"),
        455: lambda: radio("disabled"),
        # Browse buttons.
        409: lambda: browse_button("hover"), 411: lambda: browse_button("pressed"),
        410: lambda: browse_button("normal"), 493: lambda: browse_button("disabled"),
        # Custom view toggle: expand while hidden, collapse while shown.
        491: lambda: chevron("down", "hover"), 492: lambda: chevron("down", "pressed"),
        490: lambda: chevron("down", "normal"),
        489: lambda: chevron("up", "hover"), 488: lambda: chevron("up", "pressed"), 487: lambda: chevron("up", "normal"),
    }


def brand_name(config_path):
    root = ET.parse(config_path).getroot()
    value = root.find("BrandName/Value")
    return value.text.strip() if value is not None and value.text else "Setup"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--config", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--icon")
    parser.add_argument("ids", nargs="+", type=int)
    args = parser.parse_args()
    brand = brand_name(args.config)
    table = painters(brand)
    os.makedirs(args.out, exist_ok=True)
    if args.icon:
        write_ico(args.icon, [app_icon(brand, size) for size in (16, 32, 48)])
    for resource_id in args.ids:
        if resource_id not in table:
            print("make-skin: no picture is defined for bitmap %d" % resource_id, file=sys.stderr)
            return 1
        write_bmp(os.path.join(args.out, "%d.bmp" % resource_id), table[resource_id]())
    return 0


if __name__ == "__main__":
    sys.exit(main())
