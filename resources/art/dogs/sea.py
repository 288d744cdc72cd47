"""Levels 26 to 30: the dogs of the sea."""

from art.dogs import anatomy as a
from art.dogs import faces, wardrobe
from art.dogs.figure import Dog
from art.dogs.pen import even, line, part, strap, trim
from art.kit import palette as c
from art.kit.paint import at, flat, stroke
from art.kit.shapes import blob, circle, dots, ellipse, fluff, path, polygon, star, tube, union

SHARK = "#74aee0"


def fish_tail(colour):
    fin = path("M-4 -4 Q6 -6 8 -12 Q12 -24 22 -25 Q22 -14 18 -6 Q24 0 24 9 Q14 9 9 3 Q4 8 -4 10Z")
    return part(fin, colour, line("M11 -6 L17 -17 M12 -2 L19 4", c.shade(c.shade(colour)), 1.5))


def tentacle(hip, foot, width):
    """Curls away from the middle of the body."""
    (x, y), outward = foot, hip[0] / 21
    curl = [(x + outward * 7, y), (x + outward * 17, y), (x + outward * 21, y - 9 * abs(outward))]
    return tube([hip, *curl], width + 4, width - 4)


SAILOR_CAP = (
    part(wardrobe.dome(19, 19), c.WHITE)
    + part(
        path("M-27 -10 Q0 -3 27 -10 L22 5 Q0 11 -22 5Z"),
        c.WHITE,
        wardrobe.band(c.NIGHT, 5, 5) + line("M-3 -5 L-3 3 M-7 0 Q-3 6 1 0", c.NIGHT, 1.6),
    )
)
SKIPPER = Dog(
    c.SAND, ears=a.FOLDED_EARS, mood="wink", ear_colour=c.BROWN, muzzle=c.WHITE, socks=c.WHITE,
    head_marks=a.eye_patch(c.WOOD),
    tail=a.whip_tail(c.SAND, c.WHITE),
    hat=at(0, -2, SAILOR_CAP, turn=-6),
    trunk_marks=wardrobe.shirt(c.WHITE, stroke("M-40 -11 L30 -11 M-40 -2 L30 -2 M-40 7 L30 7", c.NIGHT, 4)),
    collar=wardrobe.kerchief(c.RED),
    held=at(-4, -4, strap(circle(0, 0, 9), c.WHITE, 6), stroke(circle(0, 0, 9), c.RED, 6, dash=(1, 13.1))),
)

FIN = path("M-12 4 C-10 -12 2 -24 16 -25 Q10 -10 15 4Z")
TEETH = polygon([(-27, -9), *((x, -15 + x * x / 120 + x // 5 % 2 * 6) for x in range(-25, 26, 5)), (27, -9), (0, -24)])
NIBBLES = Dog(
    SHARK, a.PUPPY._replace(head_scale=1, neck=(-14, -26)), a.WIDE_HEAD,
    a.Ears(path("M31 -4 Q42 4 43 22 Q33 20 30 10Z")),
    "cheerful", muzzle=c.WHITE,
    head_marks=(
        trim(ellipse(-4, 7, 29, 24), c.CREAM, trim(TEETH.moved(-4, -1), c.WHITE))
        + flat(dots([(-22, -19), (17, -19)], 2), faces.PUPIL)
    ),
    hat=part(FIN, SHARK),
    tail=at(2, 4, fish_tail(SHARK)),
    trunk_marks=a.bib() + line("M10 -8 Q13 -3 10 2 M17 -8 Q20 -3 17 2", c.NIGHT, 1.6),
)

SPINE = polygon([(-8, -35), (0, -53), (8, -35)], 2.5)
PUFF = Dog(
    c.ORANGE, a.ALL_HEAD._replace(rump=(37, -19)), circle(0, -3, 38), a.spread(a.FOLDED_EARS, 2, -3), "puffed",
    ear_colour=c.CORAL, trunk_colour=c.CREAM,
    tail=fish_tail(c.CORAL),
    mane=part(union((SPINE.turned(turn) for turn in range(-125, 126, 25))).moved(0, -3), c.YELLOW, depth=0),
    head_marks=(
        flat(ellipse(-3, 27, 42, 21), c.CREAM)
        + a.spots("#e8803a", (-12, -24, 3.5), (2, -30, 3), (8, -18, 3.5), (27, -3, 3), (-4, -14, 2), (-31, -6, 2.5))
    ),
)

INKY = Dog(
    "#b99af0",
    a.ALL_HEAD._replace(leg=tentacle, clearance=11, hips=(-9, -21, 9, 21), neck=(0, -21)),
    even((0, -44), (27, -36), (38, -8), (31, 20), (0, 31)),
    a.spread(a.LONG_EARS, 4, -7), ear_colour="#9273d4", muzzle="#f0e6ff", socks=c.PINK, iris=c.PURPLE,
    head_marks=(
        a.spots(c.LILAC, (6, -30, 6), (-8, -20, 3.5), (14, -17, 3))
        + flat(ellipse(-15, -33, 7, 3.5, -35), c.WHITE, 0.7)
    ),
    hat=trim(star(-17, 3, 10, 5, rounding=2), c.CORAL),
)

SHELL = trim(
    fluff(0, -2, 12, 10, 8) + polygon([(-8, 2), (8, 2), (3, 10), (-3, 10)], 2),
    c.PINK,
    line("M0 8 L0 -8 M0 8 L-7 -5 M0 8 L7 -5", c.BERRY, 1.3),
)
FLUKE = path("M0 0 Q-15 -4 -14 -21 Q-2 -19 1 -10 Q6 -20 18 -19 Q16 -2 0 0Z")
MER_TAIL = path("M-12 -16 C6 -18 18 -6 26 -14 L34 -24 L40 -19 C42 10 22 22 -8 18 Q-2 0 -12 -16Z")
PEARL = Dog(
    "#e6fbf3",
    a.four_legged(24, 17, 7)._replace(hips=(-17, -8), neck=(-15, -29)),
    mood="content", ear_colour=c.TEAL, muzzle=c.WHITE, iris=c.TEAL,
    ears=a.Ears(a.LONG_EARS.shape + fluff(38, 16, 10, 13, 6)),
    glasses=faces.lashes(),
    clothes=(
        at(34, -22, part(FLUKE, c.PINK), turn=4)
        + part(
            MER_TAIL.scaled(0.92, 1.1), c.TEAL,
            a.scales(c.MINT, (2, -6), (3, 6), (11, 0), (12, 11), (20, 5), (21, -4), (29, -3)),
        )
    ),
    hair=trim(blob([(-20, -22), (-4, -33), (19, -25), (17, -14), (3, -17), (-4, -22), (-12, -15)]), c.TEAL),
    collar=wardrobe.pearls(),
    hat=at(-2, -13, SHELL, scale=1.15) + trim(circle(-2, -3, 3.6), c.WHITE),
)

DOGS = [SKIPPER, NIBBLES, PUFF, INKY, PEARL]
