"""The sights of the school yard. Like those of every stage they stand on the origin, at most 190 to either side."""

from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, flat, ground_shadow, lettering, soft, stroke
from art.kit.shapes import box, circle, dots, ellipse, path, polygon, tube, union


def schoolhouse():
    clock = soft(circle(0, -168, 21), c.WHITE, stroke("M0 -181 L0 -168 L9 -162", c.BROWN), depth=0)
    flag = stroke("M0 -236 L0 -280", c.SLATE) + soft(polygon([(2, -280), (42, -268), (2, -256)], 3), c.YELLOW)
    door = soft(path("M-26 0 L-26 -50 C-26 -84 26 -84 26 -50 L26 0Z"), c.TEAL, stroke("M0 0 L0 -80", c.PINE, 2))
    return (
        ground_shadow(0, 0, 176, 12)
        + soft(box(-160, -112, 320, 112, 4), c.PEACH, depth=0)
        + soft(polygon([(-146, -156), (146, -156), (178, -104), (-178, -104)], 10), c.CORAL)
        + "".join(at(x, -56, scenery.window(), scale=1.1) for x in (-130, -82, 82, 130))
        + flag
        + soft(box(-52, -200, 104, 200, 4), c.CREAM, depth=0)
        + soft(polygon([(0, -250), (76, -192), (-76, -192)], 9), c.CORAL)
        + clock + door
        + lettering(0, -112, "ABC", 28, c.CORAL, line=0)
        + soft(box(-40, -4, 80, 12, 4), c.SILVER, depth=0)
    )


def bus():
    body = box(-104, -116, 224, 98, 20) + box(-136, -72, 60, 54, 16)
    panes = union(box(x, -102, 38, 34, 7) for x in (-90, -40, 10, 60))
    stripe = stroke("M-140 -50 L124 -50", c.WOOD, 5) + flat(circle(-130, -60, 7), c.WHITE)
    wheels = [(-80, -18), (72, -18)]
    return (
        ground_shadow(-6, 0, 140, 11)
        + soft(body, c.YELLOW, stripe) + soft(panes, c.SKY, depth=0)
        + soft(dots(wheels, 20), c.CHARCOAL, depth=0) + flat(dots(wheels, 8), c.SILVER)
    )


def swings():
    legs = tube([(-100, -140), (-124, 0)], 9) + tube([(-100, -140), (-82, -8)], 9)
    seats = "".join(
        stroke(f"M{x - 17} -140 L{x - 17} -40 M{x + 17} -140 L{x + 17} -40", c.SLATE, 2.5)
        + soft(box(x - 24, -42, 48, 10, 4), colour, depth=2)
        for x, colour in ((-38, c.RED), (38, c.YELLOW))
    )
    return (
        flat(ellipse(0, -4, 160, 36), c.BISCUIT)
        + seats + soft(legs.paired(), c.BLUE, depth=2) + soft(box(-114, -148, 228, 13, 6), c.CORAL, depth=3)
    )


def slide():
    rungs = stroke("M-112 -20 L-80 -20 M-107 -44 L-75 -44 M-102 -68 L-70 -68 M-97 -92 L-65 -92", c.WOOD, 5)
    rails = tube([(-116, 0), (-92, -118)], 7) + tube([(-84, 0), (-60, -118)], 7) + box(-34, -112, 8, 112)
    chute = tube([(-88, -116), (-30, -112), (20, -66), (66, -20), (122, -12)], 20)
    return flat(ellipse(0, -2, 160, 34), c.BISCUIT) + rungs + soft(rails, c.TEAL, depth=2) + soft(chute, c.ORANGE)


def pitch():
    turf = box(-170, -250, 340, 320, 26)
    mown = flat(union(box(-170, y, 340, 40) for y in range(-250, 70, 80)), c.WHITE, 0.14)
    lines = box(-152, -190, 304, 242, 8) + box(-80, -190, 160, 70) + path("M-50 52 C-50 -14 50 -14 50 52")
    chalk = stroke(lines, c.WHITE, 4)
    net = stroke(union(path(f"M{x} -250 L{x} -190") for x in range(-42, 43, 14))
                 + union(path(f"M-56 {y} L56 {y}") for y in (-236, -222, -208)), c.WHITE, 1.5)
    goal = net + soft(box(-60, -256, 8, 68, 3).paired() + box(-60, -258, 120, 8, 3), c.WHITE, depth=0)
    patches = flat(dots([(40, -72), (27, -84), (55, -82), (30, -58), (53, -59)], 5), c.SLATE)
    return soft(turf, "#a3d67c", mown, depth=0) + chalk + goal + soft(circle(40, -72, 17), c.WHITE, patches)


def hopscotch():
    squares = ((0, 0), (0, -54), (-28, -108), (28, -108), (0, -162))
    colours = (c.PINK, c.YELLOW, c.SKY, c.MINT, c.LILAC)
    game = "".join(
        flat(box(x - 25, y - 25, 50, 50, 8), colour) + lettering(x, y, str(number), 28, c.WHITE, 1.5, c.shade(colour))
        for number, ((x, y), colour) in enumerate(zip(squares, colours), 1)
    )
    return soft(box(-84, -210, 168, 258, 26), "#ece6df", depth=0) + game + at(140, -60, scenery.tree(), scale=0.6)


def _desk():
    return ground_shadow(0, 0, 40, 6) + soft(box(-28, -34, 6, 34).paired(), c.SLATE, depth=0) + soft(
        box(-38, -48, 76, 18, 5), c.TAN) + soft(box(-16, -55, 30, 9, 2), c.BLUE, depth=0)


def lesson():
    sums = lettering(-22, -168, "1+1=", 30, c.WHITE, line=0) + flat(props.PAW.scaled(0.34).moved(42, -169), c.WHITE)
    easel = soft(tube([(-50, -130), (-64, -70)], 8).paired(), c.WOOD, depth=0)
    board = soft(box(-86, -218, 172, 100, 8), c.TAN, depth=0) + flat(box(-77, -209, 154, 82, 4), c.PINE) + sums
    desks = at(-100, 20, _desk()) + at(0, 30, _desk()) + at(100, 20, _desk())
    return ground_shadow(0, -70, 80, 8) + easel + board + desks


def orchard():
    tulips = "".join(at(x, 44, scenery.tulip(colour), scale=0.7)
                     for x, colour in ((-130, c.RED), (-98, c.YELLOW), (-66, c.PINK)))
    trees = at(-80, -50, scenery.tree(fruit=c.RED)) + at(90, -80, scenery.tree(c.LEAF), scale=0.85)
    return trees + at(60, 30, scenery.bench()) + tulips


SIGHTS = (schoolhouse, swings, orchard, hopscotch, bus, pitch, slide, lesson)
LITTER = (scenery.tuft("#9bcf6c"), scenery.daisy(), scenery.tuft("#9bcf6c"), scenery.daisy(c.YELLOW))
