"""What the tales and cartoons need beyond the common props. Each stands on the origin unless it says otherwise."""

from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, cord, flat, glow, ground_shadow, inked, lettering, matte, small, solid, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, tube, union

GINGER = "#d08c4e"
KENNEL_WALL = polygon([(0, -78), (36, -46), (36, 0), (-36, 0), (-36, -46)], 4)
KENNEL_ROOF = polygon([(0, -92), (52, -46), (42, -35), (0, -72), (-42, -35), (-52, -46)], 6)
KENNEL_DOOR = path("M-15 0 L-15 -24 C-15 -44 15 -44 15 -24 L15 0Z")


def _kennel(wall, wall_pattern, roof, roof_pattern=""):
    return (
        ground_shadow(0, 0, 50, 7)
        + matte(KENNEL_WALL, wall, wall_pattern, line=2.2)
        + matte(KENNEL_DOOR, c.COCOA, depth=0, line=2.2)
        + matte(KENNEL_ROOF, roof, roof_pattern, depth=4, line=2.2)
    )


def straw_kennel():
    stalks = " ".join(f"M{x} {y} L{x + 2} {y + 13}" for y in (-66, -48, -30, -14) for x in range(-34 + y % 5, 36, 9))
    thatch = " ".join(f"M{x} -95 L{x * 1.5} -30" for x in range(-42, 44, 6))
    return _kennel(c.YELLOW, stroke(stalks, c.GOLD, 2), c.GOLD, stroke(thatch, c.YELLOW, 2))


def stick_kennel():
    sticks = " ".join(f"M{x} -80 L{x + 1} 0" for x in range(-28, 36, 9))
    twig = cord("M0 -86 L12 -104 M0 -86 L-11 -102", c.BROWN, 4, line=2)
    return twig + small(20, -108, props.leaf(), 0.2) + _kennel(c.TAN, stroke(sticks, c.BROWN, 2), c.BROWN)


def brick_kennel():
    rows = range(-66, 0, 11)
    beds = " ".join(f"M-40 {y} L40 {y}" for y in rows)
    joints = " ".join(f"M{x} {y} L{x} {y + 11}" for y in rows for x in range(-36 + y % 2 * 9, 40, 18))
    chimney = matte(box(20, -88, 14, 30, 2), c.CORAL, line=2.2)
    return chimney + _kennel(c.CORAL, stroke(f"{beds} {joints}", c.CREAM, 1.6), c.SLATE)


def gingerbread_house():
    icing = flat(union(circle(x, -47 - (36 - abs(x)) * 0.88, 7) for x in range(-36, 37, 9)), c.WHITE)
    sweets = "".join(solid(circle(x, y, 4.5), colour, line=1.4) for x, y, colour in (
        (-26, -12, c.RED), (26, -12, c.MINT), (-26, -28, c.YELLOW), (26, -28, c.PINK), (0, -52, c.RED)))
    sprinkles = flat(dots([(-38, -47), (-24, -60), (-10, -73), (10, -73), (24, -60), (38, -47)], 2.6), c.WHITE)
    cane = "M-56 -2 L-56 -30 C-56 -44 -72 -44 -72 -31"
    candy = cord(cane, c.WHITE, 6, line=2) + stroke(cane, c.RED, 6, (1, 11))
    return _kennel(GINGER, icing, c.PINK, sprinkles) + sweets + candy


def crumbs(*places):
    crumb = blob([(-8, 2), (-5, -6), (4, -7), (9, -1), (4, 5)])
    return "".join(matte(crumb.turned(x * 7).moved(x, y), GINGER, line=2.2) for x, y in places)


def broom():
    bristles = matte(polygon([(-10, -40), (10, -40), (24, 0), (-24, 0)], 5), c.YELLOW,
                     stroke("M-5 -26 L-10 0 M5 -26 L10 0", c.GOLD, 2))
    return matte(box(-4, -125, 8, 90, 4), c.WOOD) + bristles + matte(box(-13, -45, 26, 9, 4), c.RED, depth=0)


def pumpkin_coach():
    def wheel(x):
        spokes = stroke("M-11 0 L11 0 M0 -11 L0 11", c.INK, 2)
        return at(x, -12, spokes, cord(circle(0, 0, 11), c.GOLD, 3, line=1.6))

    door = matte(props.HEART.scaled(0.26).moved(0, -52), c.CREAM, depth=0, line=2)
    body = at(0, -14, inked(scenery.pumpkin(), 1.3), scale=1.7)
    return glow(0, -50, 95, c.YELLOW, 0.6) + body + door + wheel(-32) + wheel(32)


def slipper(chewed=False):
    whole = "M-46 0 Q-48 -18 -26 -24 Q-10 -14 4 -26 L26 -52 Q46 -50 42 -28 L38 0 L30 0 L27 -22 Q14 -16 4 0Z"
    bitten = ("M-30 0 Q-20 -4 -27 -10 Q-16 -12 -20 -21 Q-8 -16 4 -26 L14 -38 Q20 -30 26 -38 Q32 -28 42 -33 "
              "L38 0 L30 0 L27 -22 Q14 -16 4 0Z")
    ornament = "" if chewed else small(-24, -24, props.bow(c.PINK), 0.26) + props.twinkle(48, -58, 10)
    return solid(path(bitten if chewed else whole), c.SKY, shine=(14, -24)) + ornament


def cushion():
    tassels = solid(dots([(-58, -8), (58, -8)], 6), c.GOLD, shine=False)
    return ground_shadow(0, 0, 60, 8) + tassels + solid(box(-56, -24, 112, 24, 12), c.BERRY, shine=False)


