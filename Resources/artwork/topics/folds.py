"""Folds of a single sheet. They keep to the middle 54 pixels, the height of a row in the fold dialog."""

from picture import Picture
from shapes import folded_sheet

HEIGHT = 37

# The top edge of the folded sheet, seen from above and in front.
HALF_OPEN = [(9, 18), (32, 8), (55, 18)]
HALF_CLOSED = [(44, 20), (14, 11), (51, 7)]
C_OPEN = [(17, 20), (8, 8), (55, 8), (46, 20)]
C_CLOSED = [(38, 20), (9, 8), (54, 8), (34, 14)]
Z_INWARD = [(4, 18), (25, 8), (39, 18), (59, 8)]
Z_OUTWARD = [(4, 8), (24, 18), (38, 8), (59, 18)]

# The top edge and the panels that show print.
FOLDS = {
    "ProductionFinishing_BiFold_Inside": (HALF_OPEN, (0, 1)),
    "ProductionFinishing_BiFold_Outside": (HALF_CLOSED, (0,)),
    "ProductionFinishing_CTri-Fold_Inside": (C_OPEN, (1,)),
    "ProductionFinishing_CTri-Fold_Outside": (C_CLOSED, (0,)),
    "ProductionFinishing_ZFold_Inside": (Z_INWARD, (0, 1)),
    "ProductionFinishing_ZFold_Outside": (Z_OUTWARD, (0,)),
    "C_Fold": (C_CLOSED, (0,)),
    "Z_Fold": (Z_OUTWARD, (0,)),
}


def pictures():
    for name, (top_edge, printed) in FOLDS.items():
        yield Picture(f"{name}.gif", folded_sheet, top_edge, HEIGHT, printed)
