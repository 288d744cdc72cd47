"""The foods, from kibble to the star cookie. Each is drawn around the origin and fits a square of 100 points."""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, centred, cord, flat, ground_shadow, matte, small, solid, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, tube

# The same canvas as a dog's, since the field places both alike.
CANVAS_POINTS = 125


def _plate(colour=c.ICE):
    return matte(ellipse(0, 27, 47, 14), colour, stroke(ellipse(0, 25, 37, 9), c.shade(colour), 2))


def _steam(x, y):
    return at(x, y, cord("M-8 0 Q-14 -6 -8 -11 Q-3 -16 -8 -21 M8 -2 Q2 -8 8 -13 Q13 -18 8 -23", c.WHITE, 3, 1, c.SAND))


def biscuit():
    pricks = [(-16, 0), (0, 0), (16, 0), (-31, -10), (-31, 10), (31, -10), (31, 10)]
    holes = flat(dots(pricks, 2.4).turned(-20), c.BROWN)
    return solid(props.BONE.scaled(1, 1.15).turned(-20), c.TAN, holes, shine=(22, -26))


def carrot():
    tops = tube([(0, -20), (-15, -43)], 6, 14).paired() + tube([(0, -20), (0, -48)], 6, 14)
    root = blob([(0, -27), (18, -19), (13, 18), (0, 52), (-13, 18), (-18, -19)])
    rings = stroke("M-19 -6 L-7 -4 M18 7 L6 9 M-12 22 L-3 23", c.shade(c.shade(c.ORANGE)))
    return at(0, 0, matte(tops, c.GREEN), solid(root, c.ORANGE, rings, shine=(-7, -16)), turn=40)


def apple():
    body = blob([(0, -21), (20, -28), (38, -6), (28, 30), (11, 39), (0, 37),
                 (-11, 39), (-28, 30), (-38, -6), (-20, -28)])
    return solid(body, c.RED) + cord("M0 -18 Q-1 -32 -6 -39", c.BROWN, 3) + small(16, -36, props.leaf(), 0.32, 65)


def milk():
    bottle = path("M-13 -36 L13 -36 C13 -18 25 -18 25 0 L25 32 Q25 42 15 42 L-15 42 Q-25 42 -25 32 L-25 0 "
                  "C-25 -18 -13 -18 -13 -36Z")
    label = flat(box(-30, -40, 60, 18), c.ICE) + matte(box(-30, 2, 60, 27), c.BLUE, line=2, depth=0)
    label += flat(props.PAW.scaled(0.26).moved(0, 15), c.WHITE)
    return matte(bottle, c.WHITE, label) + solid(box(-17, -43, 34, 11, 5), c.RED)


def fried_egg():
    white = blob([(-6, -30), (20, -32), (35, -14), (45, 8), (28, 29), (2, 31), (-24, 35), (-43, 14), (-35, -16)])
    return matte(white, c.WHITE, depth=6) + solid(ellipse(-2, -2, 19, 17), c.GOLD, line=2.5)


def cheese():
    holes = flat(dots([(-24, 12), (27, 6), (44, 24)], 6.5) + circle(4, 22, 9) + circle(-2, 0, 4), c.ORANGE)
    top = flat(ellipse(14, -20, 7, 3.5) + ellipse(-8, -13, 5, 2.5), c.GOLD)
    return (
        matte(box(-42, -8, 84, 42, 5), c.GOLD, holes)
        + matte(path("M-42 -6 L14 -35 Q38 -28 42 -6Z"), c.YELLOW, top, depth=0)
    )


def sausage():
    ends = polygon([(-32, 16), (-47, 28), (-33, 38)], 4) + polygon([(28, -22), (36, -41), (48, -28)], 4)
    scores = stroke("M-13 4 L-7 14 M1 -1 L9 8 M12 -9 L21 -2", c.COCOA)
    return matte(ends, c.CORAL) + solid(tube([(-23, 15), (4, 8), (24, -15)], 31), c.CORAL, scores, shine=(-26, 8))


def drumstick():
    knuckle = box(-6, 5, 12, 36) + circle(-7, 42, 8).paired()
    meat = blob([(0, -46), (26, -32), (25, -2), (10, 20), (-10, 20), (-25, -2), (-26, -32)])
    crisp = flat(dots([(10, -22), (15, -10), (3, -8)], 2), c.COCOA)
    return at(0, 0, matte(knuckle, c.WHITE), solid(meat, c.WOOD, crisp, shine=(-14, -22)), turn=42)


