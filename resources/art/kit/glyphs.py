"""One-colour signs for the faces of buttons. Each is drawn around the origin and fits a square of 100 points."""

from art.kit import palette as c
from art.kit.paint import cord, flat, lettering, matte, stroke
from art.kit.shapes import box, circle, path, polygon, union

# Signs are shown small, so their outline is heavier than a prop's.
LINE_POINTS = 5


def _bar(data, colour, width=16):
    return cord(data, colour, width, line=LINE_POINTS)


def _plate(shape, colour):
    return matte(shape, colour, line=LINE_POINTS, depth=0)


def previous(colour=c.WHITE):
    return _bar("M11 -29 L-18 0 L11 29", colour, 18)


def forward(colour=c.WHITE):
    return _bar("M-11 -29 L18 0 L-11 29", colour, 18)


def close(colour=c.WHITE):
    return _bar("M-24 -24 L24 24 M24 -24 L-24 24", colour, 18)


def check(colour=c.GREEN):
    return _bar("M-29 2 L-9 23 L30 -22", colour, 18)


def question(colour=c.WHITE):
    return lettering(0, 0, "?", 96, colour, line=LINE_POINTS)


def refresh(colour=c.WHITE):
    arc = path("M29 12 C18 42 -30 38 -31 0 C-30 -30 4 -40 20 -22")
    head = polygon([(38, -40), (38, -3), (2, -8)], 5)
    return stroke(arc, width=14 + 2 * LINE_POINTS) + _plate(head, colour) + stroke(arc, colour, 14)


def share(colour=c.WHITE):
    links = "M23 -26 L-25 0 L23 26"
    knots = circle(23, -26, 14) + circle(-25, 0, 14) + circle(23, 26, 14)
    return stroke(links, width=8 + 2 * LINE_POINTS) + _plate(knots, colour) + stroke(links, colour, 8)


def gear(colour=c.WHITE):
    teeth = union(box(-9, -41, 18, 22, 5).turned(turn) for turn in range(0, 360, 45))
    return _plate(teeth + circle(0, 0, 30), colour) + flat(circle(0, 0, 13), c.INK)


def forbidden(colour=c.RED):
    """Laid over another icon to say that it is off."""
    return cord(circle(0, 0, 38) + path("M-26 -26 L26 26"), colour, 9, line=3)
