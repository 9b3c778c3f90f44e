"""A picture: its file name, how it is drawn, and how it is written in the format that the name says."""

import io
import struct

from PIL import Image

from canvas import Canvas
from palette import WINDOW

STANDARD = (64, 64)
FIELD_ICON = (24, 24)

TRANSPARENT_INDEX = 255
ICNS_TYPES = {(16, 16): b"icp4", (32, 32): b"icp5"}

# The least opacity that a GIF keeps. A mark loses its faint pixels, which would be a halo on coloured paper.
FAINTEST_ON_WINDOW = 16
FAINTEST_ON_PAPER = 96


class Picture:
    """Drawn by `draw(canvas, *arguments)`. `over` is the colour that will lie under it, for a GIF's soft edges."""

    def __init__(self, name, draw, *arguments, size=STANDARD, over=WINDOW):
        self.name = name
        self._draw = draw
        self._arguments = arguments
        self._size = size
        self._over = over

    def save(self, folder):
        canvas = Canvas(self._size)
        self._draw(canvas, *self._arguments)
        path = folder / self.name
        encode = {".gif": self._gif, ".png": _png, ".icns": _icns}[path.suffix]
        path.write_bytes(encode(canvas.image()))

    def _gif(self, image):
        opacity = image.getchannel("A")
        faintest = FAINTEST_ON_WINDOW if self._over == WINDOW else FAINTEST_ON_PAPER
        flat = Image.new("RGB", image.size, self._over)
        flat.paste(image, mask=opacity)
        indexed = flat.quantize(TRANSPARENT_INDEX)
        indexed.paste(TRANSPARENT_INDEX, mask=opacity.point(lambda value: 255 if value < faintest else 0))
        return _encoded(indexed, "GIF", transparency=TRANSPARENT_INDEX, optimize=False)


def _encoded(image, file_format, **options):
    data = io.BytesIO()
    image.save(data, file_format, **options)
    return data.getvalue()


def _png(image):
    return _encoded(image, "PNG")


def _icns(image):
    """An icon family of one PNG; Pillow's own writer would add every size up to 1024 pixels."""
    return _chunk(b"icns", _chunk(ICNS_TYPES[image.size], _png(image)))


def _chunk(tag, data):
    header = struct.Struct(">4sI")
    return header.pack(tag, header.size + len(data)) + data