def fish():
    tail = blob([(20, 0), (44, -20), (39, 0), (44, 20)]) + ellipse(2, -22, 15, 9, 15)
    marks = flat(ellipse(-6, 23, 38, 14), c.ICE) + stroke("M-15 -13 Q-8 0 -15 11", width=2.4)
    marks += stroke("M0 -10 Q6 -5 0 0 M11 -5 Q17 0 11 5", c.WHITE, 2.4)
    body = blob([(-45, 2), (-24, -20), (6, -21), (30, 0), (6, 23), (-24, 21)])
    return matte(tail, c.TEAL) + matte(body, c.BLUE, marks) + flat(circle(-28, -3, 3.6), c.INK)


def rice_ball():
    wrap = matte(box(-15, 14, 30, 30, 4), c.PINE, line=2)
    return matte(polygon([(0, -54), (53, 37), (-53, 37)], 34), c.WHITE, wrap) + at(0, -4, props.face())


def sweet_potato():
    skin = path("M-46 30 C-40 0 -20 -16 4 -24 L26 10 C6 30 -20 38 -46 30Z")
    marks = stroke("M-24 12 L-19 17 M-10 0 L-5 5 M-4 18 L0 21", c.shade(c.shade(c.BERRY)))
    flesh = solid(fluff(19, -10, 23, 23, 8), c.GOLD)
    return flesh + matte(skin, c.BERRY, marks) + _steam(-16, -23)


def watermelon():
    flesh = flat(circle(0, -20, 40), c.WHITE) + flat(circle(0, -20, 35), c.RED)
    flesh += flat(dots([(-22, -8), (-10, 4), (0, -8), (10, 4), (22, -8)], 2.7), c.INK)
    return at(2, 5, matte(path("M-47 -20 L47 -20 C47 44 -47 44 -47 -20Z"), c.LEAF, flesh), turn=-16)


def pretzel():
    loops = path("M24 31 C4 16 -2 0 -4 -14 C-8 -38 -42 -30 -38 0 C-34 34 34 34 38 0 C42 -30 8 -38 4 -14 "
                 "C2 0 -4 16 -24 31")
    grains = [(-33, -17), (-19, -28), (-35, 7), (20, -28), (35, -13), (33, 11), (0, 26), (0, -3)]
    salt = flat(dots(grains, 1.9), c.WHITE)
    return cord(loops, c.WOOD, 12) + stroke(loops.moved(-1, -2), c.TAN, 5) + salt


def pancakes():
    stack = "".join(matte(box(-35, y, 70, 17, 8.5), c.SAND) for y in (13, 0, -13))
    syrup = ellipse(0, -14, 31, 10) + tube([(-17, -12), (-17, 6)], 9) + tube([(12, -12), (12, 0)], 10)
    return _plate() + stack + matte(syrup, c.WOOD, line=2.5) + solid(box(-11, -28, 22, 14, 4), c.YELLOW, line=2.5)


def meatballs():
    def meatball(x, y):
        return at(x, y, solid(circle(0, 0, 17), c.BROWN, flat(fluff(0, -13, 17, 13, 7), c.RED)))

    flag = stroke("M2 -24 L6 -44") + matte(polygon([(6, -45), (27, -36), (4, -32)], 2), c.GREEN, line=2)
    return _plate() + flag + meatball(0, -11) + meatball(-19, 12) + meatball(19, 12)


def sandwich():
    def bread(y):
        return matte(polygon([(-47, y), (8, y - 36), (47, y), (47, y + 11), (-47, y + 11)], 7), c.TAN,
                     flat(polygon([(-42, y - 1), (8, y - 34), (42, y - 1)], 5), c.CREAM), depth=0)

    cheese_slice = matte(polygon([(-40, 10), (40, 10), (34, 20), (14, 20), (4, 31), (-8, 20), (-36, 20)], 2), c.YELLOW)
    return (
        bread(23)
        + matte(box(-42, 12, 84, 11, 5), c.RED)
        + cheese_slice
        + matte(fluff(0, 8, 47, 9, 14), c.GREEN)
        + bread(-5)
    )


def dumplings():
    bun = blob([(0, -22), (6, -24), (9, -16), (23, 0), (17, 15), (-17, 15), (-23, 0), (-9, -16), (-6, -24)])
    one = matte(bun, c.WHITE, stroke("M-4 -15 L-9 -6 M1 -15 L1 -5 M6 -15 L11 -6", c.TAN, 2))
    weave = stroke("M-45 25 L45 25", c.WOOD, 2.5)
    return at(0, -17, one) + at(-19, 1, one) + at(19, 1, one) + matte(box(-44, 12, 88, 26, 7), c.SAND, weave)


