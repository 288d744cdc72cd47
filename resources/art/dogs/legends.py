"""Levels 26 to 40: the dogs of the sea, of legend and of the sky."""

from art.dogs import anatomy as a
from art.dogs import faces, wardrobe
from art.dogs.figure import Dog
from art.dogs.pen import even, glossy, line, part, strap, trim
from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, flat, glow, small, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, star, tube, union

SHARK = "#74aee0"
ARMOUR = "#cdd5e0"
INDIGO = "#6c66c4"
STORM = "#7f819f"
MIDNIGHT = "#6470bd"
DRAGON = "#f87463"
RAINBOW = (c.PINK, c.YELLOW, c.MINT, c.SKY, c.LILAC)


def fish_tail(colour):
    fin = path("M-4 -4 Q6 -6 8 -12 Q12 -24 22 -25 Q22 -14 18 -6 Q24 0 24 9 Q14 9 9 3 Q4 8 -4 10Z")
    return part(fin, colour, line("M11 -6 L17 -17 M12 -2 L19 4", c.shade(c.shade(colour)), 1.5))


def tentacle(hip, foot, width):
    """Curls away from the middle of the body."""
    (x, y), outward = foot, hip[0] / 21
    curl = [(x + outward * 7, y), (x + outward * 17, y), (x + outward * 21, y - 9 * abs(outward))]
    return tube([hip, *curl], width + 4, width - 4)


def starlets(colour, *stars):
    return flat(union(star(x, y, radius, radius / 2, rounding=0.8) for x, y, radius in stars), colour)


def rainbow_locks(points, step):
    """Coloured locks of hair side by side, each `step` from the last."""
    locks = [tube(points, 11, 5).moved(step[0] * index, step[1] * index) for index in range(len(RAINBOW))]
    return part(union(locks), c.WHITE, "".join(map(flat, locks, RAINBOW)))


def scales(colour, *places):
    return line(union(path(f"M{x} {y - 4} Q{x + 6} {y} {x} {y + 4}") for x, y in places), colour, 1.6)


SAILOR_CAP = part(wardrobe.dome(19, 19), c.WHITE) + part(
    path("M-27 -10 Q0 -3 27 -10 L22 5 Q0 11 -22 5Z"), c.WHITE, wardrobe.band(c.NIGHT, 5, 5)
    + line("M-3 -5 L-3 3 M-7 0 Q-3 6 1 0", c.NIGHT, 1.6))
SKIPPER = Dog(c.SAND, ears=a.FOLDED_EARS, mood="wink", ear_colour=c.BROWN, muzzle=c.WHITE, socks=c.WHITE,
              head_marks=a.eye_patch(c.WOOD), tail=a.whip_tail(c.SAND, c.WHITE), hat=at(0, -2, SAILOR_CAP, turn=-6),
              trunk_marks=wardrobe.shirt(c.WHITE, stroke("M-40 -11 L30 -11 M-40 -2 L30 -2 M-40 7 L30 7", c.NIGHT, 4)),
              collar=wardrobe.kerchief(c.RED), held=at(-4, -4, strap(circle(0, 0, 9), c.WHITE, 6),
                                                       stroke(circle(0, 0, 9), c.RED, 6, dash=(1, 13.1))))

