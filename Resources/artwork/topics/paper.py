"""The stock icon, a base by family and colour with marks laid over it, and the stock dialogs' pictures."""

import glyphs
from canvas import OUTLINE
from geometry import Box, arc, polar
from palette import ACCENT, AVERAGE_STOCK, INK, SHADE, STOCK_COLOURS, WHITE, WINDOW
from picture import Picture
from shapes import SHEET, arrow, badge, badged_page, print_lines

ENVELOPE = Box(4, 14, 59, 49)
# The part of a sheet that is clear of the holes.
FACE = Box(22, 13, 45, 50)
CUSTOM_TYPES = range(1, 8)


def plain(canvas, colour):
    canvas.box(SHEET, colour)


def envelope(canvas, colour):
    canvas.box(ENVELOPE, colour)
    canvas.line([ENVELOPE.at(0.01, 0.02), ENVELOPE.at(0.5, 0.58), ENVELOPE.at(0.99, 0.02)], INK, OUTLINE)


def tabbed(canvas, colour, top, bottom):
    edge = SHEET.right
    tab = [(edge, top), (edge + 6, top + 2), (edge + 6, bottom - 2), (edge, bottom)]
    canvas.polygon(SHEET.corners[:2] + tab + SHEET.corners[2:], colour)


def full_cut_tab(canvas, colour):
    tabbed(canvas, colour, SHEET.top, SHEET.bottom)
    canvas.dashes([SHEET.at(1, 0.06), SHEET.at(1, 0.96)], INK)


def pre_cut_tab(canvas, colour):
    for top, fill in ((40, SHADE), (23, SHADE), (6, colour)):
        tabbed(canvas, fill, top, top + 17)


def reloaded(canvas, colour):
    """A corner is turned over: this is the second side."""
    left, top, right, _ = SHEET
    crease = [(right - 13, top), (right, top + 13)]
    canvas.polygon([(left, top), *crease, *SHEET.corners[2:]], colour)
    canvas.polygon([*crease, (right - 13, top + 13)], SHADE)


FAMILIES = {
    "Plain": plain,
    "Envelope": envelope,
    "FullCutTab": full_cut_tab,
    "Pre-CutTab": pre_cut_tab,
    "Reloaded": reloaded,
}


def holes(canvas, paper=SHEET):
    for down in (0.2, 0.5, 0.8):
        canvas.disc((paper.left + 5, round(paper.at(0, down)[1])), 2.6, WINDOW, INK)


def envelope_holes(canvas):
    holes(canvas, Box(ENVELOPE.left, 19, ENVELOPE.right, 50))


def recycled(canvas):
    for start in (-80, 40, 160):
        arrow(canvas, arc((34, 31.5), 10, start, start + 72), INK, 6)


def labels(canvas):
    for row in range(4):
        for column in range(2):
            canvas.box(Box(21, 12, 32, 19).moved(column * 14, row * 11), None, INK, 2)


def gloss(canvas):
    for centre, radius in (((31, 27), 9), ((41, 34), 4)):
        star = [polar(centre, radius * (0.28 if step % 2 else 1), step * 45) for step in range(8)]
        canvas.polygon(star, WHITE)


def letterhead(canvas):
    canvas.disc((25, 16), 4, ACCENT)
    print_lines(canvas, Box(32, 13, FACE.right, 18), INK, 4)
    canvas.line([(FACE.left, 23), (FACE.right, 23)], INK, OUTLINE)


def pre_printed(canvas):
    canvas.box(Box(FACE.left, FACE.top, FACE.right, 17), ACCENT, None)
    canvas.box(Box(FACE.left, 22, FACE.right, FACE.bottom), None)
    canvas.line([(30, 22), (30, FACE.bottom)], INK, OUTLINE)
    for y in (29, 36, 43):
        canvas.line([(FACE.left, y), (FACE.right, y)], INK, OUTLINE)


def ordered(canvas):
    for step, number in enumerate("123"):
        canvas.text((26 + step * 8, 18 + step * 13), number, 14, INK)


def rough(canvas):
    for y in range(16, 50, 8):
        canvas.line([(FACE.left + step * 3, y + step % 2 * 3) for step in range(9)], INK, OUTLINE)


def archival(canvas):
    canvas.text((33, 27), "∞", 32, INK)


def heavyweight(canvas):
    badge(canvas, glyphs.WEIGHT)


def second_side(canvas):
    badge(canvas, "2", (29, 51), 7.5, INK)


def custom(number):
    return lambda canvas: badge(canvas, str(number))


def other(canvas):
    badge(canvas, "?")


OVERLAYS = {
    "Archival": [archival],
    "Heavyweight": [heavyweight],
    "HeavyweightGloss": [gloss, heavyweight],
    "HeavyweightGlossReloaded": [gloss, heavyweight, second_side],
    "HeavyweightReloaded": [heavyweight, second_side],
    "HolePunched": [holes],
    "HolePunchedEnvelope": [envelope_holes],
    "Labels": [labels],
    "LablesHeavyweight": [labels, heavyweight],
    "Letterhead": [letterhead],
    "LightweightGloss": [gloss],
    "LightweightGlossReloaded": [gloss, second_side],
    "OrderedStock": [ordered],
    "Other": [other],
    "Pre-Printed": [pre_printed],
    "Recycled": [recycled],
    "RoughSurface": [rough],
    **{f"Custom{number}": [custom(number)] for number in CUSTOM_TYPES},
}


def base(canvas, family, colour):
    family(canvas, STOCK_COLOURS[colour])
    if colour == "Clear":
        for streak in ([(21, 46), (27, 40)], [(26, 46), (36, 36)]):
            canvas.line(streak, WHITE)


def overlay(canvas, marks):
    for mark in marks:
        mark(canvas)


def fan(canvas, colours, numbers=""):
    """Three sheets, the first in front."""
    boxes = [Box(5, 20, 34, 58).moved(step * 12, step * -7) for step in range(3)]
    for box, colour in reversed(list(zip(boxes, colours))):
        canvas.box(box, STOCK_COLOURS[colour])
    for box, number in zip(boxes, numbers):
        canvas.text((box.right - 6, box.top + 9), number, 12, INK)


def custom_colour(canvas):
    fan(canvas, ("Yellow", "Pink", "Blue"))
    badge(canvas, glyphs.PENCIL)


def pictures():
    for name, family in FAMILIES.items():
        for colour in STOCK_COLOURS:
            yield Picture(f"Paper_{name}-{colour}.gif", base, family, colour)
    for name, marks in OVERLAYS.items():
        yield Picture(f"Paper_Overlay-{name}.gif", overlay, marks, over=AVERAGE_STOCK)
    yield Picture("Paper_Pre-CutTab_White.gif", pre_cut_tab, WHITE)
    yield Picture("Paper_Setup_OrderedStock.gif", fan, ("White", "Yellow", "Blue"), "123")
    yield Picture("Paper_Setup_CustomColor.gif", custom_colour)
    yield Picture("Paper_Setup_CustomType.gif", badged_page, glyphs.PENCIL)
