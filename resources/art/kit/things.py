"""The objects that stand for the game's features. Each is drawn around the origin and fits a square of 100 points."""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, cord, flat, matte, solid, stroke
from art.kit.shapes import box, circle, ellipse, path, polar, polygon, star, union


def video():
    screen = matte(box(-31, -16, 62, 44, 9), c.ICE, line=2.5)
    return (
        stroke("M-16 -40 L0 -25 L16 -40", width=4)
        + matte(circle(-17, -40, 3.5).paired(), c.YELLOW)
        + matte(box(-28, 32, 12, 11, 4).paired(), c.BROWN)
        + matte(box(-41, -25, 82, 62, 14), c.CORAL)
        + screen
        + matte(polygon([(-9, -9), (17, 6), (-9, 21)], 5), c.ORANGE, line=2.5)
    )


def camera():
    band = flat(box(-50, -6, 100, 28), c.CREAM)
    return (
        matte(box(-35, -29, 13, 10, 3), c.RED)
        + matte(box(-43, -21, 86, 56, 12) + box(-15, -33, 34, 24, 8), c.TEAL, band)
        + matte(circle(2, 7, 21), c.WHITE)
        + solid(circle(2, 7, 12), c.NIGHT, line=2)
        + flat(circle(32, -12, 4), c.YELLOW)
    )


def post():
    folds = stroke("M-42 30 L-10 0 M42 30 L10 0", c.TAN, 2.5)
    flap = matte(polygon([(-46, -34), (46, -34), (0, 12)], 8), c.WHITE, line=2.5, depth=0)
    return matte(box(-43, -30, 86, 62, 9), c.CREAM, folds + flap) + solid(props.HEART.scaled(0.32).moved(0, 6), c.RED)


def lock():
    keyhole = flat(circle(0, 10, 7) + box(-3.5, 10, 7, 18, 3), c.INK)
    shackle = cord("M-19 -6 L-19 -18 C-19 -44 19 -44 19 -18 L19 -6", c.SILVER, 9)
    return shackle + solid(box(-33, -10, 66, 51, 13), c.GOLD, keyhole, shine=(-19, 1))


def key():
    blade = box(-5, -8, 10, 54, 4) + box(0, 20, 17, 8, 3) + box(0, 35, 20, 9, 3) + circle(0, -24, 20)
    return at(0, 0, solid(blade, c.GOLD, shine=False, depth=4), flat(props.HEART.scaled(0.22).moved(0, -23), c.INK),
              turn=-40)


def clock(colour=c.BLUE):
    ticks = flat(union(circle(*polar(20, turn), 1.8) for turn in range(0, 360, 90)).moved(0, 5), c.TAN)
    return (
        cord("M-20 32 L-27 41 M20 32 L27 41", c.GOLD, 5)
        + matte(ellipse(-25, -28, 15, 11, -38).paired(), c.GOLD)
        + matte(circle(0, 5, 35), colour, depth=5)
        + matte(circle(0, 5, 25), c.WHITE, ticks, line=2, depth=0)
        + stroke("M0 -10 L0 5 L11 12", width=4)
    )


def book(colour=c.TEAL):
    cover = flat(box(-40, -45, 17, 90), c.shade(c.shade(colour))) + flat(props.PAW.scaled(0.45).moved(6, -8), c.CREAM)
    return (
        matte(box(-34, 10, 67, 30, 8), c.WHITE, stroke("M-24 34 L34 34", c.SAND, 2))
        + matte(path("M10 26 L22 26 L22 46 L16 41 L10 46Z"), c.RED, line=2.5)
        + matte(box(-35, -42, 70, 68, 8), colour, cover, depth=5)
    )


def shop():
    awning = polygon([(-35, -38), (35, -38), (45, -10), (-45, -10)], 4)
    awning += union(circle(x, -10, 9) for x in range(-36, 37, 18))
    stripes = flat(path("M-21 -40 L-7 -40 L-9 -10 L-9 2 L-27 2 L-27 -10Z").paired(), c.WHITE)
    return (
        matte(box(-36, -12, 72, 52, 5), c.BISCUIT)
        + matte(box(8, 9, 20, 31, 4), c.TEAL, line=2.5)
        + solid(box(-27, 9, 26, 19, 4), c.SKY, line=2.5)
        + matte(awning, c.RED, stripes, depth=4)
    )


