"""Staples, holes and bindings as layers over a portrait sheet, and the ways of stacking sets."""

import glyphs
from canvas import OUTLINE
from geometry import Box, Panel
from palette import ACCENT, ACCENT_TINT, PRINT, SHADE, WHITE
from picture import Picture
from shapes import SHEET, badge, badged_page, panel_print, print_lines

MIMIC_SIZE = (160, 160)
MIMIC_SHEET = Box(28, 13, 131, 146)

# A position's name gives its place on a portrait and then on a landscape page.
LEFT, TOP, BOTTOM, RIGHT = "LT", "TR", "BL", "RB"
EDGES = (LEFT, TOP, BOTTOM, RIGHT)
CORNERS = {"TLTR": (0, 0), "BLTL": (0, 1), "TRBR": (1, 0), "BRBL": (1, 1)}

# Places along an edge, as fractions of its length.
STAPLES = {"CtSt": (0.5,), "2St": (0.27, 0.73), "4St": (0.14, 0.38, 0.62, 0.86)}
HOLES = {"2Hp": (0.37, 0.63), "3Hp": (0.26, 0.5, 0.74), "4Hp": (0.26, 0.42, 0.58, 0.74)}

# In pixels of the standard sheet. Staples stay outside the holes, since both can share an edge.
STAPLE_INSET = 3
STAPLE_LENGTH = 6
STAPLE_WEIGHT = 3
HOLE_INSET = 8
HOLE_RADIUS = 2.4
PRINT_INSET = 13


def scale_of(sheet):
    return sheet.width / SHEET.width


def on_edge(sheet, edge, fraction, inset, shift=0):
    """The point `inset` inside an edge, `shift` beyond a fraction of its length."""
    x, y = (value + shift * scale_of(sheet) for value in sheet.at(fraction, fraction))
    inner = sheet.inset(inset * scale_of(sheet))
    return {LEFT: (inner.left, y), RIGHT: (inner.right, y), TOP: (x, inner.top), BOTTOM: (x, inner.bottom)}[edge]


def paper(canvas, sheet):
    scale = scale_of(sheet)
    canvas.box(sheet, WHITE)
    print_lines(canvas, sheet.inset(PRINT_INSET * scale), SHADE, round(4 * scale**0.8), round(2 * scale**0.5))


def corner_staple(canvas, sheet, corner):
    scale = scale_of(sheet)
    x, y = sheet.at(*corner)
    dx, dy = ((1 - 2 * side) * scale for side in corner)
    canvas.line([(x + 3 * dx, y + 7 * dy), (x + 7 * dx, y + 3 * dy)], ACCENT, STAPLE_WEIGHT * scale**0.5)


def edge_staples(canvas, sheet, edge, places):
    for place in places:
        ends = [on_edge(sheet, edge, place, STAPLE_INSET, side * STAPLE_LENGTH / 2) for side in (-1, 1)]
        canvas.line(ends, ACCENT, STAPLE_WEIGHT * scale_of(sheet) ** 0.5)


def holes(canvas, sheet, edge, places):
    for place in places:
        canvas.disc(on_edge(sheet, edge, place, HOLE_INSET), HOLE_RADIUS * scale_of(sheet) ** 0.8, ACCENT)


def coil_holes(canvas, edge):
    for step in range(-4, 5):
        x, y = on_edge(SHEET, edge, 0.5, 5, step * 5)
        canvas.box(Box(x - 1, y - 1.5, x + 1, y + 0.5), ACCENT, None, 0.5)


def binding(canvas, edge):
    x, _ = on_edge(SHEET, edge, 0, 3)
    canvas.box(Box(x - 3, SHEET.top, x + 3, SHEET.bottom), ACCENT, None)


def creases(canvas, letter):
    for down in (1 / 3, 2 / 3):
        canvas.dashes([SHEET.at(0.05, down), SHEET.at(0.97, down)], ACCENT)
    badge(canvas, letter)


def z_folded(canvas, sheet, bound_edge):
    """A double sheet whose free half is folded back on itself; the bound edge stays clear for staples and holes."""

    def top(across, down):
        return sheet.at(across if bound_edge == LEFT else 1 - across, down)

    canvas.box(sheet, WHITE)
    canvas.polygon(Panel(top(1, 0), top(0.45, 0.06), sheet.height).corners, ACCENT_TINT)
    flap = Panel(top(0.45, 0.06), top(1.16, 0.085), sheet.height)
    canvas.polygon(flap.corners, WHITE)
    panel_print(canvas, flap, PRINT, round(6 * scale_of(sheet) ** 0.5))
    canvas.line([top(1, 0), flap.start, flap.end], ACCENT)