def pizza():
    toppings = matte(dots([(-13, -11), (14, -8), (0, 16)], 7.5), c.RED, line=1.5)
    toppings += flat(ellipse(1, -18, 4, 2, 30) + ellipse(-9, 4, 4, 2, -40) + ellipse(10, 6, 4, 2, 70), c.LEAF)
    wedge = matte(polygon([(-35, -30), (35, -30), (0, 50)], 6), c.YELLOW, toppings)
    return at(0, 0, wedge, solid(tube([(-32, -28), (0, -35), (32, -28)], 15), c.TAN, shine=(-16, -35)), turn=22)


def burger():
    seeds = flat(dots([(-4, -29), (10, -25), (22, -18), (2, -17), (-12, -15)], 2), c.CREAM)
    return (
        matte(box(-37, 20, 74, 19, 9), c.TAN)
        + matte(box(-41, 7, 82, 16, 8), c.COCOA)
        + matte(polygon([(-38, 2), (38, 2), (34, 9), (22, 9), (10, 21), (-4, 9), (-36, 9)], 2), c.YELLOW, line=2.5)
        + matte(fluff(0, -2, 45, 8, 14), c.GREEN, line=2.5)
        + solid(path("M-32 -5 C-54 -5 -34 -39 0 -39 C34 -39 54 -5 32 -5Z"), c.TAN, seeds)
    )


def noodles():
    strands = stroke("M-28 0 Q-20 -22 0 -10 M-17 0 Q-12 -11 -3 -3 M-10 -20 Q10 -28 22 -8", c.TAN, 2.4)
    egg = matte(ellipse(21, -7, 11, 13, 20), c.WHITE, flat(circle(21, -7, 6), c.GOLD), line=2.5)
    pattern = stroke("M-45 9 L45 9", c.WHITE, 4, dash=(6, 8))
    return (
        cord("M-8 -10 L-36 -42 M-14 -6 L-45 -32", c.RED, 3, 2.5)
        + matte(ellipse(0, -2, 35, 22), c.YELLOW, strands) + egg
        + matte(box(-16, 30, 32, 11, 4), c.NIGHT)
        + matte(path("M-43 -2 L43 -2 C43 47 -43 47 -43 -2Z"), c.BLUE, pattern)
    )


def sushi():
    fat = stroke("M-32 -24 L-22 4 M-18 -28 L-10 0 M22 -28 L28 4", c.PEACH, 3.5)
    return (
        matte(box(-45, 24, 90, 12, 4), c.TAN)
        + matte(box(-36, -6, 72, 31, 15), c.WHITE)
        + matte(tube([(-31, -5), (0, -14), (32, -5)], 23, 19), c.CORAL, fat)
        + matte(box(-5, -27, 17, 52, 3), c.PINE, line=2.5)
    )


def pie():
    vents = flat(ellipse(-16, -10, 3, 6, 25).paired() + ellipse(0, -13, 3, 6), c.BERRY)
    flutes = stroke("M-24 12 L-21 34 M-8 12 L-7 34 M8 12 L7 34 M24 12 L21 34", c.shade(c.shade(c.SKY)), 2)
    return (
        matte(polygon([(-41, 8), (41, 8), (32, 35), (-32, 35)], 6), c.SKY, flutes)
        + matte(path("M-38 6 C-32 -34 32 -34 38 6Z"), c.SAND, vents)
        + matte(dots([(x, 7) for x in range(-39, 40, 13)], 7.5), c.TAN, depth=4)
        + _steam(0, -27)
    )


def ice_cream():
    waffle = stroke("M-20 6 L8 34 M-6 4 L14 24 M20 6 L-8 34 M6 4 L-14 24", c.WOOD, 2)

    def scoop(y, radius, colour):
        skirt = dots([(radius * share, y + 8) for share in (-0.8, -0.27, 0.27, 0.8)], 7)
        return solid(ellipse(0, y - 2, radius, 16) + skirt, colour)

    cone = matte(polygon([(-20, 4), (20, 4), (0, 54)], 5), c.SAND, waffle)
    return at(0, 0, cone, scoop(-6, 23, c.MINT), scoop(-27, 19, c.PINK), solid(circle(2, -46, 5), c.RED), turn=14)


def steak():
    cut = blob([(-42, -4), (-24, -27), (12, -31), (41, -14), (38, 12), (12, 16), (-8, 27), (-34, 20)])
    marbling = stroke(cut, c.CREAM, 10) + stroke("M-26 8 L-14 -14 M-12 12 L0 -14", c.COCOA, 3.5)
    marbling += matte(circle(20, -7, 6), c.WHITE, line=2)
    return matte(cut.moved(0, 10), c.BROWN) + matte(cut, c.mix(c.RED, c.BROWN, 0.3), marbling, depth=0)


