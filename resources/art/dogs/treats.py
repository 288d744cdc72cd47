"""Levels 16 to 25: the dogs of the bakery and of the garden."""

from art.dogs import anatomy as a
from art.dogs import wardrobe
from art.dogs.figure import Dog
from art.dogs.pen import even, glossy, line, part, strap, trim
from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, clipped, flat, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, tube, union

CRUST = "#d9934f"
CARAMEL = "#b9703a"
SAUSAGE = "#ec8462"
STRAWBERRY = "#fa6b6b"
CACTUS = "#7fcf9a"
BEE_BROWN = "#6b5148"


def sprinkles(*places):
    colours = (c.WHITE, c.YELLOW, c.BLUE, c.MINT, c.PURPLE)
    return "".join(at(x, y, stroke("M-2 0 L2 0", colours[index % len(colours)], 2.6), turn=index * 67)
                   for index, (x, y) in enumerate(places))


def cherry():
    return strap("M1 -12 Q2 -20 10 -22", c.LEAF, 1.5) + glossy(circle(0, -7, 8), c.RED)


def sprig(colour=c.GREEN):
    """A tail of two leaves."""
    leaves = (at(x, y, trim(props.LEAF.scaled(0.26), colour), turn=turn) for x, y, turn in ((6, -17, 0), (15, -8, 60)))
    return strap("M0 2 Q8 0 9 -8", colour, 3) + "".join(leaves)


def spines(*places):
    return line(union(path(f"M{x - 2.5} {y - 3} L{x} {y} L{x + 2.5} {y - 3}") for x, y in places), c.PINE, 1.5)


SLICE = path("M-33 28 L-33 -8 C-48 -18 -38 -40 0 -40 C38 -40 48 -18 33 -8 L33 28 Q33 35 26 35 L-26 35 Q-33 35 -33 28Z")
TOASTIE = Dog(
    CRUST, a.ALL_HEAD, SLICE, a.spread(a.FLOPPY_EARS, 10, 14), ear_colour=c.BROWN, muzzle=c.WHITE,
    head_marks=flat(SLICE.scaled(0.84, 0.85).moved(-1, -1), "#ffedc4"),
    tail=a.whip_tail(CRUST),
    hair=(
        flat(blob([(-20, -19), (-4, -27), (14, -20), (6, -12), (0, -14), (-10, -12)]), c.YELLOW)
        + at(-4, -24, trim(box(-10, -7, 20, 13, 3), "#ffe98f"), turn=-10)
    ),
)

ICING = path("M-50 -50 L50 -50 L50 8 Q38 20 31 14 Q27 28 17 23 Q8 33 -3 27 Q-16 33 -22 22 Q-33 26 -36 14 L-50 12Z")
DOUGHNUT = ellipse(0, -7, 43, 42)
SPRINKLES = Dog(
    c.SAND, a.ALL_HEAD, DOUGHNUT, a.spread(a.FOLDED_EARS, 6, -9), "cheerful", ear_colour=c.COCOA, muzzle=c.CREAM,
    tail=a.curled_tail(c.SAND, c.PINK),
    head_marks=(
        trim(ICING, c.PINK)
        + trim(ellipse(-3, -25, 11, 7), CRUST, flat(ellipse(-3, -21, 9, 5), c.COCOA))
        + sprinkles((-24, -22), (-16, -38), (4, -41), (17, -29), (27, -8), (-34, -6), (34, 4), (16, -15), (-18, -13))
    ),
)

BUN = box(-41, -7, 84, 22, 11)
FRANK = Dog(
    SAUSAGE, a.LONG._replace(rump=(38, -8), clearance=14), a.SLIM_HEAD, mood="wink", ear_colour="#b95a40",
    muzzle=c.PEACH,
    behind=part(BUN.moved(0, -19), c.SAND),
    tail=part(polygon([(0, 2), (8, -13), (17, -2)], 4), SAUSAGE),
    clothes=(
        part(box(-30, -19, 74, 20, 10), SAUSAGE)
        + strap("M-8 -11 Q-3 -19 2 -12 Q7 -6 12 -13 Q17 -19 22 -12 Q27 -6 33 -13", c.YELLOW, 3.5)
        + trim(fluff(4, -3, 39, 5, 16), c.GREEN)
        + glossy(BUN.moved(0, 4), c.SAND, flat(dots([(4, 5), (15, 10), (24, 4), (33, 9)], 1.4), c.WHITE), False)
    ),
    head_marks=stroke("M-17 -17 Q-12 -25 -8 -18 Q-4 -12 0 -19 Q4 -25 9 -17", c.YELLOW, 4),
    hat=strap("M6 -2 L9 -24", c.CREAM, 1.5) + trim(polygon([(9, -26), (27, -18), (8, -13)], 1.5), c.BLUE),
)

