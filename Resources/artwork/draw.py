#!/usr/bin/python3
"""Draws every picture of one bundle into a folder."""

import argparse
from pathlib import Path

from topics import accounting, booklets, brand, buttons, finishing, folds, imaging, jobs, paper, special_pages

BUNDLES = {
    "orvelfeatures": (booklets, brand, buttons, finishing, folds, imaging, jobs, paper, special_pages),
    "accounting": (accounting,),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bundle", choices=BUNDLES)
    parser.add_argument("folder", type=Path, help="created if it is missing")
    arguments = parser.parse_args()

    arguments.folder.mkdir(parents=True, exist_ok=True)
    for topic in BUNDLES[arguments.bundle]:
        for picture in topic.pictures():
            picture.save(arguments.folder)


if __name__ == "__main__":
    main()
