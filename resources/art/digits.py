"""The digit sheets from which numbers are set as rows of pictures."""

import plistlib

from art.kit import palette as c
from art.kit.paint import Picture, centred, lettering

GAP_PIXELS = 2

# Name: cell width, cell height, font size, colour.
SHEETS = {
    "number_a": (34, 46, 44, c.YELLOW),
    "number_b": (24, 32, 28, c.WHITE),
}


def _declare_sheet(assets, name, width, height, font_size, colour):
    lefts = [digit * (width + GAP_PIXELS) for digit in range(10)]
    digits = [lettering(left + width / 2, height / 2, str(digit), font_size, colour)
              for digit, left in enumerate(lefts)]
    assets.picture(f"number/{name}", Picture(lefts[-1] + width, height, "".join(digits)).svg())

    frames = {f"{name}{digit}.png": {"frame": "{{%d,0},{%d,%d}}" % (left, width, height)}
              for digit, left in enumerate(lefts)}
    assets.file(f"image/number/{name}.plist", plistlib.dumps({"frames": frames}))


def build(assets):
    for name, style in SHEETS.items():
        _declare_sheet(assets, name, *style)
    # The game asks for this one without an extension.
    assets.png("image/number_b_level", centred(42, 32, lettering(0, 2, "Lv.", 23, c.YELLOW)).svg())
