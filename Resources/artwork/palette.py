"""The colours of all pictures. The accent marks what a picture is about; the rest stays grey."""

NOTHING = (0, 0, 0, 0)
WINDOW = "#efefef"
WHITE = "#ffffff"
SHADE = "#dfe3e9"
PRINT = "#bcc3cd"
INK = "#46505f"
NIGHT = "#1c2532"

ACCENT = "#1f6fcb"
ACCENT_TINT = "#c9ddf5"

WARNING = "#e09612"
ERROR = "#cc3d33"

STOCK_COLOURS = {
    "White": WHITE,
    "Blue": "#b4d6f7",
    "Yellow": "#fcf08c",
    "Green": "#b7e3b4",
    "Pink": "#f9c9dc",
    "Clear": "#e6f0f4",
    "Buff": "#e9d3a6",
    "Goldenrod": "#f0c548",
    "Red": "#ee8179",
    "Ivory": "#fcf7df",
    "Gray": "#c8cacd",
    "Orange": "#f9b06b",
}
# What the marks that go on stock of any colour are blended with.
AVERAGE_STOCK = "#e8e4d8"
