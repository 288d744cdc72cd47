"""Heads, ears, builds, tails and markings to choose from.

Whatever belongs to the head is drawn around the head's middle, whatever belongs to the trunk around the trunk's, and a
tail from its root. A dog faces left.
"""

from typing import Callable, NamedTuple

from art.dogs.pen import even, line, part
from art.kit import palette as c
from art.kit.paint import flat, stroke
from art.kit.shapes import Shape, blob, box, circle, ellipse, fluff, path, polygon, star, tube, union

# The head is turned a little to the left, so the face lies this far off its middle.
FACE_X = -4

ROUND_HEAD = even((0, -28), (21, -23), (32, -5), (32, 15), (18, 26), (0, 28))
WIDE_HEAD = even((0, -26), (24, -22), (35, -5), (38, 15), (24, 27), (0, 29))
SLIM_HEAD = even((0, -28), (19, -23), (29, -5), (28, 14), (15, 25), (0, 27))
BOXY_HEAD = box(-31, -27, 62, 54, 17)
SHAGGY_HEAD = fluff(0, 0, 36, 31, 13)
TUFTED_HEAD = ROUND_HEAD + polygon([(28, -4), (40, 9), (34, 12), (37, 20), (16, 26)], 3).paired()
COWLICK = path("M-10 -26 Q-11 -34 -5 -37 Q-5 -32 -1 -30 Q1 -35 7 -35 Q4 -31 6 -26Z")


class Ears(NamedTuple):
    """The right ear. One with a lining stands up behind the head; one without hangs over it."""

    shape: Shape
    lining: Shape = None


FLOPPY_EARS = Ears(blob([(15, -27), (28, -28), (39, -15), (43, 1), (35, 8), (28, 0), (24, -14)]))
LONG_EARS = Ears(blob([(17, -26), (30, -25), (39, -7), (43, 14), (36, 25), (28, 17), (26, -6)]))
FOLDED_EARS = Ears(blob([(14, -27), (27, -32), (39, -24), (40, -10), (34, -6), (25, -16)]))
WAVY_EARS = Ears(FLOPPY_EARS.shape + fluff(37, 7, 11, 14, 6))
POMPOM_EARS = Ears(fluff(35, 3, 12, 17, 8) + fluff(29, -13, 9, 12, 6))
POINTED_EARS = Ears(polygon([(4, -24), (28, -49), (34, -6)], 9), polygon([(13, -23), (26, -39), (29, -14)], 5))
TALL_EARS = Ears(path("M4 -24 C9 -42 22 -55 33 -55 C42 -46 41 -22 30 -6Z"),
                 path("M13 -22 C16 -35 24 -45 31 -47 C35 -39 34 -25 28 -13Z"))
BEAR_EARS = Ears(circle(23, -26, 10), circle(23, -26, 5))


def spread(ears, dx, dy):
    """The ears moved out and up to suit a larger head."""
    return Ears(ears.shape.moved(dx, dy), ears.lining and ears.lining.moved(dx, dy))


def paw_leg(hip, foot, width):
    return tube([hip, foot], width + 2, width - 1) + ellipse(foot[0] - 1.5, foot[1] + 0.8, width * 0.56, 4.6)


def pompom_leg(hip, foot, width):
    return tube([hip, foot], width, width - 2) + fluff(foot[0], foot[1] + 1, 7.5, 6, 6)


class Build(NamedTuple):
    """Proportions. `length` and `depth` are the trunk's radii; places are measured from the trunk's middle."""

    length: float
    depth: float
    clearance: float
    trunk: Shape
    neck: tuple
    rump: tuple
    back: tuple
    grip: tuple  # where a raised paw holds something
    hips: tuple  # far front, near front, far hind, near hind
    leg_width: float = 11
    leg: Callable = paw_leg
    head_scale: float = 0.9
    all_head: bool = False


