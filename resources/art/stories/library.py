"""The reading corner in which stories are sold, and the librarian who sits in it."""

import random

from art.dogs import UNIQUES, dog
from art.kit import palette as c
from art.kit.paint import Picture, at, soft
from art.kit.shapes import box, ellipse
from art.stories import places

SIZE = (530, 500)
LIBRARIAN = UNIQUES[7]
SPINE_COLOURS = (c.CORAL, c.TEAL, c.YELLOW, c.LILAC, c.GREEN, c.PINK, c.BLUE, c.PEACH)


def _books(chance, foot):
    x = -232
    while x < 212:
        width, height = chance.randint(16, 28), chance.randint(48, 70)
        band = soft(box(x, foot - height + 12, width, 5), c.CREAM, depth=0)
        yield soft(box(x, foot - height, width, height, 3), c.tint(chance.choice(SPINE_COLOURS), 0.3), band, depth=3)
        x += width + chance.choice((3, 3, 3, 16))


def corner():
    chance = random.Random(7)
    shelves = "".join("".join(_books(chance, foot)) + soft(box(-270, foot, 540, 12), c.TAN, depth=3)
                      for foot in (-420, -326, -232, -138))
    wall = soft(box(-270, -510, 540, 390), c.BISCUIT, depth=0)
    floor = soft(box(-270, -126, 540, 130), "#ecc591", depth=0)
    carpet = soft(ellipse(0, -58, 240, 46), c.tint(c.TEAL, 0.45), depth=0)
    return places.framed(SIZE, wall, floor, shelves, carpet)


def librarian(pose, mood):
    return Picture(280, 260, at(150, 244, dog(LIBRARIAN, pose, mood), scale=1.85))
