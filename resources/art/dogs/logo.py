"""The title logo: the game's name in plump letters, with three of the dogs looking over it."""

from dataclasses import replace

from art.dogs import breeds
from art.dogs.figure import portrait
from art.dogs.pen import line, part
from art.kit import palette as c
from art.kit import props
from art.kit.paint import Picture, at, clipped, flat, small, stroke
from art.kit.shapes import box, ellipse, path, tube, union

WIDTH, HEIGHT = 600, 340
DOG_SCALE = 1.45

# Letters stand on their baseline, around x = 0.
T = tube([(-35, -102), (0, -105), (35, -102)], 30) + tube([(0, -102), (0, -3)], 31)
E = tube([(-24, -35), (0, -35), (29, -36)], 17) + tube(
    [(27, -39), (20, -63), (-2, -72), (-23, -61), (-29, -34), (-18, -7), (4, 1), (24, -5)], 23)
S = tube([(20, -65), (0, -72), (-19, -60), (-12, -42), (10, -32), (20, -15), (2, 0), (-21, -7)], 25)
L = tube([(-4, -106), (-4, -60), (-3, -16), (14, -2)], 29)

# Each letter with its place, its tilt, its colour and the place of its highlight.
LETTERS = [
    (T, (96, 278), -5, c.ORANGE, (-30, -108)),
    (E, (174, 282), 3, c.YELLOW, (-14, -70)),
    (S, (264, 278), -4, c.PINK, (-10, -72)),
    (S, (343, 282), 4, c.GREEN, (-10, -72)),
    (E, (433, 278), -4, c.BLUE, (-14, -70)),
    (L, (514, 280), 4, c.CORAL, (-7, -109)),
]
# Each dog with its place, its tilt and its mood, from back to front.
ONLOOKERS = [
    (replace(breeds.BUGLE, collar=""), (200, 134), -8, "happy"),
    (breeds.LOAF, (424, 133), 8, "wink"),
    (breeds.PIP, (311, 130), 0, "cheerful"),
]


def _letter(shape, place, turn, colour, shine):
    glint = flat(ellipse(*shine, 7, 3.6, -25), c.WHITE, 0.8)
    face = clipped(shape, flat(shape, c.shade(colour)), flat(shape.moved(-2, -5), colour), glint)
    return at(*place, stroke(shape, c.INK, 9), face, turn=turn)


def _plate():
    word = union(shape.turned(turn).moved(*place) for shape, place, turn, _, _ in LETTERS) + box(110, 196, 400, 70)
    edge = stroke(word + word.moved(0, 7), c.INK, 42)
    return edge + stroke(word, c.WHITE, 33) + flat(word, c.WHITE)


def _paws(dog):
    toes = line(path("M16.5 31 L16.5 35 M21.5 31 L21.5 35").paired(), width=1.5)
    return part(ellipse(19, 29, 8, 6).paired(), dog.socks or dog.coat, toes)


def logo():
    heads = [at(*place, portrait(dog, mood, flap=6), scale=DOG_SCALE, turn=turn)
             for dog, place, turn, mood in ONLOOKERS]
    paws = [at(x, 140, _paws(dog), scale=DOG_SCALE) for dog, (x, _), _, _ in ONLOOKERS]
    letters = [_letter(*letter) for letter in LETTERS]
    trinkets = [small(76, 98, props.bone(), 0.6), small(530, 104, props.heart(), 0.46, 14)]
    return Picture(WIDTH, HEIGHT, "".join([*heads, _plate(), *letters, *paws, *trinkets]))
