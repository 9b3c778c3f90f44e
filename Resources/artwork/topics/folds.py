"""Folds of a single sheet. They keep to 52 pixels of height, since the fold dialog's rows are 54 apart."""

from picture import Picture
from shapes import folded_sheet

HEIGHT = 37

# The top edge of the folded sheet, seen from above and in front.
VALLEY = [(8, 18), (31.5, 8), (55, 18)]
RIDGE = [(8, 8), (31.5, 18), (55, 8)]
C_OPEN = [(5, 19), (17, 8), (46, 8), (39, 19)]
C_CLOSED = [(42, 20), (11, 8), (52, 8), (28, 13)]
Z_OPEN = [(5, 8), (33, 8), (34, 17), (58, 19)]
Z_CLOSED = [(8, 7), (44, 9), (20, 17), (55, 19)]

# The top edge and the panels that show print.
FOLDS = {
    "ProductionFinishing_BiFold_Inside": (VALLEY, (0, 1)),
    "ProductionFinishing_BiFold_Outside": (RIDGE, (0, 1)),
    "ProductionFinishing_CTri-Fold_Inside": (C_OPEN, (1,)),
    "ProductionFinishing_CTri-Fold_Outside": (C_CLOSED, (0,)),
    "ProductionFinishing_ZFold_Inside": (Z_OPEN, (0,)),
    "ProductionFinishing_ZFold_Outside": (Z_CLOSED, (2,)),
    "C_Fold": (C_CLOSED, ()),
    "Z_Fold": (Z_CLOSED, ()),
}


def pictures():
    for name, (top_edge, printed) in FOLDS.items():
        yield Picture(f"{name}.gif", folded_sheet, top_edge, HEIGHT, printed)
