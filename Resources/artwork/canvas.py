"""A transparent surface with smooth edges: everything is drawn enlarged and then reduced."""

import functools
import math

from PIL import Image, ImageDraw, ImageFont

from geometry import between
from palette import INK, NOTHING

OVERSAMPLING = 8
OUTLINE = 1
STROKE = 2
DASH = 3


@functools.cache
def _font(size):
    return ImageFont.truetype("LiberationSans-Bold.ttf", round(size * OVERSAMPLING))


def _enlarged(point):
    return tuple((value + 0.5) * OVERSAMPLING - 0.5 for value in point)


def _reach(radius):
    """Pillow paints the samples on a shape's border too, which adds half a sample all round."""
    return radius * OVERSAMPLING - 0.5


class Canvas:
    """Later shapes replace earlier ones, so drawing in NOTHING erases."""

    def __init__(self, size):
        self._image = Image.new("RGBA", tuple(side * OVERSAMPLING for side in size), NOTHING)
        self._draw = ImageDraw.Draw(self._image)

    def image(self):
        return self._image.reduce(OVERSAMPLING)

    def polygon(self, points, fill, outline=INK):
        """With no outline of its own the shape still covers the pixels that an outline would."""
        if fill:
            self._draw.polygon([_enlarged(point) for point in points], fill)
        self.line([*points, points[0]], outline or fill, OUTLINE)

    def box(self, box, fill, outline=INK, radius=1):
        left, top = (value - _reach(OUTLINE / 2) for value in _enlarged(box[:2]))
        right, bottom = (value + _reach(OUTLINE / 2) for value in _enlarged(box[2:]))
        frame = [round(value) for value in (left, top, right, bottom)]
        self._draw.rounded_rectangle(frame, round(radius * OVERSAMPLING), fill, outline, OUTLINE * OVERSAMPLING)

    def disc(self, centre, radius, fill, outline=None):
        x, y = _enlarged(centre)
        reach = _reach(radius)
        self._draw.ellipse((x - reach, y - reach, x + reach, y + reach), fill, outline, OUTLINE * OVERSAMPLING)

    def line(self, points, colour, width=STROKE):
        """Ends and joins are round."""
        for start, end in zip(points, points[1:]):
            if start != end:
                self._segment(_enlarged(start), _enlarged(end), colour, _reach(width / 2))
        for point in points:
            self.disc(point, width / 2, colour)

    def dashes(self, points, colour, width=OUTLINE):
        """Every corner gets a dash."""
        for start, end in zip(points, points[1:]):
            steps = 2 * round(math.dist(start, end) / (2 * DASH)) + 1
            for step in range(0, steps, 2):
                dash = [between(start, end, step / steps), between(start, end, (step + 0.8) / steps)]
                self.line(dash, colour, width)

    def text(self, centre, text, size, colour, flip=None):
        """Centres the inked part of the text; `flip` is one of Pillow's transpositions."""
        font = _font(size)
        left, top, right, bottom = font.getbbox(text)
        mask = Image.new("L", (right - left, bottom - top))
        ImageDraw.Draw(mask).text((-left, -top), text, 255, font)
        mask = mask.crop(mask.getbbox())
        if flip is not None:
            mask = mask.transpose(flip)
        x, y = _enlarged(centre)
        self._draw.bitmap((round(x - mask.width / 2), round(y - mask.height / 2)), mask, colour)

    def _segment(self, start, end, colour, reach):
        scale = reach / math.dist(start, end)
        dx, dy = (start[1] - end[1]) * scale, (end[0] - start[0]) * scale
        sides = ((start, 1), (end, 1), (end, -1), (start, -1))
        self._draw.polygon([(round(x + side * dx), round(y + side * dy)) for (x, y), side in sides], colour)
