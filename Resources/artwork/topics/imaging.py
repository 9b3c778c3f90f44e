"""How the image is put on the sheet: resolution, halftone, inversion and shift."""

import math

from PIL import Image

from geometry import Box
from palette import ACCENT, ACCENT_TINT, INK, PRINT, WHITE
from picture import FIELD_ICON, Picture
from shapes import SHEET, arrow, left_to_printer

TILE = Box(7, 7, 56, 56)
TILE_PIXELS = 42
# The side of one dot, in pixels.
RESOLUTIONS = {600: 6, 1200: 3, 1800: 1}

MIRRORED = Image.Transpose.FLIP_LEFT_RIGHT
# The paper, the print and its flip.
INVERSIONS = {
    "Off": (WHITE, INK, None),
    "Mirror": (WHITE, INK, MIRRORED),
    "Negative": (INK, WHITE, None),
    "Negative&Mirror": (INK, WHITE, MIRRORED),
}


def dotted_curve(canvas, dot, colour):
    """A quarter of a disc, built from square dots."""
    canvas.box(TILE, WHITE)
    area = TILE.inset(4)
    for rise in range(0, TILE_PIXELS, dot):
        length = round(math.sqrt(TILE_PIXELS**2 - (rise + dot / 2) ** 2) / dot) * dot
        bottom = area.bottom - rise
        canvas.box(Box(area.left, bottom - dot + 1, area.left + length - 1, bottom), colour, None, 0)


def resolution(canvas, dpi):
    dotted_curve(canvas, RESOLUTIONS[dpi], ACCENT)
    canvas.text((29, 44), str(dpi), 13, WHITE)


def halftone(canvas, colour=ACCENT):
    canvas.box(TILE, WHITE)
    for row in range(5):
        for column in range(5):
            canvas.disc((14.5 + column * 8.5, 14.5 + row * 8.5), 4.1 - (row + column) * 0.38, colour)


def inversion(canvas, paper, colour, flip):
    canvas.box(SHEET, paper)
    canvas.text(SHEET.centre, "R", 34, colour, flip)


def image_shift(canvas):
    canvas.box(SHEET, WHITE)
    was = Box(16, 10, 37, 39)
    canvas.dashes([*was.corners, was.corners[0]], PRINT)
    canvas.box(was.moved(10, 14), ACCENT_TINT, ACCENT)
    arrow(canvas, [(21, 16), (34, 35)], head=6)


def shift_axis(canvas, ends):
    canvas.box(Box(1, 1, 22, 22), WHITE, radius=2)
    arrow(canvas, ends, both_ends=True)


def pictures():
    for dpi in RESOLUTIONS:
        yield Picture(f"ImageOptions_Resolution_{dpi}.gif", resolution, dpi)
    yield Picture("ImageOptions_AntiAliasing_PrnDef.gif", left_to_printer, dotted_curve, RESOLUTIONS[600], PRINT)
    yield Picture("ImageOptions_Halftone.gif", halftone)
    yield Picture("ImageOptions_Halftone_PrnDef.gif", left_to_printer, halftone, PRINT)
    for name, arguments in INVERSIONS.items():
        yield Picture(f"ImageOptions_InvertImage_{name}.gif", inversion, *arguments)
    yield Picture("ImageOptions_ImageShift.gif", image_shift)
    yield Picture("ImageOptions_ImageShift_Value_X.gif", shift_axis, [(7, 11.5), (16, 11.5)], size=FIELD_ICON)
    yield Picture("ImageOptions_ImageShift_Value_Y.gif", shift_axis, [(11.5, 7), (11.5, 16)], size=FIELD_ICON)
