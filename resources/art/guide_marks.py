"""The marks with which the guides' illustrations point things out."""

from art.kit import palette as c
from art.kit import props, things
from art.kit.paint import at, flat, glow, matte, stroke
from art.kit.shapes import circle, polygon


def trail(line, tip, turn):
    """A dotted way with an arrowhead, which points up when `turn` is 0."""
    head = matte(polygon([(0, -16), (15, 11), (-15, 11)], 4), c.WHITE, depth=0)
    return stroke(line, c.INK, 13, (1, 19)) + stroke(line, c.WHITE, 8, (1, 19)) + at(*tip, head, turn=turn)


def hand(x, y):
    """Its fingertip presses at the point."""
    press = flat(circle(x, y, 26), c.WHITE, 0.55) + stroke(circle(x, y, 34), c.WHITE, 4)
    return press + at(x + 16, y + 42, things.finger())


def sparkles(x, y):
    spots = ((-78, -40, 13), (70, -62, 16), (84, 18, 10), (-58, -88, 8))
    return glow(x, y, 125, c.YELLOW) + "".join(props.twinkle(x + dx, y + dy, radius) for dx, dy, radius in spots)
