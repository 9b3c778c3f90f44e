"""Booklets with and without layout, fold and staples, and what a booklet maker does to their edges."""

from enum import Flag, auto

import glyphs
from canvas import OUTLINE
from geometry import Box, Panel, arc
from palette import ACCENT, ACCENT_TINT, INK, PRINT, SHADE, WHITE
from picture import FIELD_ICON, Picture
from shapes import arrow, page, panel_print, sign

LARGE_SIZE = (128, 96)
LARGE_SPREAD = Box(14, 12, 114, 82)
SMALL_SPREAD = Box(6, 11, 58, 51)


class Has(Flag):
    LAYOUT = auto()
    OUTLINES = auto()
    FOLD = auto()
    STAPLES = auto()


STITCHED = Has.FOLD | Has.STAPLES

LARGE = {
    "Booklet": Has.LAYOUT,
    "Booklet-Outlines": Has.LAYOUT | Has.OUTLINES,
    "Booklet-Fold": Has.LAYOUT | Has.FOLD,
    "Booklet-Fold-Outlines": Has.LAYOUT | Has.FOLD | Has.OUTLINES,
    "Booklet-Fold-Staple": Has.LAYOUT | STITCHED,
    "Booklet-Fold-Staple-Outlines": Has.LAYOUT | STITCHED | Has.OUTLINES,
    "Fold": Has.FOLD,
    "Fold-Staple": STITCHED,
}
SMALL = {
    "Bklt_Layout": Has.LAYOUT,
    "Bklt_Fold": Has.FOLD,
    "Bklt_Fold_Layout": Has.LAYOUT | Has.FOLD,
    "Bklt_Fold&Stpl_Layout": Has.LAYOUT | STITCHED,
    "BKlt_Fold&Stple": STITCHED,
}


def halves(box, dip, spread=0):
    """The left and right pages, the spine `dip` lower than their outer edges."""
    spine = (box.centre[0], box.top + dip)
    height = box.height - dip
    return Panel((box.left - spread, box.top), spine, height), Panel(spine, (box.right + spread, box.top), height)


def booklet(canvas, box, features):
    dip = round(box.height / 7) if Has.FOLD in features else 0
    if Has.FOLD in features:
        for depth in (4, 2):
            for half in halves(Box(box.left, box.top + depth, box.right, box.bottom + depth), dip, depth):
                canvas.polygon(half.corners, SHADE)

    for half, number in zip(halves(box, dip), "23"):
        canvas.polygon(half.corners, WHITE)
        if Has.OUTLINES in features:
            canvas.polygon(half.part(0.14, 0.1, 0.86, 0.9), None, ACCENT)
        if Has.LAYOUT in features:
            canvas.text(half.at(0.5, 0.5), number, box.height * 0.42, INK)
        else:
            panel_print(canvas, half, PRINT, round(box.height / 9))

    if Has.STAPLES in features:
        right_page = halves(box, dip)[1]
        for down in (0.17, 0.65):
            canvas.line([right_page.at(0, down), right_page.at(0, down + 0.18)], ACCENT, 3)


def square_fold(canvas):
    """A closed booklet lying down, its spine pressed flat."""
    canvas.polygon([(7, 33), (22, 14), (58, 14), (43, 33)], WHITE)
    canvas.polygon([(43, 33), (58, 14), (58, 28), (43, 47)], ACCENT)
    canvas.polygon(Box(7, 33, 43, 47).corners, WHITE)
    for inset in (3, 6):
        turn = 43 - inset
        canvas.line([(8, 33 + inset), (turn, 33 + inset), (turn, 47 - inset), (8, 47 - inset)], PRINT, OUTLINE)


def trim(canvas):
    canvas.box(Box(38, 7, 49, 56), ACCENT_TINT)
    page(canvas, Box(8, 7, 42, 56))
    canvas.line([(42, 8), (42, 55)], WHITE, OUTLINE)
    canvas.dashes([(42, 7), (42, 57)], ACCENT)
    canvas.disc((47, 45), 11, ACCENT)
    sign(canvas, glyphs.SCISSORS, (47, 45), 6.5, WHITE, 1.4)


def gutter(canvas):
    canvas.box(Box(1, 4, 22, 19), WHITE)
    canvas.box(Box(9, 5, 14, 18), ACCENT, None, 0)
    for x in (4, 17):
        for y in (8, 11, 14):
            canvas.line([(x, y), (x + 2, y)], INK, OUTLINE)


def creep(canvas):
    """Nested sheets seen end on: the inner ones stick out further."""
    for radius, reach in ((8, 13), (5, 17), (2, 21)):
        bend = arc((10, 9), radius, 270, 90)
        canvas.line([(reach, 9 - radius), *bend, (reach, 9 + radius)], INK, OUTLINE)
    arrow(canvas, [(11, 20.5), (20, 20.5)], head=4)


def pictures():
    yield Picture("BookletCreation_None.gif", page, Box(37, 12, 90, 82), size=LARGE_SIZE)
    for name, features in LARGE.items():
        yield Picture(f"BookletCreation_{name}.gif", booklet, LARGE_SPREAD, features, size=LARGE_SIZE)
    for name, features in SMALL.items():
        yield Picture(f"ProductionFinishing_{name}.gif", booklet, SMALL_SPREAD, features)
    yield Picture("SquareFoldFinisher.gif", square_fold)
    yield Picture("TrimOuterEdgeFinisher.gif", trim)
    yield Picture("Booklet_Gutter.gif", gutter, size=FIELD_ICON)
    yield Picture("Booklet_Creep.gif", creep, size=FIELD_ICON)
