"""What the outdoor places have in common: sky, open ground and a hedge in front."""

from art.kit import palette as c
from art.kit import scenery
from art.kit.paint import at, flat, gradient
from art.kit.shapes import blob, box, ridge

WIDTH = 640
HEIGHT = 1136
FIELD = (24, 440, 616, 960)


def sky(*colours):
    return gradient(box(0, 0, WIDTH, 400), *colours)


def clouds(*places, colour=c.WHITE):
    """Each place is (x, y, scale)."""
    return "".join(at(x, y, scenery.cloud(colour), scale=scale) for x, y, scale in places)


def ground(horizon, far, near):
    """The open ground, paler in the distance, with patches of light on it."""
    edge = [(-20, horizon + 6), (160, horizon - 4), (420, horizon + 2), (660, horizon - 6)]
    patch = blob([(-90, 0), (-50, -20), (20, -24), (86, -8), (70, 16), (0, 20), (-50, 22)])
    patches = scenery.scatter(horizon, FIELD, 190, flat(patch, c.tint(far, 0.3), 0.35))
    return gradient(ridge(edge, HEIGHT), far, near) + patches


def grass(seed, colour, *extras):
    tuft = scenery.tuft(colour)
    return scenery.scatter(seed, FIELD, 78, tuft, *extras, tuft)


def hedge(dark, light, blossom=None):
    """Bushes along the bottom edge, rising at the corners to frame the field."""
    back = [(10, 1000, 1.5), (636, 990, 1.5), (130, 1075, 1.4), (520, 1075, 1.4)]
    front = [(30, 1130, 1.9), (610, 1130, 1.9), (215, 1170, 1.6), (420, 1175, 1.6)]
    return (
        "".join(at(x, y, scenery.bush(dark), scale=scale, flip=x > 320) for x, y, scale in back)
        + "".join(at(x, y, scenery.bush(light, blossom), scale=scale, flip=x < 320) for x, y, scale in front)
    )
