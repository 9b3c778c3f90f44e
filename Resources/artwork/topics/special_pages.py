"""Covers, inserts and exception pages: a row of sheets in which the special ones are coloured."""

import glyphs
from geometry import Box
from palette import ACCENT, ACCENT_TINT, PRINT, WHITE
from picture import Picture
from shapes import badge, print_lines

BUTTON_SIZE = (32, 32)

# The sheets from front to back.
DOCUMENTS = {
    "CoversOptions_None": (WHITE, WHITE, WHITE, WHITE),
    "CoversOptions_FrontOnly": (ACCENT, WHITE, WHITE, WHITE),
    "CoversOptions_BackOnly": (WHITE, WHITE, WHITE, ACCENT),
    "CoversOptions_Same": (ACCENT, WHITE, WHITE, ACCENT),
    "CoversOptions_Different": (ACCENT, WHITE, WHITE, ACCENT_TINT),
}
# Whether the front and the back of the cover are printed.
COVER_PRINTING = {
    "Blank": (False, False),
    "FrontSide": (True, False),
    "BackSide": (False, True),
    "BothSides": (True, True),
}
BUTTONS = {
    "Covers": (ACCENT, WHITE, ACCENT),
    "Inserts": (WHITE, ACCENT, WHITE),
    "Exceptions": (ACCENT_TINT, WHITE, WHITE),
}


def sheets(canvas, fills, front, step, raised=None):
    """Returns the sheet in front. The one at index `raised` is on its way in."""
    for index in reversed(range(len(fills))):
        box = front.moved(index * step[0], index * step[1] - (front.height // 5 if index == raised else 0))
        canvas.box(box, fills[index])
    return box


def document(canvas, fills):
    front = sheets(canvas, fills, Box(7, 18, 38, 58), (6, -4))
    print_lines(canvas, front.inset(7), PRINT if fills[0] == WHITE else WHITE)


def insert(canvas, position):
    fills = [ACCENT if index == position else WHITE for index in range(4)]
    front = sheets(canvas, fills, Box(7, 22, 35, 59), (7, -3), position)
    if position > 0:
        print_lines(canvas, front.inset(7))


def exception(canvas):
    document(canvas, (WHITE, ACCENT_TINT, WHITE, WHITE))
    badge(canvas, glyphs.SLIDERS)


def cover_printing(canvas, printed):
    """The cover's front and its back, side by side."""
    front = Box(3, 14, 29, 49)
    for side, fill, is_printed in zip((front, front.moved(31, 0)), (WHITE, ACCENT_TINT), printed):
        canvas.box(side, fill)
        if is_printed:
            print_lines(canvas, side.inset(6), ACCENT)


def add_button(canvas, name):
    front = sheets(canvas, BUTTONS[name], Box(2, 9, 17, 29), (4, -3), 1 if name == "Inserts" else None)
    if name == "Exceptions":
        print_lines(canvas, front.inset(4), ACCENT, 4)
    canvas.disc((24.5, 24.5), 8, WHITE)
    badge(canvas, glyphs.PLUS, (24.5, 24.5), 7)


def pictures():
    for name, fills in DOCUMENTS.items():
        yield Picture(f"SpclPgs_{name}.gif", document, fills)
    for name, printed in COVER_PRINTING.items():
        yield Picture(f"SpclPgs_CoversPrinting-{name}.gif", cover_printing, printed)
    yield Picture("SpclPgs_InsertsOptions-BeforePage1.gif", insert, 0)
    yield Picture("SpclPgs_InsertsOptions-AfterPage(s).gif", insert, 2)
    yield Picture("SpclPgs_Exceptions.gif", exception)
    for name in BUTTONS:
        yield Picture(f"ButtonGraphic_Add{name}.icns", add_button, name, size=BUTTON_SIZE)