def roast():
    leg = matte(tube([(14, -4), (34, -22)], 7) + circle(33, -28, 5.5) + circle(40, -21, 5.5), c.WHITE)
    leg += solid(ellipse(8, 5, 21, 14, -38), c.WOOD, shine=(6, -3))
    greens = matte(fluff(-33, 24, 12, 8, 7).paired(), c.GREEN, line=2.5)
    bird = solid(blob([(-38, 14), (-28, -16), (0, -22), (26, -4), (30, 22), (0, 28), (-28, 26)]), c.WOOD)
    return _plate(c.WHITE) + at(-12, -11, leg) + bird + leg + greens


def layer_cake():
    def tier(half, top, colour):
        drips = box(-half, top - 4, half * 2, 10) + dots([(x, top + 6) for x in range(-half + 5, half, 12)], 6)
        return matte(box(-half, top, half * 2, 27, 7), colour, flat(drips, c.WHITE))

    berry = solid(blob([(0, -43), (9, -29), (0, -23), (-9, -29)]), c.RED, line=2.5)
    return _plate() + tier(35, 3, c.BROWN) + tier(23, -23, c.PINK) + berry


def honey_pot():
    honey = box(-27, -30, 54, 14, 7) + tube([(-13, -22), (-13, -4)], 10) + tube([(8, -22), (8, -11)], 9)
    label = matte(ellipse(0, 17, 18, 12), c.CREAM, flat(props.DROP.scaled(0.2).moved(0, 17), c.ORANGE), line=2)
    return (
        cord("M8 -24 L26 -42", c.TAN, 6)
        + solid(blob([(-22, -22), (22, -22), (38, 8), (25, 38), (-25, 38), (-38, 8)]), c.CORAL, label, shine=(-27, 2))
        + solid(honey, c.GOLD, shine=(-16, -25))
    )


def cloud_candy():
    wisps = flat(fluff(18, 0, 30, 22, 8), c.SKY) + stroke("M-20 -14 Q-10 -26 2 -18 M6 -2 Q16 2 22 -8", c.WHITE)
    stick = matte(polygon([(-8, 10), (8, 10), (0, 58)], 4), c.WHITE, stroke("M-8 24 L8 28 M-8 36 L8 40", c.BERRY))
    return at(0, 0, stick, matte(fluff(0, -13, 38, 32, 9), c.PINK, wisps), turn=16)


def rainbow_jelly():
    mould = path("M-36 26 L-28 -16 Q-24 -30 -11 -24 Q0 -32 11 -24 Q24 -30 28 -16 L36 26 Q0 38 -36 26Z")
    colours = (c.RED, c.ORANGE, c.YELLOW, c.GREEN, c.BLUE)
    bands = "".join(flat(ellipse(0, -2 - 12 * index, 70, 36), colour) for index, colour in enumerate(colours[::-1]))
    bands += stroke("M-11 -20 L-14 26 M11 -20 L14 26", c.WHITE, 1.5)
    return _plate(c.WHITE) + solid(mould, c.BLUE, bands, shine=(-20, -13)) + matte(fluff(0, -32, 11, 9, 6), c.WHITE)


def moon_cheese():
    craters = flat(circle(-28, -14, 5) + circle(-4, 33, 6) + circle(18, 28, 3.5) + circle(-16, -29, 3), c.GOLD)
    moon = solid(props.CRESCENT, c.YELLOW, craters, shine=False)
    return moon + at(-18, 10, props.face(), scale=0.7, turn=25) + small(22, -12, props.sparkle(c.WHITE), 0.4)


def star_cookie():
    sprinkles = flat(dots([(0, -21), (-23, -5), (15, 23)], 2.3), c.BLUE)
    sprinkles += flat(dots([(23, -5), (-15, 23)], 2.3), c.BERRY)
    icing = matte(props.STAR.scaled(0.8), c.YELLOW, sprinkles, line=0, depth=3)
    return matte(props.STAR, c.TAN) + icing + at(0, 2, props.face(), scale=0.8) + props.twinkle(36, -34, 11)


FOODS = (
    props.bowl, biscuit, carrot, apple, milk, fried_egg, cheese, sausage, drumstick, fish, rice_ball, sweet_potato,
    watermelon, pretzel, pancakes, meatballs, sandwich, dumplings, pizza, burger, noodles, sushi, pie, ice_cream,
    steak, roast, layer_cake, honey_pot, cloud_candy, rainbow_jelly, moon_cheese, star_cookie,
)


def build(assets):
    for level, draw in enumerate(FOODS):
        picture = centred(CANVAS_POINTS, CANVAS_POINTS, ground_shadow(0, 40, 38), draw())
        assets.picture(f"food/food{level:02}", picture.svg())
