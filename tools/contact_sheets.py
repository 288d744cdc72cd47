#!/usr/bin/env python3
"""Lays the built pictures out side by side, one sheet for each folder, at the size that a player sees."""

import argparse
import base64
import fnmatch
import struct
import subprocess
from collections import defaultdict
from html import escape
from pathlib import Path

SHEET_WIDTH = 1200
SHEET_HEIGHT = 1000
MARGIN = 10
CAPTION_HEIGHT = 16
NARROWEST_CELL = 100
# Whole screens are shown at half size, so that several fit on a sheet.
TALLEST_PICTURE = 900


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", metavar="PATTERN",
                        help='pictures such as "icon/*" or "dog/*a", put together on the sheet "selection"')
    parser.add_argument("--assets", type=Path, default=Path("build/release/assets"), help="the built resources")
    parser.add_argument("--out", type=Path, default=Path("build/contact_sheets"), help="where the sheets go")
    parser.add_argument("--zoom", type=float, default=1, help="enlarges the pictures")
    parser.add_argument("--paper", default="#cfe6b8", help="the colour behind the pictures")
    arguments = parser.parse_args()
    if not (arguments.assets / "image").is_dir():
        parser.error(f"no built pictures in {arguments.assets}")
    return arguments


def group_pictures(assets, patterns):
    """The files for each sheet, by the sheet's name."""
    groups = defaultdict(list)
    for file in sorted(assets.rglob("*.png")):
        name = file.relative_to(assets).with_suffix("").as_posix().removeprefix("image/")
        if not patterns:
            groups[name.rpartition("/")[0].replace("/", "_") or "image"].append(file)
        elif any(fnmatch.fnmatch(name, pattern) for pattern in patterns):
            groups["selection"].append(file)
    return groups


def cell(file, zoom):
    """(width, height, SVG) of one picture above its name."""
    data = file.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    scale = zoom * (0.5 if height > TALLEST_PICTURE else 1)
    width, height = width * scale, height * scale
    room = max(width, NARROWEST_CELL)
    caption = escape(file.stem[-int(room / 5.6):])
    source = "data:image/png;base64," + base64.b64encode(data).decode()
    svg = (f'<image x="{(room - width) // 2}" width="{width}" height="{height}" href="{source}"/>'
           f'<text x="{room / 2}" y="{height + 12}" font-size="10" text-anchor="middle">{caption}</text>')
    return room, height + CAPTION_HEIGHT, svg


def pages(cells):
    """Fills rows from left to right and yields (height, SVG) for each full page."""
    placed, x, y, bottom = "", MARGIN, MARGIN, 0
    for width, height, svg in cells:
        if placed and x + width > SHEET_WIDTH:
            x, y = MARGIN, bottom + MARGIN
            if y + height > SHEET_HEIGHT:
                yield y, placed
                placed, y, bottom = "", MARGIN, 0
        placed += f'<g transform="translate({round(x)} {round(y)})">{svg}</g>'
        x, bottom = x + width + MARGIN, max(bottom, y + height)
    yield bottom + MARGIN, placed


def render(target, height, content, paper):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{height:.0f}" '
           f'font-family="DejaVu Sans">{content}</svg>')
    subprocess.run(["rsvg-convert", "--unlimited", "-b", paper, "-o", target], input=svg.encode(), check=True)
    print(target)


def main():
    arguments = parse_arguments()
    arguments.out.mkdir(parents=True, exist_ok=True)
    for name, files in group_pictures(arguments.assets, arguments.patterns).items():
        cells = [cell(file, arguments.zoom) for file in files]
        for number, (height, content) in enumerate(pages(cells), 1):
            render(arguments.out / f"{name}-{number}.png", height, content, arguments.paper)


if __name__ == "__main__":
    main()
