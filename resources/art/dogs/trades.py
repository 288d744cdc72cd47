"""The hats and tools of the unique dogs' trades."""

from art.dogs import anatomy as a
from art.dogs import wardrobe as w
from art.dogs.pen import glossy, line, part, strap, trim
from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, flat, small, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, star

BLACK = c.CHARCOAL
NAVY = "#5a6cb5"
KHAKI = "#b9b06c"


def in_paw(drawing, scale=0.32, turn=-10):
    return small(-5, -9, drawing, scale, turn)


def stick(colour, tip):
    return strap("M2 7 L-6 -17", colour, 2.5) + at(-7, -20, tip, turn=-18)


def tall_hat(width, height):
    return polygon([(-width, 4), (-width - 2, -height), (width + 2, -height), (width, 4), (0, 7)], 4)


def hard_hat(colour, badge):
    shell = glossy(w.dome(25, 21), colour, stroke("M0 -22 L0 6", c.tint(colour), 8))
    return shell + strap("M-29 4 Q0 11 29 4", colour, 3.5) + at(-3, -7, badge)


def headband(colour):
    knot = trim(polygon([(31, -14), (47, -24), (45, -14), (50, -6)], 2), colour)
    return knot + strap("M-30 -14 Q0 -20 30 -14", colour, 6)


def goggles(colour):
    lenses = trim(circle(11, 0, 9).paired(), colour) + flat(circle(11, 0, 6).paired(), c.ICE)
    return strap("M-27 4 Q0 -3 30 4", c.BROWN, 4) + lenses + line("M-14 0 L-11 -3 M8 0 L11 -3", c.WHITE)


def coat_with_buttons(colour):
    return w.shirt(colour, flat(dots([(-8, 5), (0, 5), (8, 4)], 1.8), c.GOLD))


BADGE = trim(star(0, 0, 5.5, 3, rounding=1), c.GOLD)
MONOCLE = line(circle(14, 0.5, 9) + path("M22 5 Q29 18 22 27"), c.shade(c.ORANGE), 2.4)
FEDORA = blob([(-18, 4), (-16, -15), (-6, -19), (0, -16), (7, -19), (16, -15), (18, 4), (0, 7)])
PICK = strap("M-13 3 Q0 -6 13 3", c.SILVER, 3.5)
BAG = (
    strap("M-7 4 C-7 -8 5 -8 5 4", c.WHITE, 1.5)
    + trim(
        polygon([(-11, 2), (9, 2), (11, 19), (-13, 19)], 2),
        c.TEAL,
        flat(props.HEART.scaled(0.12).moved(-1, 11), c.WHITE),
    )
)
FLASK = (
    trim(
        polygon([(-8, -24), (0, -24), (0, -15), (9, 2), (-17, 2), (-8, -15)], 3),
        c.ICE, flat(box(-20, -9, 32, 14), c.GREEN),
    )
    + trim(circle(-7, -31, 2.4), c.LIME)
)
BERET = (
    trim(box(0, -18, 4, 8, 2), c.RED)
    + part(blob([(-22, 5), (-31, -4), (0, -14), (27, -6), (20, 4), (0, 4)]), c.RED)
)
TOQUE = part(
    fluff(0, -19, 27, 15, 8) + box(-17, -14, 34, 19, 4),
    c.WHITE,
    line("M-17 -4 Q0 -1 17 -4 M-7 -9 L-9 -17 M7 -9 L9 -17", c.GREY, 1.6),
)
TWEED = line("M-30 -9 L30 -9 M-30 -1 L30 -1 M-14 -20 L-14 8 M0 -20 L0 8 M14 -20 L14 8", c.BROWN, 1.4)
DEERSTALKER = (
    part(ellipse(22, 5, 13, 5, 18).paired(), c.WOOD)
    + part(w.dome(24, 19), c.TAN, TWEED)
    + w.bow(0, -20, c.BROWN, 0.6)
)
CLOCHE = (
    trim(circle(-4, -21, 2.4), c.GOLD)
    + at(-4, -7, glossy(w.dome(12, 12), c.SILVER))
    + strap("M-19 -3 L11 -3", c.SILVER, 2.5)
)
TRICORN = part(
    path("M-38 4 Q-30 -4 -24 -14 Q0 -34 24 -14 Q30 -4 38 4 Q0 12 -38 4Z"),
    BLACK,
    stroke("M-38 2 Q0 10 38 2", c.GOLD, 4) + flat(props.BONE.scaled(0.26).moved(0, -9), c.WHITE),
)
GUITAR = at(
    -4, 6, strap("M0 0 L-22 0", c.SAND, 3.5), trim(box(-30, -4, 9, 8, 2), BLACK),
    trim(circle(13, 0, 11) + circle(2, 0, 8), c.RED, flat(circle(6, 0, 3.6), c.INK) + line("M16 -4 L16 4", c.WHITE)),
    turn=18,
)
WIND_UP_KEY = (
    strap("M14 -14 L19 -26", c.GOLD, 3.5)
    + at(21, -31, strap(circle(6.5, 0, 4.5).paired(), c.GOLD, 3), turn=22)
)
MASK = flat(blob([(0, -5), (16, -11), (33, -9), (26, 6), (13, 10), (0, 4)]).paired().moved(a.FACE_X, 0), NAVY)
WILD_HAIR = path("M-6 -21 Q-20 -8 -44 -14 Q-36 -18 -35 -23 Q-44 -28 -44 -36 Q-36 -33 -30 -35 Q-33 -44 -27 -50 Q-20 "
                 "-41 -10 -42 Q-2 -54 14 -51 Q8 -47 10 -43 Q24 -42 34 -47 Q35 -38 30 -33 Q38 -30 46 -32 Q44 -24 36 "
                 "-21 Q38 -16 44 -13 Q12 -6 -6 -21Z")
DIVING_MASK = blob([(0, -11), (22, -10), (26, 3), (16, 11), (0, 2), (-16, 11), (-26, 3), (-22, -10)])