def finished(canvas, mark, *arguments):
    paper(canvas, SHEET)
    mark(canvas, SHEET, *arguments)


def slip_sheets(canvas):
    for step, fill in enumerate((WHITE, ACCENT, WHITE)):
        box = Box(23, 5, 55, 47).moved(step * -7, step * 6)
        canvas.box(box, fill)
    print_lines(canvas, box.inset(7))


def stacks(canvas, shifts):
    """Two sets of two subsets seen from the side, each subset pushed aside by its shift."""
    for index, shift in enumerate(shifts):
        left = 14 + shift - max(shifts) // 2
        box = Box(left, 11, left + 35, 19).moved(0, index * 11)
        canvas.box(box, WHITE if index < 2 else ACCENT_TINT)
        canvas.line([box.at(0.04, 0.5), box.at(0.96, 0.5)], PRINT, OUTLINE)


OFFSETS = {
    "NoOffset": (0, 0, 0, 0),
    "OffsetSets": (12, 12, 0, 0),
    "OffsetSubset": (8, 0, 8, 0),
    "OffsetBoth": (20, 14, 6, 0),
}


def layers():
    """The name, drawing and position of every staple and hole layer."""
    for name, corner in CORNERS.items():
        yield f"1St_{name}", corner_staple, (corner,)
    for edge in EDGES:
        for name in ("CtSt", "2St"):
            yield f"{name}_{edge}", edge_staples, (edge, STAPLES[name])
        for name, places in HOLES.items():
            yield f"{name}_{edge}", holes, (edge, places)


def layered_pictures():
    mimic = "ProductionFinishing_MultiFin_Mimic"
    yield Picture("ProductionFinishing_Normal.gif", paper, SHEET)
    yield Picture(f"{mimic}_Paper.gif", paper, MIMIC_SHEET, size=MIMIC_SIZE)
    for name, draw, position in layers():
        yield Picture(f"ProductionFinishing_{name}.gif", draw, SHEET, *position, over=WHITE)
        yield Picture(f"{mimic}_{name}.gif", draw, MIMIC_SHEET, *position, size=MIMIC_SIZE, over=WHITE)
    for side, edge, free_side in (("Left", LEFT, "Right"), ("Right", RIGHT, "Left")):
        yield Picture(f"ProductionFinishing_ZFold_Half_{side}.gif", z_folded, SHEET, edge)
        yield Picture(f"{mimic}_ZFoldHalfSheet-{side}Bind.gif", z_folded, MIMIC_SHEET, edge, size=MIMIC_SIZE)
        # The Paper/Output panel asks for these two by the side of the fold, not of the binding.
        yield Picture(f"ProductionFinishing_ZFold_HalfSheet-{free_side}Bind.gif", z_folded, SHEET, edge)


def pictures():
    yield from layered_pictures()
    yield Picture("image.gif", paper, SHEET)
    for edge in (LEFT, RIGHT):
        yield Picture(f"CoilPunch_{edge}.gif", coil_holes, edge, over=WHITE)
        yield Picture(f"ProductionFinishing_Bnd_{edge}.gif", binding, edge, over=WHITE)
    yield Picture("ProductionFinishing_C_Fold.gif", creases, "C", over=WHITE)
    yield Picture("ProductionFinishing_Z_Fold.gif", creases, "Z", over=WHITE)
    yield Picture("ProductionFinishing_Custom.gif", badged_page, glyphs.SLIDERS)
    yield Picture("ProductionFinishing_Slip_Sheets.gif", slip_sheets)

    yield Picture("OfficeFinishing_None.gif", paper, SHEET)
    yield Picture("OfficeFinishing_1St.gif", finished, corner_staple, CORNERS["TLTR"])
    for name in ("2St", "4St"):
        yield Picture(f"OfficeFinishing_{name}.gif", finished, edge_staples, LEFT, STAPLES[name])
    for name, places in HOLES.items():
        yield Picture(f"OfficeFinishing_{name}.gif", finished, holes, LEFT, places)

    for name, shifts in OFFSETS.items():
        yield Picture(f"OffsetSubset_{name}.gif", stacks, shifts)