def snowball():
    return ground_shadow(0, 0, 38, 7) + solid(circle(0, -36, 38), c.WHITE, stroke("M-20 -30 Q-8 -14 12 -20", c.SKY))


def snow_dog():
    ears = matte(ellipse(-27, -74, 9, 18, 18).paired(), c.SKY)
    scarf = matte(box(-23, -53, 46, 10, 5) + box(6, -50, 11, 26, 4), c.RED, depth=0)
    return (
        ground_shadow(0, 0, 38, 7) + matte(ellipse(0, -26, 34, 28), c.WHITE) + matte(ellipse(0, -73, 28, 24), c.WHITE)
        + ears + scarf + at(0, -75, props.face(), scale=0.9) + flat(ellipse(0, -72, 3.6, 2.6), c.INK)
    )


def puddle():
    water = blob([(-62, -6), (-36, -22), (14, -24), (60, -14), (48, 4), (-10, 8)])
    scarf = matte(tube([(14, -16), (36, -12), (44, 0), (62, 6)], 9), c.RED, depth=0, line=2.2)
    return matte(water, c.SKY, depth=0) + at(-14, -10, props.face(), scale=0.9) + scarf


def mound():
    clods = flat(dots([(-16, -10), (6, -16), (20, -7)], 2.4), c.BROWN)
    return matte(path("M-44 0 Q-30 -26 0 -26 Q30 -26 44 0Z"), c.WOOD, clods)


def sprout():
    leaves = small(-14, -62, props.leaf(), 0.4, turn=-70) + small(14, -72, props.leaf(), 0.42, turn=45)
    return glow(0, -56, 70, c.LIME, 0.6) + cord("M0 -20 Q-6 -44 2 -60", c.GREEN, 6) + leaves + mound()


def bonestalk():
    stalk = tube([(0, 20), (-16, -60), (16, -140), (-14, -220), (8, -330)], 34, 18)
    leaves = "".join(at(x, y, props.leaf(), scale=0.75, turn=turn)
                     for x, y, turn in ((24, -78, 60), (-24, -152, -60), (24, -232, 60), (-34, -258, -55)))
    buds = "".join(small(x, y, props.bone(), 0.42, turn)
                   for x, y, turn in ((-40, -66, 90), (42, -146, 10), (-34, -206, 50)))
    return leaves + buds + matte(stalk, c.GREEN)


def shell():
    ribs = stroke("M0 -6 L-26 -52 M0 -6 L0 -64 M0 -6 L26 -52", c.shade(c.PINK), 2.5)
    return (
        matte(fluff(0, -36, 44, 34, 9), c.BLUSH, ribs)
        + solid(circle(0, -24, 14), c.WHITE)
        + matte(path("M-46 -16 Q0 -8 46 -16 Q34 6 0 6 Q-34 6 -46 -16Z"), c.PINK)
    )


def sword():
    """Its tip is on the origin."""
    blade = polygon([(0, 0), (9, -14), (9, -78), (-9, -78), (-9, -14)], 3)
    return (
        matte(blade, c.ICE, stroke("M0 -18 L0 -74", c.SILVER, 2.5), depth=0)
        + matte(box(-5, -106, 10, 26, 3), c.BERRY, depth=0)
        + matte(box(-24, -86, 48, 10, 5), c.GOLD, depth=3) + solid(circle(0, -110, 8), c.GOLD)
    )


def stone():
    return ground_shadow(0, 0, 54, 8) + at(0, 0, inked(scenery.rock(), 1.9), scale=1.6)


def sword_in_stone():
    return glow(0, -90, 70, c.WHITE, 0.8) + at(0, -12, sword()) + stone()


def shining_star():
    """Around the origin."""
    return glow(0, 0, 95, c.YELLOW, 0.7) + props.gold_star() + at(0, 4, props.face(), scale=0.9)


def trail(data, colour=c.WHITE):
    """The dotted way of something thrown."""
    return stroke(data, colour, 5, (1, 13))


def snore():
    return lettering(0, 0, "z", 26) + lettering(-24, -24, "Z", 32) + lettering(-54, -54, "Z", 42)


def gust():
    return stroke("M0 0 L-56 0 C-80 0 -78 -26 -60 -20 M4 16 L-84 16 M-4 32 L-48 32 C-70 32 -68 54 -52 50", c.WHITE, 5)


def mark(sign):
    """A "?" or "!" over a dog's head."""
    return lettering(0, 0, sign, 46, c.YELLOW)


def hearts():
    return small(0, 0, props.heart(), 0.3, -12) + small(30, -24, props.heart(c.PINK), 0.22, 14)


def sparkles(*places):
    return "".join(props.twinkle(x, y, 9 + index % 3 * 3, c.CREAM) for index, (x, y) in enumerate(places))


def open_box():
    """The front of a cardboard box, to be drawn over whoever sits in it."""
    flaps = matte(polygon([(-52, -54), (-76, -36), (-66, -24), (-50, -40)], 3).paired(), c.SAND, depth=0)
    return flaps + matte(box(-54, -54, 108, 54, 4), c.TAN, flat(props.PAW.scaled(0.3).moved(0, -27), c.WOOD))


def basket():
    return ground_shadow(0, 0, 66, 8) + matte(ellipse(0, -26, 58, 18), c.BLUSH) + matte(
        path("M-62 -30 Q0 -6 62 -30 Q66 2 40 2 L-40 2 Q-66 2 -62 -30Z"), c.BERRY)
