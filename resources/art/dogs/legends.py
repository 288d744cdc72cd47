"""Levels 31 to 40: the dogs of legend and of the sky."""

from art.dogs import anatomy as a
from art.dogs import faces, wardrobe
from art.dogs.figure import Dog
from art.dogs.pen import glossy, line, part, strap, trim
from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, flat, glow, small, stroke
from art.kit.shapes import blob, box, circle, dots, fluff, path, polygon, star, tube, union

ARMOUR = "#cdd5e0"
INDIGO = "#6c66c4"
STORM = "#9092b2"
MIDNIGHT = "#6470bd"
DRAGON = "#f87463"
RAINBOW = (c.PINK, c.YELLOW, c.MINT, c.SKY, c.LILAC)


def rainbow_locks(points, step):
    """Coloured locks of hair side by side, each `step` from the last."""
    locks = [tube(points, 11, 5).moved(step[0] * index, step[1] * index) for index in range(len(RAINBOW))]
    return part(union(locks), c.WHITE, "".join(map(flat, locks, RAINBOW)))


HELMET = path("M-34 14 C-42 -46 42 -46 34 14 L25 16 Q28 -8 20 -12 L-26 -12 Q-32 -6 -29 15Z")
VISOR = trim(
    path("M-34 -20 Q-4 -32 30 -20 L28 -10 Q-4 -16 -33 -10Z"),
    c.SILVER,
    line("M-20 -21 L-20 -17 M-12 -23 L-12 -18 M-4 -23 L-4 -18 M4 -23 L4 -18 M12 -22 L12 -17"),
)
SHIELD = part(
    path("M-12 -13 Q0 -17 12 -13 C13 2 8 10 0 14 C-8 10 -13 2 -12 -13Z"),
    c.BLUE,
    flat(props.PAW.scaled(0.19).moved(0, -3), c.YELLOW),
)
PLUME = blob([(-3, 0), (-7, -16), (8, -26), (28, -20), (35, -4), (24, -9), (20, -4), (10, -10), (4, 0)])
SIR_WAGS = Dog(
    c.SAND, mood="bold", ear_colour=c.WOOD, muzzle=c.WHITE, trunk_colour=ARMOUR, socks=c.SLATE, perch=(0, -29, 0.85, 0),
    ears=a.spread(a.FLOPPY_EARS, 3, 10),
    trunk_marks=a.bands(c.SLATE, 1.6, -12, 20),
    tail=a.whip_tail(c.SAND),
    clothes=at(9, 0, SHIELD),
    collar=strap(wardrobe.NECKLINE, c.GOLD, 5),
    hair=glossy(HELMET, ARMOUR) + VISOR + trim(circle(29, -15, 3.4), c.GOLD),
    hat=part(PLUME, c.RED) + trim(box(-5, -4, 10, 6, 2), c.GOLD),
)

WAND = strap("M1 6 L-5 -16", c.BROWN, 2.5) + trim(star(-6, -21, 8, 4, rounding=1.5), c.YELLOW)
ABRACADOG = Dog(
    "#ece6f5", ears=a.LONG_EARS, mood="content", ear_colour=c.LILAC, iris=c.PURPLE, held=WAND,
    tail=a.whip_tail(c.LILAC, c.WHITE),
    clothes=wardrobe.cape(a.STANDARD, INDIGO) + a.starlets(c.YELLOW, (8, -6, 4), (21, -3, 3), (-1, 2, 2.5)),
    beard=trim(path("M-1 6 C22 4 19 30 3 38 Q2 44 -7 46 Q-5 42 -7 38 C-22 28 -22 4 -1 6Z"), c.WHITE),
    hat=at(0, 1, wardrobe.pointed_hat(INDIGO, c.GOLD, a.starlets(c.YELLOW, (-2, -13, 5), (8, -25, 3))), scale=1.12),
)