def upgrade():
    return at(-4, 0, props.arrow()) + at(31, 24, props.sparkle(), scale=0.38) + props.twinkle(33, -29, 11, c.GOLD)


def mission():
    lines = stroke("M0 -12 L17 -12 M0 5 L17 5 M0 22 L17 22", c.TAN, 4)
    ticks = stroke("M-19 -13 L-15 -8 L-8 -17 M-19 4 L-15 9 L-8 0", c.LEAF, 4) + stroke(circle(-14, 22, 4), c.TAN)
    return (
        matte(box(-34, -36, 68, 79, 9), c.WOOD, depth=4)
        + matte(box(-26, -27, 52, 62, 4), c.WHITE, lines + ticks, line=2, depth=0)
        + matte(box(-16, -38, 32, 13, 5) + circle(0, -38, 7), c.GOLD)
    )


def hotel():
    windows = union(box(x, -8, 11, 12, 3) for x in (-25, -5.5, 14)) + box(-25, 15, 11, 12, 3).paired()
    return (
        matte(box(-35, -20, 70, 61, 4), c.CREAM)
        + matte(windows, c.SKY, line=2, depth=0)
        + matte(path("M-8 41 L-8 23 C-8 12 8 12 8 23 L8 41Z"), c.CORAL, line=2.5)
        + matte(polygon([(-31, -36), (31, -36), (45, -15), (-45, -15)], 6), c.BERRY)
        + solid(props.HEART.scaled(0.32).moved(0, -33), c.YELLOW, line=2.5)
    )


def stroll():
    sign = polygon([(-36, -36), (24, -36), (45, -16), (24, 4), (-36, 4)], 6)
    prints = flat(props.PAW.scaled(0.3).turned(90).moved(-17, -18) + props.PAW.scaled(0.3).turned(90).moved(13, -14),
                  c.COCOA)
    grass = path("M-34 42 Q-30 24 -17 31 Q-9 18 1 28 Q14 20 18 32 Q31 28 32 42Z")
    return matte(box(-8, -44, 13, 82, 4), c.WOOD) + matte(sign, c.SAND, prints) + matte(grass, c.GREEN)


def quest():
    mark = stroke("M0 -17 L0 3", c.RED, 9) + flat(circle(0, 16, 5), c.RED)
    return (
        matte(box(-29, -32, 58, 64), c.CREAM, mark)
        + matte(box(-38, -42, 76, 15, 7.5), c.SAND)
        + matte(box(-38, 27, 76, 15, 7.5), c.SAND)
    )


def costume(colour=c.PINK):
    points = [(-14, -28), (0, -20), (14, -28), (28, -22), (46, 0), (32, 12), (25, 4), (27, 40), (-27, 40), (-25, 4),
              (-32, 12), (-46, 0), (-28, -22)]
    stripes = stroke("M-40 14 L40 14 M-40 28 L40 28", c.WHITE, 6)
    hook = stroke("M0 -22 L0 -31 C12 -34 6 -48 -5 -42", width=4)
    return hook + matte(polygon(points, 6), colour, stripes) + at(0, -11, props.bow(c.BLUE), scale=0.42)


def trophy():
    cup = path("M-27 -38 L27 -38 C29 -2 16 8 6 12 L8 28 L-8 28 L-6 12 C-16 8 -29 -2 -27 -38Z")
    return (
        cord(path("M-26 -28 C-50 -32 -44 0 -18 0").paired(), c.GOLD, 5)
        + solid(cup, c.GOLD, flat(props.STAR.scaled(0.28).moved(1, -16), c.WHITE), shine=False)
        + matte(box(-22, 27, 44, 15, 5), c.BROWN)
    )