PUDDING = polygon([(-27, -34), (27, -34), (42, 33), (-42, 33)], 15)
SAUCE = path("M-40 -40 L40 -40 L40 -16 Q24 -12 20 -17 Q16 -6 10 -15 Q0 -20 -6 -14 Q-12 -8 -16 -16 Q-26 -20 -40 -12Z")
WOBBLE = Dog(
    "#ffe488", a.ALL_HEAD, PUDDING, a.spread(a.FLOPPY_EARS, 4, 2), ear_colour=CARAMEL, muzzle=c.CREAM, size=0.96,
    head_marks=flat(SAUCE, CARAMEL) + line("M-19 -27 L-8 -28", c.SAND, 3),
    collar=part(ellipse(0, 31, 48, 7), c.ICE),
    tail=a.stub_tail(c.WHITE),
    hat=trim(fluff(0, -5, 16, 8, 8), c.WHITE) + at(0, -7, cherry()),
)

PLEATS = line(union(path(f"M{x} 20 L{x * 0.8} 44") for x in range(-30, 31, 10)), c.shade(c.TEAL))
CASE = polygon([(-39, -8), *((x, -3 - x // 8 % 2 * 5) for x in range(-32, 33, 8)), (39, -8), (31, 13), (-31, 13)], 3)
CUPCAKE = Dog(
    c.BISCUIT, a.ALL_HEAD._replace(neck=(0, -33), clearance=8), ellipse(0, 5, 37, 29), a.spread(a.WAVY_EARS, 2, 5),
    "cheerful", ear_colour=c.LILAC, muzzle=c.WHITE, iris=c.PURPLE, perch=(1, -42, 0.7, 0),
    tail=a.curled_tail(c.LILAC, c.WHITE),
    clothes=part(CASE, c.TEAL, at(0, -26, PLEATS)),
    hair=part(
        tube([(-24, -20), (0, -17), (24, -20)], 15) + tube([(-15, -31), (15, -32)], 15) + ellipse(1, -40, 11, 7),
        c.LILAC,
        (
            line("M-20 -26 Q0 -22 21 -27 M-9 -37 Q2 -34 12 -38", c.PURPLE, 1.6)
            + sprinkles((-20, -18), (-6, -16), (9, -18), (22, -19), (-8, -30), (9, -29))
        ),
    ),
    hat=(
        trim(box(-3, -13, 6, 15, 2), c.WHITE, stroke("M-4 -3 L4 -7 M-4 -9 L4 -13", c.RED, 2))
        + trim(props.DROP.scaled(0.16).moved(0, -20), c.GOLD)
    ),
)

PETALS = union(props.LEAF.scaled(0.42, 0.34).moved(0, -36).turned(turn) for turn in range(0, 360, 30))
PETAL = Dog(
    "#e2b07a", head=a.SLIM_HEAD, mood="cheerful", trunk_colour=c.GREEN, ear_colour=c.BROWN, muzzle=c.CREAM,
    socks=c.LIME,
    ears=a.spread(a.FOLDED_EARS, -3, 3),
    tail=sprig(c.LEAF),
    trunk_marks=a.bib(c.LIME),
    mane=part(PETALS.turned(15).scaled(0.94), c.ORANGE, depth=0) + part(PETALS, c.YELLOW, depth=2),
    head_marks=flat(dots([(-10, -15), (-3, -19), (3, -14), (-4, -11), (-12, -22), (5, -22)], 1.3), c.BROWN),
)

BERRY = even((0, -34), (27, -32), (42, -10), (33, 18), (13, 35), (0, 38))
SEEDS = [(-27, -14), (-13, -15), (5, -14), (20, -17), (29, -2), (-34, 0), (22, 21), (-21, 23), (9, 29), (-8, 30)]
CALYX = union(props.LEAF.scaled(0.26, 0.3).moved(0, 11).turned(turn) for turn in (-88, -45, 0, 45, 88))
JAM = Dog(
    STRAWBERRY,
    a.ALL_HEAD._replace(hips=(-17, -8, 7, 16), clearance=9, rump=(27, -10)),
    BERRY, a.spread(a.FLOPPY_EARS, 8, -2), size=0.96, ear_colour=c.LEAF, trunk_colour=c.CREAM, muzzle=c.CREAM,
    head_marks=flat(union((props.DROP.scaled(0.06).moved(*seed) for seed in SEEDS)), c.YELLOW),
    tail=strap("M0 2 L12 -2", c.LEAF, 3) + wardrobe.blossom(17, -3, c.WHITE),
    hair=strap("M0 -34 Q-1 -44 6 -48", c.LEAF, 4) + at(-1, -36, part(CALYX.scaled(1.15, 0.85), c.GREEN, depth=2)),
)

RIBS = line("M-16 -40 Q-22 -26 -21 -12 M-3 -42 L-4 -14 M11 -40 Q17 -26 16 -12", c.LEAF, 1.8)
PRICKLES = Dog(
    CACTUS,
    a.ALL_HEAD._replace(neck=(0, -29), length=33, rump=(26, -3)),
    even((0, -40), (21, -33), (31, -6), (29, 24), (0, 32)),
    a.Ears(tube([(24, -4), (41, -9), (44, -30)], 15), tube([(41, -14), (43, -29)], 2)),
    "content", ear_lining=c.LEAF, muzzle="#e4f8e0",
    tail=part(ellipse(9, -3, 10, 7, -30), CACTUS),
    head_marks=RIBS + spines((-11, -22), (5, -26), (22, -16), (-25, -18), (6, -12), (23, 3)),
    clothes=(
        part(polygon([(-31, 0), (31, 0), (26, 14), (-26, 14)], 4), c.CORAL)
        + part(box(-35, -4, 70, 9, 4), c.CORAL)
    ),
    hat=wardrobe.blossom(4, -6, c.PINK, 0.36),
)

FEELER = strap("M8 2 Q9 -10 16 -15", BEE_BROWN, 1.5) + trim(circle(17, -16, 4.5), c.ORANGE)
BUMBLE = Dog(
    c.YELLOW, a.PLUMP, ear_colour=BEE_BROWN, muzzle=c.CREAM, socks=BEE_BROWN, mood="cheerful",
    trunk_marks=clipped(box(-40, -30, 80, 47), a.bands(BEE_BROWN, 7, -12, 3, 18)),
    collar=trim(fluff(0, 25, 27, 11, 10), c.WHITE),
    tail=part(polygon([(0, -2), (18, 2), (2, 13)], 3), BEE_BROWN),
    wing=part(ellipse(14, -17, 11, 18, 36), c.ICE, line("M4 -4 L18 -22", c.SKY)),
    hat=FEELER + at(-3, 0, FEELER, flip=True),
)

CAP = path("M-47 -13 C-47 -62 47 -62 47 -13 Q46 -6 36 -9 Q0 -21 -36 -9 Q-46 -6 -47 -13Z")
TOADSTOOL = Dog(
    c.CREAM, a.PUPPY, mood="content", ear_colour=c.TAN, muzzle=c.WHITE, socks=c.TAN, perch=(8, -45, 0.7, 12),
    ears=a.spread(a.FLOPPY_EARS, 2, 13),
    collar=trim(fluff(0, 26, 25, 9, 10), c.WHITE),
    tail=strap("M0 2 L9 -9", c.CREAM, 5) + at(10, -11, trim(wardrobe.dome(10, 9), c.RED), turn=35),
    hair=part(
        CAP, c.RED,
        a.spots(c.WHITE, (-22, -32, 8), (6, -40, 7), (29, -25, 8), (0, -23, 4), (-40, -18, 5), (-12, -49, 4)),
    ),
)

DOGS = [TOASTIE, SPRINKLES, FRANK, WOBBLE, CUPCAKE, PETAL, JAM, PRICKLES, BUMBLE, TOADSTOOL]