SPROCKET = Dog(
    c.MINT,
    a.four_legged(27, 16, 11, box(-27, -16, 54, 32, 7)),
    box(-33, -27, 66, 54, 9), a.Ears(box(30, -20, 13, 32, 5)), "content", ear_colour=c.CORAL, socks=c.SLATE,
    iris=c.TEAL,
    head_marks=trim(box(-29, -14, 51, 36, 8), c.ICE) + flat(dots([(-26, -21), (-18, -21), (21, -21)], 1.8), c.PINE),
    trunk_marks=trim(box(1, -8, 20, 14, 3), c.WHITE, line("M2 0 L7 0 L9 -5 L13 4 L15 0 L20 0", c.RED, 1.6)),
    tail=strap("M0 2 L10 -2 L4 -7 L14 -10 L9 -16", c.SILVER, 2) + trim(star(13, -21, 8, 6, 8, 1), c.GOLD),
    collar=strap("M-16 29 L16 29", c.SLATE, 5),
    hat=strap("M0 -4 L0 -17", c.SILVER, 2) + trim(box(-8, -8, 16, 5, 2), c.SLATE) + glossy(circle(0, -21, 5.5), c.RED),
)

HORN = trim(polygon([(-7, 0), (-2, -33), (7, 0)], 3), c.GOLD, line("M-8 -5 L8 -10 M-8 -13 L8 -18", c.WHITE, 1.8))
TWINKLE = Dog(
    c.WHITE, a.four_legged(27, 17, 12), mood="cheerful", ear_colour=c.LILAC, socks=c.LILAC, iris=c.PURPLE,
    perch=(16, -28, 0.68, 20),
    glasses=faces.lashes(),
    trunk_marks=a.starlets(c.PINK, (14, -2, 6)) + a.starlets(c.SKY, (4, 5, 3)),
    tail=rainbow_locks([(0, -4), (10, -12), (15, -1), (12, 12)], (1.8, 2.2)),
    wing=wardrobe.feathered_wing(),
    hair=at(-5, -27, HORN) + rainbow_locks([(-10, -26), (-18, -22), (-24, -14)], (7, -0.5)),
)

DRAGON_HORN = trim(path("M9 -24 Q10 -38 21 -46 Q22 -34 21 -21Z"), c.CREAM)
EMBER = Dog(
    DRAGON, a.PLUMP, a.ROUND_HEAD,
    a.Ears(polygon([(19, -26), (36, -22), (44, -4), (37, -7), (35, 4), (27, -5)], 4)),
    "bold", ear_colour="#c94a4f", muzzle=c.PEACH, socks=c.PEACH, iris=c.GOLD,
    wing=wardrobe.bat_wing(c.GOLD),
    mane=DRAGON_HORN + at(-2, 0, DRAGON_HORN, flip=True) + trim(polygon([(-8, -24), (-1, -37), (6, -24)], 3), c.GOLD),
    head_marks=a.spots(c.shade(DRAGON), (-4, -17, 3.5), (4, -20, 2.5), (-11, -21, 2.5)),
    trunk_marks=a.bib(c.YELLOW) + a.scales(c.shade(DRAGON), (8, 2), (16, 7), (17, -3)),
    tail=(
        trim(props.DROP.scaled(0.28).moved(18, -2), c.ORANGE, flat(props.DROP.scaled(0.15).moved(18, 1), c.YELLOW))
        + part(tube([(-2, 12), (11, 17), (17, 9)], 14, 5), DRAGON)
    ),
)

RAINDROPS = "".join(trim(props.DROP.scaled(0.13).moved(x, y), c.BLUE) for x, y in ((-41, 11), (40, 13), (-32, 19)))
ARC = "".join(stroke(circle(0, 0, 25 - 4.4 * index), colour, 4.8) for index, colour in enumerate(RAINBOW[:4]))
DRIZZLE = Dog(
    "#eef9ff", a.ALL_HEAD._replace(clearance=9), fluff(0, 2, 47, 35, 10, 18),
    a.Ears(fluff(40, -8, 11, 17, 6).turned(-22, (40, -8))),
    "content", ear_colour=c.SKY, trunk_colour=c.SKY, muzzle=c.WHITE, iris=c.BLUE, behind=RAINDROPS,
    perch=(-6, -29, 0.9, -8),
    mane=at(10, -30, part(circle(0, 0, 27), c.SKY, ARC)),
    head_marks=line("M-10 -14 C-18 -24 0 -28 2 -19 Q1 -14 -4 -17", c.SKY, 2.4),
)

