"""The title logo: the game's name in plump letters, with three of the dogs looking over it."""

from art.dogs import breeds
from art.dogs.figure import portrait
from art.dogs.pen import part
from art.kit import palette as c
from art.kit import props
from art.kit.paint import Picture, at, clipped, flat, small, stroke
from art.kit.shapes import ellipse, path, tube, union

WIDTH, HEIGHT = 580, 340
WEIGHT = 29

_E = [[(-24, -36), (0, -36), (26, -38)], [(26, -38), (19, -62), (-2, -70), (-23, -58), (-29, -33), (-17, -7), (4, -1), (22, -8)]]
_S = [[(20, -63), (0, -70), (-19, -58), (-12, -41), (10, -31), (20, -15), (2, -1), (-21, -8)]]
# Each letter's strokes above its baseline, then its place, its tilt and its colour.
LETTERS = [
    ([[(-36, -102), (0, -105), (36, -102)], [(0, -102), (0, -2)]], (78, 272), -6, c.ORANGE),
    (_E, (163, 276), 3, c.YELLOW),
    (_S, (255, 272), -4, c.PINK),
    (_S, (336, 276), 4, c.GREEN),
    (_E, (428, 272), -4, c.BLUE),
    ([[(-4, -106), (-4, -60), (-3, -16), (14, -2)]], (510, 274), 5, c.CORAL),
]


def _letter(strokes, place, turn):
    shape = union(tube(points, WEIGHT if len(strokes) == 1 or points is not _E[0] else 18) for points in strokes)
    return shape.turned(turn).moved(*place)


def _candy(shape, colour):
    face = clipped(shape, flat(shape, c.shade(colour)), flat(shape.moved(-2, -6), colour))
    return stroke(shape, c.INK, 10) + face


def _peeping(dog, x, y, turn, mood):
    """The head, and the two paws that go over the letters."""
    paw = part(ellipse(19, 30, 8.5, 7).paired(), dog.socks or dog.coat, stroke(path("M16 32 L16 37 M22 32 L22 37").paired(), width=1.6))
    return at(x, y, portrait(dog, mood, flap=8), paw, scale=1.5, turn=turn)


def logo():
    shapes = [_letter(strokes, place, turn) for strokes, place, turn, _ in LETTERS]
    word = union(shapes)
    plate = stroke(word.moved(0, 7), c.INK, 44) + stroke(word, c.INK, 44) + stroke(word, c.WHITE, 35)
    letters = "".join(_candy(shape, letter[-1]) for shape, letter in zip(shapes, LETTERS))
    dogs = (_peeping(breeds.BUGLE, 184, 128, -9, "happy") + _peeping(breeds.LOAF, 416, 124, 9, "wink")
            + _peeping(breeds.PIP, 300, 122, 0, "cheerful"))
    trinkets = small(62, 104, props.bone(), 0.6) + small(528, 104, props.heart(), 0.46, 14)
    return Picture(WIDTH, HEIGHT, plate + letters + dogs + trinkets)
