"""What becomes of a job: its type, saved format, sides, notes and pads."""

from PIL import Image

import glyphs
from canvas import OUTLINE
from geometry import Box, arc
from palette import ACCENT, ACCENT_TINT, INK, PRINT, SHADE, WHITE
from picture import FIELD_ICON, Picture
from shapes import SHEET, arrow, badge, badged_page, left_to_printer, page, print_lines, printer, sign

JOB_TYPES = {
    "HoldJob": glyphs.PAUSE,
    "SavedJob": glyphs.SAVE,
    "Fax": glyphs.SIGNAL,
    "SecurePrint": glyphs.LOCK,
    "DelayPrint": glyphs.CLOCK,
    "SampleSet": glyphs.CHECK,
}
# The label and the number of pages.
FORMATS = {"TIFF": ("TIFF", 1), "MTIFF": ("TIFF", 3), "PDF": ("PDF", 1), "FRF": ("FRF", 1), "FRFDRI": ("FRF+", 1)}
FIELD_CENTRE = (11.5, 11.5)


def background_form(canvas):
    form = Box(20, 5, 55, 49)
    canvas.box(form, ACCENT_TINT)
    canvas.box(Box(24, 9, 51, 12), ACCENT, None)
    canvas.box(Box(24, 20, 51, 45), None, ACCENT)
    page(canvas, Box(8, 16, 41, 58))


def saved_format(canvas, label, pages):
    for depth in reversed(range(pages)):
        page(canvas, SHEET.moved(depth * 3, depth * -2))
    tag = Box(6, 33, 43, 48)
    canvas.box(tag, ACCENT, None, 2)
    canvas.text(tag.centre, label, 12, WHITE)


def name_tag(canvas):
    canvas.polygon([(1, 11.5), (7, 5), (22, 5), (22, 18), (7, 18)], WHITE)
    canvas.disc((7, 11.5), 1.5, INK)
    print_lines(canvas, Box(11, 9, 19, 13), ACCENT, 4)


def small_file(canvas):
    canvas.box(Box(5, 1, 20, 22), WHITE)
    canvas.box(Box(2, 12, 15, 18), ACCENT, None)


def one_sided(canvas):
    canvas.box(SHEET, WHITE)
    canvas.line([(20, 12.5), (43, 12.5)], ACCENT)
    canvas.text(SHEET.centre, "1", 24, INK)


def two_sided(canvas, flip):
    """The front and the back of one sheet, the back as it reads after turning the sheet like a book's page."""
    front = Box(3, 21, 29, 56)
    back = front.moved(31, 0)
    canvas.box(front, WHITE)
    canvas.text(front.centre, "1", 20, INK)
    canvas.box(back, ACCENT_TINT)
    canvas.text(back.centre, "2", 20, INK, flip)
    if flip is None:
        arrow(canvas, arc((31.5, 25), 17, 215, 320))
    else:
        arrow(canvas, [(22, 16), *arc((29, 12), 7, 180, 360)[:-2], (36, 14)])
    head, foot = front.top + 4.5, front.bottom - 4.5
    for box, y in ((front, head), (back, head if flip is None else foot)):
        canvas.line([(box.left + 5, y), (box.right - 5, y)], ACCENT)


def banner(canvas):
    canvas.box(SHEET.moved(4, -2), SHADE)
    sheet = SHEET.moved(-1, 2)
    canvas.box(sheet, WHITE)
    canvas.box(Box(17, 15, 44, 25), ACCENT, None)
    print_lines(canvas, Box(17, 32, 44, 48))


def instructions(canvas):
    canvas.box(SHEET, WHITE, radius=3)
    canvas.box(Box(23, 3, 40, 10), SHADE, radius=2)
    for y in (22, 33, 44):
        sign(canvas, glyphs.CHECK, (22, y), 3.5, ACCENT)
        canvas.line([(30, y + 0.5), (44, y + 0.5)], PRINT)


def pad(canvas):
    for depth, fill in ((6, PRINT), (3, WHITE)):
        canvas.box(Box(12, 8, 51, 52 + depth), fill)
    canvas.polygon([(12, 8), (51, 8), (51, 41), (40, 52), (12, 52)], WHITE)
    canvas.polygon([(51, 41), (40, 52), (40, 41)], SHADE)
    for y in (22, 28, 34):
        canvas.line([(19, y), (44, y)], PRINT, OUTLINE)
    canvas.box(Box(11, 6, 52, 13), ACCENT, None, 2)


def pictures():
    yield Picture("JobType_NormalPrint.gif", page)
    yield Picture("JobType_BackgroundForm.gif", background_form)
    for name, glyph in JOB_TYPES.items():
        yield Picture(f"JobType_{name}.gif", badged_page, glyph)
    for name, arguments in FORMATS.items():
        yield Picture(f"JobType_JobFormat_{name}.gif", saved_format, *arguments)
    yield Picture("JobType_SavedJob_Save.gif", badge, glyphs.SAVE, FIELD_CENTRE, size=FIELD_ICON)
    yield Picture("JobType_SavedJob_Name.gif", name_tag, size=FIELD_ICON)
    yield Picture("JobType_SavedJob_Format.gif", small_file, size=FIELD_ICON)
    yield Picture("OutputColor_PrnDef.gif", printer)

    yield Picture("2SidedPrinting_1Sided.gif", one_sided)
    yield Picture("2SidedPrinting_2Sided.gif", two_sided, None)
    yield Picture("2SidedPrinting_2SidedFlip.gif", two_sided, Image.Transpose.ROTATE_180)
    yield Picture("2SidedPrinting_PrnDef.gif", left_to_printer, page)

    yield Picture("JobNotes_BannerMessage.gif", banner)
    yield Picture("JobNotes_SpecialInstructions.gif", instructions)
    yield Picture("PadPrint_Logo.png", pad)