RUMBLE = Dog(
    STORM,
    a.WOOLLY._replace(neck=(-19, -33), head_scale=0.96),
    a.SHAGGY_HEAD,
    a.Ears(fluff(36, -10, 10, 16, 6).turned(-20, (36, -10))),
    "bold", size=1.04, ear_colour="#5f6183", muzzle=c.WHITE, socks=c.YELLOW, iris=c.YELLOW,
    head_marks=flat(fluff(-4, 6, 28, 21, 10), "#c3c4dc"),
    hat=small(0, -11, props.bolt(), 0.42, 10),
    trunk_marks=line("M8 4 C2 -8 20 -12 21 -2 Q19 4 14 0", "#c3c4dc", 2.4),
    tail=part(polygon([(-2, 2), (6, -12), (1, -15), (20, -38), (15, -20), (22, -17), (4, 8)], 1.5), c.YELLOW),
)

MOON = path("M4 -54 C-66 -58 -70 40 -6 42 C-50 20 -44 -36 4 -54Z")
LUNA = Dog(
    MIDNIGHT, a.four_legged(27, 17, 10), a.TUFTED_HEAD, a.POINTED_EARS, "eager", size=1.04, ear_lining=c.LILAC,
    socks=c.LILAC, iris=c.BLUE,
    glasses=faces.lashes(),
    mane=at(2, -2, part(MOON, c.YELLOW), turn=20),
    head_marks=a.heart_mask("#dfe0fb") + flat(props.CRESCENT.scaled(0.15).moved(-4, -19), c.YELLOW),
    trunk_marks=a.starlets(c.YELLOW, (16, -5, 4.5), (3, 3, 3), (20, 8, 2.4)) + a.bib("#dfe0fb"),
    tail=a.plume_tail(MIDNIGHT, c.LILAC) + a.starlets(c.YELLOW, (13, -7, 4)),
    collar=strap(wardrobe.NECKLINE, c.LILAC, 4) + trim(star(-3, 37, 7, 3.6, rounding=1), c.YELLOW),
)

RING_BACK, RING_FRONT = "M-53 0 C-53 -17 53 -17 53 0", "M-53 0 C-53 19 53 19 53 0"
ORBIT = Dog(
    c.PEACH, a.ALL_HEAD._replace(neck=(0, -31), clearance=9), circle(0, 0, 41), a.spread(a.FOLDED_EARS, 6, -7),
    "starry", size=1.04, ear_colour=c.BERRY, trunk_colour=c.CORAL, muzzle=c.CREAM,
    head_marks=(
        stroke("M-44 -20 Q0 -14 44 -30 M-40 42 Q0 40 44 22", c.CORAL, 7)
        + stroke("M-40 -31 Q0 -25 40 -40", c.CREAM, 4)
    ),
    mane=(
        at(0, 16, strap(RING_BACK, c.PURPLE, 7), turn=-11)
        + trim(circle(-30, -52, 5.5), c.MINT)
        + trim(star(31, -53, 7, 3.5, rounding=1), c.YELLOW)
    ),
    hair=at(0, 16, strap(RING_FRONT, c.LILAC, 7), stroke(RING_FRONT, c.WHITE, 1.5, dash=(7, 5)), turn=-11),
)

SIRIUS = Dog(
    "#fff8dc", a.four_legged(27, 18, 12), head=a.SLIM_HEAD, mood="cheerful", size=1.06, ear_colour=c.ORANGE,
    muzzle=c.WHITE, socks=c.GOLD, iris=c.ORANGE,
    ears=a.spread(a.FLOPPY_EARS, -4, 3),
    mane=(
        part(star(0, -2, 63, 33, 5, 8), c.GOLD, flat(star(0, -2, 53, 27, 5, 7), c.YELLOW) + glow(0, 0, 50, c.WHITE))
        + props.twinkle(-36, -44, 8)
        + props.twinkle(36, -45, 6)
        + props.twinkle(-48, 18, 5)
    ),
    head_marks=a.starlets(c.ORANGE, (-4, -13, 5.5)),
    clothes=wardrobe.cape(a.STANDARD, INDIGO, c.WHITE),
    tail=a.whip_tail(c.GOLD) + small(12, -19, props.gold_star(), 0.24, 15),
    hat=at(-1, -2, wardrobe.crown(c.ORANGE, c.SKY), scale=0.85),
)

DOGS = [SIR_WAGS, ABRACADOG, SPROCKET, TWINKLE, EMBER, DRIZZLE, RUMBLE, LUNA, ORBIT, SIRIUS]
