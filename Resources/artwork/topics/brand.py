"""The background of the About box. White text goes over everything below the wordmark."""

from canvas import OUTLINE
from geometry import Box
from palette import ACCENT, ACCENT_TINT, INK, NIGHT, WHITE
from picture import Picture

WIDTH, HEIGHT = 440, 260
MARGIN = 24


def about(canvas):
    canvas.box(Box(0, 0, WIDTH - 1, HEIGHT - 1), NIGHT, None, 0)
    for depth, fill in ((2, ACCENT), (1, ACCENT_TINT), (0, WHITE)):
        canvas.box(Box(MARGIN, 41, MARGIN + 30, 80).moved(depth * 8, depth * -6), fill, NIGHT, 3)
    canvas.text((150, 56), "Orvel", 50, WHITE)
    canvas.line([(MARGIN, 104), (WIDTH - MARGIN, 104)], INK, OUTLINE)


def pictures():
    yield Picture("Brand_About.png", about, size=(WIDTH, HEIGHT))
