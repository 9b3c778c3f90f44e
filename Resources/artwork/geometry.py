"""Points and boxes, in pixels. A whole number is the centre of a pixel, so outlines on whole numbers are sharp."""

import math
from typing import NamedTuple


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def centre(self):
        return self.at(0.5, 0.5)

    @property
    def corners(self):
        """Clockwise from the top left."""
        return [self.at(0, 0), self.at(1, 0), self.at(1, 1), self.at(0, 1)]

    def at(self, across, down):
        """The point at these fractions of the width and the height."""
        return self.left + across * self.width, self.top + down * self.height

    def moved(self, dx, dy):
        return Box(self.left + dx, self.top + dy, self.right + dx, self.bottom + dy)

    def inset(self, margin):
        return Box(self.left + margin, self.top + margin, self.right - margin, self.bottom - margin)


class Panel(NamedTuple):
    """An upright piece of paper seen at an angle: its top edge and how far it hangs down."""

    start: tuple
    end: tuple
    height: float

    def at(self, across, down):
        x, y = between(self.start, self.end, across)
        return x, y + down * self.height

    def part(self, left, top, right, bottom):
        """The corners of a piece given in fractions."""
        return [self.at(*corner) for corner in Box(left, top, right, bottom).corners]

    @property
    def corners(self):
        return self.part(0, 0, 1, 1)


def between(start, end, fraction):
    return tuple(a + (b - a) * fraction for a, b in zip(start, end))


def polar(centre, radius, degrees):
    """Angles run clockwise from three o'clock."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)


def arc(centre, radius, start=0, end=360, steps=24):
    return [polar(centre, radius, start + (end - start) * step / steps) for step in range(steps + 1)]