def four_legged(length=28, depth=18, clearance=8, trunk=None, leg_width=11):
    trunk = trunk or box(-length, -depth, 2 * length, 2 * depth, depth)
    return Build(length, depth, clearance, trunk, neck=(6 - length, -depth - 10), rump=(length - 5, 9 - depth),
                 back=(length - 13, 1 - depth), grip=(-length - 16, depth * 0.4),
                 hips=(8 - length, 19 - length, length - 21, length - 10), leg_width=leg_width)


PUPPY = four_legged(25, 16, 7)
STANDARD = four_legged()
PLUMP = four_legged(29, 22, 6)
LONG = four_legged(39, 14, 8, leg_width=10)._replace(neck=(-27, -25), rump=(33, -6))
LOW = four_legged(31, 18, 6)
TALL = four_legged(26, 15, 19, leg_width=10)
BURLY = four_legged(32, 22, 7, leg_width=14)
WOOLLY = four_legged(30, 21, 6, fluff(0, 0, 33, 23, 13))
# A dog that is all face, like a bun or a planet: its trunk hides behind a head that reaches 35 below its middle.
ALL_HEAD = Build(36, 14, 7, ellipse(0, -2, 24, 10), neck=(0, -25), rump=(32, -6), back=(30, -1), grip=(-41, 0),
                 hips=(-21, -10, 8, 19), head_scale=1, all_head=True)


def whip_tail(colour, tip=None):
    tail = tube([(0, 2), (10, -5), (13, -19)], 9, 6)
    return part(tail, colour, flat(circle(14, -21, 9), tip or colour), depth=2)


def stub_tail(colour):
    return part(fluff(6, -3, 9, 9, 6), colour)


def curled_tail(colour, inner=c.CREAM):
    swirl = "M3 0 C14 -3 13 -15 6 -14 C2 -13 2 -8 6 -8"
    return part(circle(7, -9, 12), colour, stroke(swirl, inner, 4.5))


def plume_tail(colour, tip=None):
    plume = path("M-3 6 C14 9 25 -2 23 -13 L20 -11 C22 -20 16 -28 8 -31 C9 -26 3 -22 2 -16 Q1 -8 -5 -6Z")
    return part(plume, colour, flat(fluff(14, -27, 14, 12, 7), tip or colour))


def blaze(colour=c.WHITE, width=7):
    """A stripe down the forehead that widens into the muzzle."""
    return flat((tube([(0, 8), (0, -30)], width + 5, width) + ellipse(0, 18, 19, 14)).moved(FACE_X, 0), colour)


def pale_cheeks(colour=c.WHITE):
    return flat((ellipse(19, 21, 23, 15).paired() + ellipse(0, 13, 11, 11)).moved(FACE_X, 0), colour)


def heart_mask(colour=c.WHITE):
    """A pale face below a widow's peak."""
    return flat((ellipse(13, 2, 14, 16).paired() + ellipse(0, 18, 33, 16)).moved(FACE_X, 0), colour)


def brow_dots(colour=c.WHITE):
    return flat(ellipse(12, -11, 4, 2.8, 12).paired().moved(FACE_X, 0), colour)


def eye_patch(colour):
    return flat(ellipse(FACE_X + 16, -2, 12, 13, -15), colour)


def bib(colour=c.WHITE):
    """A pale chest and belly."""
    return flat(ellipse(-22, 2, 16, 20) + ellipse(-4, 20, 22, 9), colour)


def saddle(colour):
    return flat(ellipse(9, -15, 21, 17), colour)


def spots(colour, *circles):
    return flat(union(ellipse(x, y, radius, radius * 0.85, x * 9) for x, y, radius in circles), colour)


def bands(colour, width, *places):
    """Stripes around the trunk."""
    return stroke(union(path(f"M{x - 3} -30 Q{x + 6} 0 {x - 1} 24") for x in places), colour, width)


def starlets(colour, *stars):
    return flat(union(star(x, y, radius, radius / 2, rounding=0.8) for x, y, radius in stars), colour)


def scales(colour, *places):
    return line(union(path(f"M{x} {y - 4} Q{x + 6} {y} {x} {y + 4}") for x, y in places), colour, 1.6)
