"""The signs on small buttons, and the status icons of the named paper list."""

import glyphs
from palette import ACCENT, INK, WARNING
from picture import Picture
from shapes import badge, sign

SIZE = (16, 16)
CENTRE = (7.5, 7.5)

BUTTONS = {
    "MacUp.png": glyphs.CHEVRON_UP,
    "MacDown.png": glyphs.CHEVRON_DOWN,
    "Refresh.gif": glyphs.REFRESH,
    "Edit.icns": glyphs.PENCIL,
    "Delete.icns": glyphs.CROSS,
    "DeleteAll.icns": glyphs.BIN,
    "Undo.icns": glyphs.UNDO,
    "Move_Up.icns": glyphs.ARROW_UP,
    "Move_Down.icns": glyphs.ARROW_DOWN,
}
STATUSES = {
    "InUse.icns": (glyphs.CHECK, ACCENT),
    "InUse.gif": (glyphs.CHECK, ACCENT),
    "Unsupported.icns": (glyphs.EXCLAMATION, WARNING),
    "Unsupported.gif": (glyphs.EXCLAMATION, WARNING),
    "Info.icns": (glyphs.INFORMATION, INK),
}


def pictures():
    for name, glyph in BUTTONS.items():
        yield Picture(f"ButtonGraphic_{name}", sign, glyph, CENTRE, 5.5, INK, size=SIZE)
    for name, (glyph, colour) in STATUSES.items():
        yield Picture(f"NamedPaper_{name}", badge, glyph, CENTRE, 7, colour, size=SIZE)
    yield Picture("NamedPaper_Blank.icns", lambda canvas: None, size=SIZE)