FIN = path("M-12 4 C-10 -12 2 -24 16 -25 Q10 -10 15 4Z")
TEETH = polygon([(-27, -9), *((x, -15 + x * x / 120 + x // 5 % 2 * 6) for x in range(-25, 26, 5)), (27, -9), (0, -24)])
NIBBLES = Dog(
    SHARK, a.LOW, a.WIDE_HEAD, a.Ears(path("M30 -6 Q46 2 49 20 Q36 20 29 10Z")), "cheerful", muzzle=c.WHITE,
    head_marks=trim(ellipse(-4, 7, 29, 24), c.CREAM, trim(TEETH.moved(-4, -1), c.WHITE))
    + flat(dots([(-22, -19), (17, -19)], 2), faces.PUPIL), hat=part(FIN, SHARK), tail=fish_tail(SHARK),
    trunk_marks=a.bib() + line("M10 -8 Q13 -3 10 2 M17 -8 Q20 -3 17 2", c.NIGHT, 1.6))

PUFF = Dog(c.ORANGE, a.ALL_HEAD._replace(rump=(37, -19)), circle(0, -3, 38), a.spread(a.FOLDED_EARS, 2, -3), "puffed",
           ear_colour=c.CORAL, trunk_colour=c.CREAM, tail=fish_tail(c.CORAL),
           mane=part(star(0, -5, 51, 35, 15, 2.5), c.YELLOW, depth=0),
           head_marks=flat(ellipse(-3, 27, 42, 21), c.CREAM)
           + a.spots("#e8803a", (-12, -24, 3.5), (2, -30, 3), (8, -18, 3.5), (27, -3, 3), (-4, -14, 2), (-31, -6, 2.5)))

INKY = Dog("#b99af0", a.ALL_HEAD._replace(leg=tentacle, clearance=11, hips=(-9, -21, 9, 21), neck=(0, -21)),
           even((0, -44), (27, -36), (38, -8), (31, 20), (0, 31)), a.spread(a.LONG_EARS, 4, -7), ear_colour="#9273d4",
           muzzle="#f0e6ff", socks=c.PINK, iris=c.PURPLE,
           head_marks=a.spots(c.LILAC, (6, -30, 6), (-8, -20, 3.5), (14, -17, 3))
           + flat(ellipse(-15, -33, 7, 3.5, -35), c.WHITE, 0.7),
           hat=trim(star(-17, 3, 10, 5, rounding=2), c.CORAL))

SHELL = trim(fluff(0, -2, 12, 10, 8) + polygon([(-8, 2), (8, 2), (3, 10), (-3, 10)], 2), c.PINK,
             line("M0 8 L0 -8 M0 8 L-7 -5 M0 8 L7 -5", c.BERRY, 1.3))
FLUKE = path("M0 0 Q-15 -4 -14 -21 Q-2 -19 1 -10 Q6 -20 18 -19 Q16 -2 0 0Z")
MER_TAIL = path("M-12 -16 C6 -18 18 -6 26 -14 L34 -24 L40 -19 C42 10 22 22 -8 18 Q-2 0 -12 -16Z")
PEARL = Dog("#e6fbf3", a.four_legged(26, 16, 6)._replace(hips=(-18, -9)), ears=a.Ears(a.LONG_EARS.shape + fluff(38, 16, 10, 13, 6)),
            mood="content", ear_colour=c.TEAL, muzzle=c.WHITE, iris=c.TEAL, glasses=faces.lashes(),
            clothes=at(37, -19, part(FLUKE, c.PINK), turn=14)
            + part(MER_TAIL.moved(0, 1), c.TEAL, scales(c.MINT, (2, -6), (3, 6), (11, 0), (12, 11), (20, 5), (21, -4), (29, -3))),
            hair=trim(blob([(-20, -22), (-4, -33), (19, -25), (17, -14), (3, -17), (-4, -22), (-12, -15)]), c.TEAL),
            collar=wardrobe.pearls(), hat=at(-2, -13, SHELL, scale=1.15) + trim(circle(-2, -3, 3.6), c.WHITE))

HELMET = path("M-34 14 C-42 -46 42 -46 34 14 L25 16 Q28 -8 20 -12 L-26 -12 Q-32 -6 -29 15Z")
VISOR = trim(path("M-34 -20 Q-4 -32 30 -20 L28 -10 Q-4 -16 -33 -10Z"), c.SILVER,
             line("M-20 -21 L-20 -17 M-12 -23 L-12 -18 M-4 -23 L-4 -18 M4 -23 L4 -18 M12 -22 L12 -17"))
SHIELD = part(path("M-12 -13 Q0 -17 12 -13 C13 2 8 10 0 14 C-8 10 -13 2 -12 -13Z"), c.BLUE,
              flat(props.PAW.scaled(0.19).moved(0, -3), c.YELLOW))
SIR_WAGS = Dog(c.SAND, ears=a.spread(a.FLOPPY_EARS, 3, 10), mood="bold", ear_colour=c.WOOD, muzzle=c.WHITE,
               trunk_colour=ARMOUR, socks=c.SLATE, trunk_marks=a.bands(c.SLATE, 1.6, -12, 20), tail=a.whip_tail(c.SAND),
               clothes=at(9, 0, SHIELD), collar=strap(wardrobe.NECKLINE, c.GOLD, 5),
               hair=glossy(HELMET, ARMOUR) + VISOR + trim(circle(29, -15, 3.4), c.GOLD), perch=(0, -29, 0.85, 0),
               hat=part(blob([(-3, 0), (-7, -16), (8, -26), (28, -20), (35, -4), (24, -9), (20, -4), (10, -10), (4, 0)]),
                        c.RED) + trim(box(-5, -4, 10, 6, 2), c.GOLD))

WAND = strap("M1 6 L-5 -16", c.BROWN, 2.5) + trim(star(-6, -21, 8, 4, rounding=1.5), c.YELLOW)
ABRACADOG = Dog(
    "#ece6f5", ears=a.LONG_EARS, mood="content", ear_colour=c.LILAC, iris=c.PURPLE, tail=a.plume_tail(c.LILAC, c.WHITE),
    clothes=wardrobe.cape(a.STANDARD, INDIGO) + starlets(c.YELLOW, (8, -6, 4), (21, -3, 3), (-1, 2, 2.5)), held=WAND,
    beard=trim(path("M-1 6 C22 4 19 30 3 38 Q2 44 -7 46 Q-5 42 -7 38 C-22 28 -22 4 -1 6Z"), c.WHITE),
    hat=at(0, 1, wardrobe.pointed_hat(INDIGO, c.GOLD, starlets(c.YELLOW, (-2, -13, 5), (8, -25, 3))), scale=1.12))

SPROCKET = Dog(
    c.MINT, a.four_legged(27, 16, 11, box(-27, -16, 54, 32, 7)), box(-33, -27, 66, 54, 9),
    a.Ears(box(30, -20, 13, 32, 5)), "content", ear_colour=c.CORAL, socks=c.SLATE, iris=c.TEAL,
    head_marks=trim(box(-29, -14, 51, 36, 8), c.ICE) + flat(dots([(-26, -21), (-18, -21), (21, -21)], 1.8), c.PINE),
    trunk_marks=trim(box(1, -8, 20, 14, 3), c.WHITE, line("M2 0 L7 0 L9 -5 L13 4 L15 0 L20 0", c.RED, 1.6)),
    tail=strap("M0 2 L10 -2 L4 -7 L14 -10 L9 -16", c.SILVER, 2) + trim(star(13, -21, 8, 6, 8, 1), c.GOLD),
    collar=strap("M-16 29 L16 29", c.SLATE, 5),
    hat=strap("M0 -4 L0 -17", c.SILVER, 2) + trim(box(-8, -8, 16, 5, 2), c.SLATE) + glossy(circle(0, -21, 5.5), c.RED))

HORN = trim(polygon([(-7, 0), (-2, -33), (7, 0)], 3), c.GOLD, line("M-8 -5 L8 -10 M-8 -13 L8 -18", c.WHITE, 1.8))
TWINKLE = Dog(c.WHITE, a.four_legged(27, 17, 12), ears=a.POINTED_EARS, mood="cheerful", socks=c.LILAC, iris=c.PURPLE,
              glasses=faces.lashes(), trunk_marks=starlets(c.PINK, (14, -2, 6)) + starlets(c.SKY, (4, 5, 3)),
              tail=rainbow_locks([(0, -4), (10, -17), (17, -6), (15, 8)], (2, 2.2)),
              mane=rainbow_locks([(14, -26), (30, -14), (28, 6), (32, 20)], (3, 2)),
              hair=at(-6, -25, HORN) + rainbow_locks([(-10, -26), (-18, -22), (-24, -14)], (7, -0.5)),
              perch=(16, -28, 0.68, 20))

DRAGON_HORN = trim(path("M9 -24 Q10 -38 21 -46 Q22 -34 21 -21Z"), c.CREAM)
EMBER = Dog(
    DRAGON, a.PLUMP, a.WIDE_HEAD, a.Ears(polygon([(26, -18), (48, -22), (42, -12), (49, -6), (41, -2), (44, 6), (30, 6)], 2),
                                         polygon([(30, -13), (41, -15), (38, 1)], 2)),
    "bold", ear_lining=c.GOLD, muzzle=c.PEACH, socks=c.PEACH, iris=c.GOLD, wing=wardrobe.bat_wing(c.GOLD),
    mane=DRAGON_HORN + at(-2, 0, DRAGON_HORN, flip=True) + trim(polygon([(-8, -24), (-1, -37), (6, -24)], 3), c.GOLD),
    head_marks=a.spots(c.shade(DRAGON), (-4, -17, 3.5), (4, -20, 2.5), (-11, -21, 2.5)),
    trunk_marks=a.bib(c.YELLOW) + scales(c.shade(DRAGON), (8, 2), (16, 7), (17, -3)),
    tail=trim(props.DROP.scaled(0.28).moved(20, -2), c.ORANGE, flat(props.DROP.scaled(0.15).moved(20, 1), c.YELLOW))
    + part(tube([(-2, 12), (12, 17), (19, 9)], 14, 5), DRAGON))

RAINDROPS = "".join(trim(props.DROP.scaled(0.13).moved(x, y), c.BLUE) for x, y in ((-41, 11), (40, 13), (-32, 19)))
ARC = "".join(stroke(circle(0, 0, 25 - 4.4 * index), colour, 4.8) for index, colour in enumerate(RAINBOW[:4]))
DRIZZLE = Dog("#eef9ff", a.ALL_HEAD._replace(clearance=9), fluff(0, 2, 47, 35, 10, 18), a.Ears(fluff(40, -8, 11, 17, 6).turned(-22, (40, -8))),
              "content", ear_colour=c.SKY, trunk_colour=c.SKY, muzzle=c.WHITE, iris=c.BLUE, behind=RAINDROPS,
              mane=at(10, -30, part(circle(0, 0, 27), c.SKY, ARC)), perch=(-6, -29, 0.9, -8),
              head_marks=line("M-10 -14 C-18 -24 0 -28 2 -19 Q1 -14 -4 -17", c.SKY, 2.4))

RUMBLE = Dog(STORM, a.WOOLLY, a.SHAGGY_HEAD,
             a.Ears(polygon([(8, -26), (20, -40), (24, -35), (38, -52), (37, -30), (33, -32), (33, -10)], 1.5), circle(0, 0, 1)),
             "bold", size=1.04, ear_colour=c.YELLOW, muzzle="#dcdcec", socks=c.YELLOW, iris=c.YELLOW,
             head_marks=at(-4, -17, props.bolt(), scale=0.22), collar=part(fluff(0, 22, 34, 15, 10), "#c3c4dc"),
             trunk_marks=line("M8 4 C2 -8 20 -12 21 -2 Q19 4 14 0", "#c3c4dc", 2.4),
             tail=part(polygon([(-2, 2), (6, -12), (1, -15), (20, -38), (15, -20), (22, -17), (4, 8)], 1.5), c.YELLOW))

MOON = path("M4 -54 C-66 -58 -70 40 -6 42 C-50 20 -44 -36 4 -54Z")
LUNA = Dog(MIDNIGHT, a.four_legged(27, 17, 12), a.TUFTED_HEAD, a.POINTED_EARS, "content", size=1.04, ear_lining=c.LILAC,
           socks=c.LILAC, iris=c.BLUE, glasses=faces.lashes(), mane=at(2, -2, part(MOON, c.YELLOW), turn=20),
           head_marks=a.heart_mask("#dfe0fb") + flat(props.CRESCENT.scaled(0.15).moved(-4, -19), c.YELLOW),
           trunk_marks=starlets(c.YELLOW, (16, -5, 4.5), (3, 3, 3), (20, 8, 2.4)) + a.bib("#dfe0fb"),
           tail=a.plume_tail(MIDNIGHT, c.LILAC) + starlets(c.YELLOW, (13, -7, 4)),
           collar=strap(wardrobe.NECKLINE, c.LILAC, 4) + trim(star(-3, 37, 7, 3.6, rounding=1), c.YELLOW))

RING_BACK, RING_FRONT = "M-53 0 C-53 -17 53 -17 53 0", "M-53 0 C-53 19 53 19 53 0"
ORBIT = Dog(c.PEACH, a.ALL_HEAD._replace(neck=(0, -31), clearance=9), circle(0, 0, 41), a.spread(a.POINTED_EARS, 4, -8),
            "starry", size=1.04, ear_colour=c.CORAL, ear_lining=c.CREAM, trunk_colour=c.CORAL, muzzle=c.CREAM,
            head_marks=stroke("M-44 -20 Q0 -14 44 -30 M-40 42 Q0 40 44 22", c.CORAL, 7)
            + stroke("M-40 -31 Q0 -25 40 -40", c.CREAM, 4),
            mane=at(0, 16, strap(RING_BACK, c.PURPLE, 7), turn=-11) + trim(circle(-47, -28, 6), c.MINT)
            + trim(star(51, -22, 7, 3.5, rounding=1), c.YELLOW),
            hair=at(0, 16, strap(RING_FRONT, c.LILAC, 7), stroke(RING_FRONT, c.WHITE, 1.5, dash=(7, 5)), turn=-11))

SIRIUS = Dog(
    "#fff0b3", a.four_legged(28, 18, 10), ears=a.spread(a.WAVY_EARS, -3, 0), mood="cheerful", size=1.06,
    ear_colour=c.GOLD, muzzle=c.WHITE, socks=c.WHITE, iris=c.ORANGE,
    mane=glow(0, -2, 56, c.WHITE) + part(star(0, -2, 52, 36, 8, 3).turned(22.5, (0, -2)), c.ORANGE, depth=0)
    + part(star(0, -2, 57, 35, 8, 3), c.YELLOW, flat(star(0, -2, 46, 30, 8, 3), c.CREAM), depth=0),
    head_marks=starlets(c.ORANGE, (-4, -13, 5.5)), clothes=wardrobe.cape(a.STANDARD, c.RED, c.WHITE),
    tail=a.plume_tail(c.GOLD, c.WHITE) + small(13, -30, props.gold_star(), 0.2, 15), hat=at(-2, -3, wardrobe.crown()))

DOGS = [SKIPPER, NIBBLES, PUFF, INKY, PEARL, SIR_WAGS, ABRACADOG, SPROCKET, TWINKLE, EMBER,
        DRIZZLE, RUMBLE, LUNA, ORBIT, SIRIUS]
