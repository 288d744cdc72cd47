"""The dig spot: an untouched mound, and the five strokes of the spade that open it."""

from art.kit import palette as c
from art.kit import props, scenery, things
from art.kit.paint import at, centred, flat, glow, ground_shadow, matte, small, stroke
from art.kit.shapes import blob, dots, ellipse, fluff, union

SIZE = (170, 150)
STROKES = 5
PEBBLES = dots([(-36, 22), (-20, 31), (33, 25), (42, 15), (12, 33)], 2.6)


def _mound():
    heap = blob([(0, -26), (28, -16), (50, 10), (56, 30), (0, 39), (-56, 30), (-50, 10), (-28, -16)])
    cross = stroke("M-14 -6 L14 14 M14 -6 L-14 14", c.CREAM, 7)
    return (
        ground_shadow(0, 32, 66, 14)
        + matte(heap, c.WOOD, flat(PEBBLES, c.BROWN) + cross)
        + small(40, -28, props.sparkle(), 0.3)
        + at(-58, 38, scenery.tuft(c.LEAF)) + at(56, 40, scenery.tuft(c.LEAF))
    )


def _hole(share):
    rim = matte(fluff(0, 12 + 2 * share, 62 + 10 * share, 34, 13), c.WOOD, flat(PEBBLES.scaled(1.25), c.BROWN))
    across, down = 20 + 26 * share, 9 + 11 * share
    depth = flat(ellipse(0, 12, across, down * 0.8), c.INK, 0.45)
    return ground_shadow(0, 36, 72, 14) + rim + matte(ellipse(0, 7, across, down), c.COCOA, depth, depth=0)


def _spade_at_work(number):
    """The spade swings from side to side, and throws its clods the other way."""
    side = 1 if number % 2 else -1
    reach = 30 + 6 * number
    clods = union(ellipse(-side * reach * x, y, radius, radius * 0.8)
                  for x, y, radius in ((0.6, -34, 7), (1, -46, 5), (1.25, -22, 6)))
    return matte(clods, c.WOOD, line=2) + at(side * 24, -24, things.shovel(), scale=0.85, flip=side < 0)


def _treasure_light():
    twinkles = "".join(props.twinkle(x, y, radius) for x, y, radius in ((-46, -34, 10), (44, -44, 13), (58, -14, 7)))
    return glow(0, -10, 62, c.YELLOW, 0.9) + twinkles


def stages():
    yield _mound()
    for number in range(1, STROKES):
        yield _hole(number / STROKES) + _spade_at_work(number)
    yield _hole(1) + _treasure_light()


def build(assets):
    for number, drawing in enumerate(stages(), 1):
        assets.picture(f"crater/crater_{number}", centred(*SIZE, drawing).svg())
