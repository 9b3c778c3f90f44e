"""The things that pictures are made of: sheets, print, arrows, badges, the printer."""

import math

from canvas import OUTLINE, STROKE
from geometry import Box, Panel, polar
from palette import ACCENT, INK, PRINT, SHADE, WHITE

# The sheet of a standard picture. Overlays are placed by it, so they line up with their bases.
SHEET = Box(12, 6, 51, 57)

BADGE_CENTRE = (48.5, 48.5)
BADGE_RADIUS = 11
GLYPH_STROKE = 1.7
LINE_PITCH = 5


def print_lines(canvas, area, colour=PRINT, pitch=LINE_PITCH, weight=STROKE):
    """A paragraph that fills the area, its last line short."""
    rows = range(round(area.top), round(area.bottom) + 1, pitch)
    for y in rows:
        right = area.at(0.6, 0)[0] if y == rows[-1] else area.right
        canvas.box(Box(round(area.left), y, round(right), y + weight - 1), colour, None, weight / 2)


def page(canvas, box=SHEET, fill=WHITE, colour=PRINT):
    """A printed sheet."""
    canvas.box(box, fill)
    print_lines(canvas, box.inset(round(box.width / 5)), colour)


def badged_page(canvas, glyph):
    page(canvas)
    badge(canvas, glyph)


def panel_print(canvas, panel, colour, rows=5):
    for row in range(rows):
        down = 0.2 + 0.6 * row / (rows - 1)
        canvas.line([panel.at(0.24, down), panel.at(0.76, down)], colour)


def folded_sheet(canvas, top_edge, height, printed=()):
    """A sheet standing on edge, its top following these points. `printed` lists the panels with print."""
    panels = [Panel(start, end, height) for start, end in zip(top_edge, top_edge[1:])]
    for panel in sorted(panels, key=lambda panel: panel.at(0.5, 0)[1]):
        is_printed = panels.index(panel) in printed
        canvas.polygon(panel.corners, WHITE if is_printed else SHADE)
        if is_printed:
            panel_print(canvas, panel, ACCENT)


def arrow(canvas, points, colour=ACCENT, head=5, both_ends=False):
    """The head sits on the last point and reaches a little beyond it."""
    canvas.line(points, colour)
    ends = [(points[-2], points[-1])] + ([(points[1], points[0])] if both_ends else [])
    for before, end in ends:
        heading = math.degrees(math.atan2(end[1] - before[1], end[0] - before[0]))
        canvas.polygon([polar(end, head * 0.6, heading + turn) for turn in (0, 120, 240)], colour, None)


def sign(canvas, glyph, centre, radius, colour, width=GLYPH_STROKE):
    for path in glyph:
        canvas.line([(centre[0] + x * radius, centre[1] + y * radius) for x, y in path], colour, width)


def badge(canvas, glyph, centre=BADGE_CENTRE, radius=BADGE_RADIUS, colour=ACCENT):
    """A disc with a glyph or a text on it."""
    canvas.disc(centre, radius, colour)
    if isinstance(glyph, str):
        canvas.text(centre, glyph, radius * 1.45, WHITE)
    else:
        sign(canvas, glyph, centre, radius / 2, WHITE)


def printer(canvas, box=Box(7, 9, 56, 54)):
    """Stands for "as the printer sees fit"."""

    def part(left, top, right, bottom):
        return Box(*(round(value) for value in (*box.at(left, top), *box.at(right, bottom))))

    canvas.box(part(0.2, 0, 0.8, 0.4), WHITE)
    canvas.box(part(0, 0.3, 1, 0.8), SHADE, radius=box.width / 12)
    canvas.disc(box.at(0.85, 0.44), max(1, box.width / 24), ACCENT)
    canvas.box(part(0.2, 0.6, 0.8, 1), WHITE)
    canvas.line(part(0.12, 0.6, 0.88, 0.6).corners[:2], INK, OUTLINE)


def left_to_printer(canvas, draw, *arguments):
    """Another picture with a small printer in its corner."""
    draw(canvas, *arguments)
    printer(canvas, Box(34, 35, 62, 61))
