"""The sights of fairyland."""

from art.backgrounds.summer import duck
from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, flat, glow, ground_shadow, soft, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, tube, union


def palace():
    wings = "".join(at(x, -16, scenery.castle(c.BLUSH, c.PURPLE), scale=1.15) for x in (-84, 84))
    hedges = "".join(at(x, 22, scenery.bush(c.GREEN, c.PINK), scale=0.6) for x in (-124, 124))
    return ground_shadow(0, 0, 170, 14) + wings + at(0, 0, scenery.castle(), scale=1.85) + hedges


def toadstool_house():
    spots = flat(circle(-62, -128, 17) + circle(-4, -172, 20) + circle(58, -136, 15) + circle(0, -118, 9), c.WHITE)
    door = soft(path("M-34 0 L-34 -40 C-34 -66 4 -66 4 -40 L4 0Z"), c.WOOD, flat(circle(-4, -24, 2.6), c.YELLOW))
    return (
        ground_shadow(0, 0, 84, 10)
        + soft(path("M-46 -110 L46 -110 C64 -60 70 0 50 0 L-50 0 C-70 0 -64 -60 -46 -110Z"), c.CREAM)
        + door + at(32, -58, scenery.window(c.YELLOW), scale=0.75)
        + soft(path("M-112 -102 C-112 -226 112 -226 112 -102 Q0 -76 -112 -102Z"), c.RED, spots)
        + at(-120, 24, scenery.mushroom(c.PINK), scale=1.2) + at(110, 34, scenery.mushroom(c.PURPLE))
    )


def rainbow():
    colours = (c.CORAL, c.YELLOW, c.MINT, c.SKY, c.LILAC)
    arch = path("M-1 0 C-1 -1.5 1 -1.5 1 0")
    bows = "".join(stroke(arch.scaled(reach).moved(0, -20), colour, 15)
                   for reach, colour in zip(range(136, 0, -13), colours))
    puffs = soft(fluff(-110, -14, 60, 30, 9).paired(), c.WHITE)
    return bows + puffs + props.twinkle(0, -60, 16) + props.twinkle(130, -170, 12)


def wishing_well():
    stones = stroke("M-60 -30 L60 -30 M-24 -56 L-24 -30 M26 -56 L26 -30 M0 -30 L0 0", c.shade(c.GREY), 2)
    bucket = soft(polygon([(-14, -104), (14, -104), (11, -82), (-11, -82)], 3), c.TAN)
    return (
        glow(0, -70, 130, c.WHITE, 0.6) + ground_shadow(0, 0, 72, 10)
        + soft(box(-56, -62, 112, 62, 12), c.SILVER, stones)
        + soft(ellipse(0, -62, 58, 14), c.SILVER, flat(ellipse(0, -62, 45, 8), c.BLUE), depth=0)
        + soft(box(-52, -144, 9, 84).paired(), c.WOOD, depth=0) + stroke("M0 -130 L0 -102", c.BROWN, 2) + bucket
        + soft(polygon([(0, -190), (84, -128), (-84, -128)], 9), c.PURPLE)
        + at(-100, 20, scenery.tulip(c.PINK), scale=0.8) + at(104, 20, scenery.tulip(c.YELLOW), scale=0.8)
    )


def carriage():
    def wheel(x):
        spokes = union(path(f"M{x - 26} -28 L{x + 26} -28").turned(turn, (x, -28)) for turn in (0, 60, 120))
        return stroke(spokes, c.GOLD) + stroke(circle(x, -28, 27), c.shade(c.GOLD), 7)

    body = ellipse(-36, -106, 50, 60).paired() + ellipse(0, -106, 48, 66)
    ribs = stroke(ellipse(0, -106, 44, 70), c.shade(c.PEACH))
    return (
        ground_shadow(0, 0, 116, 10) + stroke("M-124 -74 Q-124 -42 -80 -42 L80 -42 Q124 -42 124 -74", c.GOLD, 6)
        + soft(polygon([(-18, -166), (-22, -196), (-9, -184), (0, -202), (9, -184), (22, -196), (18, -166)], 2), c.GOLD)
        + soft(body, c.PEACH, ribs) + soft(props.HEART.scaled(0.62).moved(0, -112), c.SKY, depth=0)
        + wheel(-70) + wheel(70)
    )


def sweet_grove():
    def lollipop(colour):
        swirl = stroke("M0 -120 C12 -120 12 -102 -2 -102 C-26 -104 -24 -140 2 -142 C36 -140 38 -92 4 -84", c.WHITE, 7)
        return ground_shadow(0, 0, 26, 6) + soft(box(-4, -90, 8, 90, 3), c.WHITE, depth=0) + soft(
            circle(0, -118, 42), colour, swirl)

    return (
        at(0, -70, scenery.tree(c.PINK, c.WHITE)) + at(-116, 0, lollipop(c.PURPLE))
        + at(120, -6, lollipop(c.TEAL), scale=1.1)
        + at(20, 56, lollipop(c.CORAL), scale=0.7)
    )


def lily_pond():
    pond = blob([(-160, -60), (-100, -140), (30, -150), (150, -100), (150, 0), (40, 44), (-110, 24)])
    lily = soft(ellipse(0, 0, 28, 15), c.GREEN, depth=0) + soft(fluff(0, -8, 13, 10, 6), c.PINK, depth=0)
    crown = flat(polygon([(-17, -27), (-18, -37), (-14, -32), (-11, -39), (-8, -32), (-4, -37), (-5, -27)]), c.GOLD)
    lilies = "".join(at(x, y, lily) for x, y in ((-96, -70), (84, -96), (90, -8)))
    return stroke(pond, c.CREAM, 20) + soft(pond, c.SKY, depth=0) + lilies + at(-10, -24, duck(), crown, scale=1.7)


def beanstalk():
    stalk = tube([(0, -6), (-20, -60), (18, -120), (-12, -180), (4, -230)], 30, 14)
    leaves = "".join(at(x, y, soft(props.LEAF.scaled(0.62), c.LIME), turn=turn)
                     for x, y, turn in ((-50, -72, -70), (48, -126, 60), (-42, -176, -60)))
    beans = soft(dots([(-70, 16), (64, 8), (86, 24)], 8), c.BERRY)
    cloud = soft(fluff(0, -240, 90, 32, 11), c.WHITE)
    return ground_shadow(0, 6, 48, 9) + leaves + soft(stalk, c.GREEN) + cloud + beans


SIGHTS = (palace, sweet_grove, toadstool_house, lily_pond, rainbow, carriage, beanstalk, wishing_well)
LITTER = (scenery.tuft("#8fd3ae"), scenery.daisy(c.PINK), props.twinkle(0, 0, 9), scenery.daisy(c.LILAC))