def medal(colour=c.GOLD):
    tail = polygon([(-20, 0), (2, 8), (-12, 46), (-19, 35), (-33, 38)], 2)
    centre = solid(circle(0, -10, 20), c.tint(colour), flat(props.PAW.scaled(0.33).moved(0, -11), c.WOOD), line=2,
                   shine=False)
    return matte(tail.paired(), c.RED) + matte(star(0, -10, 37, 29, 12, 4), colour) + centre


def chat():
    bubble = box(-43, -35, 86, 58, 24) + path("M-22 16 Q-22 32 -31 40 Q-8 38 2 16Z")
    return matte(bubble, c.WHITE, flat(union(circle(x, -7, 5.5) for x in (-19, 0, 19)), c.ORANGE))


def bell():
    body = path("M0 -36 C34 -36 22 6 38 21 Q41 29 31 29 L-31 29 Q-41 29 -38 21 C-22 6 -34 -36 0 -36Z")
    return matte(circle(0, 33, 9) + circle(0, -38, 6), c.ORANGE) + solid(body, c.GOLD, shine=(-11, -19))


def megaphone(colour=c.CORAL):
    horn = matte(path("M-28 -11 Q4 -15 24 -33 L24 29 Q4 12 -28 9Z"), c.WHITE, flat(box(4, -40, 9, 80), colour))
    handle = matte(box(-24, 6, 13, 30, 5), c.BROWN)
    ends = matte(box(-41, -14, 17, 26, 7), colour) + matte(ellipse(26, -2, 9, 33), colour)
    return at(2, 2, handle, horn, ends, turn=-14)


def ticket(colour=c.YELLOW):
    card = path("M-44 -25 L44 -25 L44 -8 C33 -8 33 8 44 8 L44 25 L-44 25 L-44 8 C-33 8 -33 -8 -44 -8Z")
    marks = stroke("M-20 -22 L-20 24", c.WOOD, 2.5, dash=(3, 6)) + flat(props.STAR.scaled(0.34).moved(8, -1), c.CORAL)
    return at(0, 0, matte(card, colour, marks), turn=-15, scale=0.95)


def pencil():
    tip = matte(polygon([(-11, 24), (11, 24), (0, 50)], 3), c.BISCUIT, flat(box(-9, 40, 18, 12), c.INK))
    body = matte(box(-11, -32, 22, 56), c.GOLD, stroke("M0 -32 L0 24", c.YELLOW, 6))
    return at(0, 0, matte(box(-11, -48, 22, 24, 8), c.PINK), tip, body, turn=42)


def magnifier():
    lens = matte(circle(-9, -9, 31), c.GOLD, depth=4) + solid(circle(-9, -9, 21), c.ICE, line=2)
    return cord("M14 14 L35 35", c.BROWN, 12) + lens


def globe():
    land = path("M-40 -18 Q-20 -34 -6 -24 Q2 -12 -12 -6 Q-8 10 -20 14 Q-30 0 -42 0Z")
    land += path("M12 -2 Q28 -12 42 0 Q36 28 14 32 Q16 18 6 12Z") + ellipse(22, -28, 13, 7, 35)
    return solid(circle(0, 0, 40), c.BLUE, flat(land, c.LIME), shine=False)


def shovel():
    blade = solid(path("M-19 6 L19 6 C22 32 10 44 0 50 C-10 44 -22 32 -19 6Z"), c.SILVER)
    grip = cord("M-11 -46 L11 -46 Q11 -30 0 -28 Q-11 -30 -11 -46Z", c.RED, 5)
    return at(0, 0, cord("M0 -26 L0 10", c.WOOD, 8), grip, blade, turn=38)


def finger():
    """Points up and to the left; its tip is at (-20, -40)."""
    hand = box(-12, -48, 17, 60, 8.5) + box(-13, -10, 51, 44, 17) + ellipse(-19, 12, 8.5, 18, -35)
    knuckles = stroke("M6 -8 L6 3 M17 -8 L17 3 M27 -6 L27 4", width=2.4)
    return at(-4, 0, matte(hand, c.WHITE, knuckles, depth=5), matte(box(-8, 32, 41, 12, 5), c.ORANGE), turn=-18,
              scale=0.95)
