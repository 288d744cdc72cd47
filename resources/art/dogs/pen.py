"""The house look with the finer lines that a small figure with many parts needs."""

from art.kit.paint import cord, matte, solid, stroke
from art.kit.palette import INK
from art.kit.shapes import blob

OUTLINE_POINTS = 2.6
TRIM_POINTS = 2


def part(shape, colour, inside="", depth=None):
    """A large piece: a head, an ear, a hat."""
    return matte(shape, colour, inside, depth=depth, line=OUTLINE_POINTS)


def glossy(shape, colour, inside="", shine=True):
    return solid(shape, colour, inside, shine=shine, line=OUTLINE_POINTS)


def trim(shape, colour, inside=""):
    """A small piece on a large one: a badge, a button, a hatband."""
    return matte(shape, colour, inside, line=TRIM_POINTS)


def strap(shape, colour, width):
    return cord(shape, colour, width, line=TRIM_POINTS)


def line(shape, colour=INK, width=TRIM_POINTS):
    return stroke(shape, colour, width)


def even(*right_half):
    """A smooth symmetrical shape from its right half, which starts and ends on the axis."""
    return blob([*right_half, *((-x, y) for x, y in reversed(right_half[1:-1]))])
