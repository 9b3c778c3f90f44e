"""The pictures of the accounting bundle."""

import glyphs
from geometry import Box
from palette import ACCENT, ERROR, PRINT, WHITE
from picture import Picture
from shapes import SHEET, badge, sign


def ledger(canvas, colour, glyph):
    canvas.box(SHEET, WHITE)
    for y in range(14, 50, 7):
        canvas.box(Box(18, y, 33, y + 1), PRINT, None)
        canvas.box(Box(38, y, 45, y + 1), colour, None)
    badge(canvas, glyph, colour=colour)


def error(canvas):
    centre = (23.5, 23.5)
    canvas.disc(centre, 21, ERROR)
    sign(canvas, glyphs.EXCLAMATION, centre, 10, WHITE, 5)


def pictures():
    yield Picture("Accounting-On.gif", ledger, ACCENT, glyphs.PERSON)
    yield Picture("Accounting-Off.gif", ledger, PRINT, glyphs.MINUS)
    yield Picture("ErrorIcon.gif", error, size=(48, 48))
