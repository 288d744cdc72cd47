"""Small things that turn up all over the game. Each is drawn around the origin and fits a square of 100 points."""

from art.kit import palette as c
from art.kit.paint import at, flat, matte, solid, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polar, polygon, star, tube, union

BONE = box(-30, -9.5, 60, 19) + (circle(-30, -10, 13) + circle(-30, 10, 13)).paired()
HEART = path("M0 38 C-14 30 -42 12 -42 -13 C-42 -39 -10 -44 0 -20 C10 -44 42 -39 42 -13 C42 12 14 30 0 38Z")
PAW_PAD = blob([(0, -2), (14, 5), (25, 22), (18, 36), (0, 33), (-18, 36), (-25, 22), (-14, 5)])
PAW_TOES = (ellipse(-13, -24, 10, 14, -10) + ellipse(-33, -4, 9, 12, -28)).paired()
PAW = PAW_PAD + PAW_TOES
SPARKLE = path("M0 -44 Q7 -7 38 0 Q7 7 0 44 Q-7 7 -38 0 Q-7 -7 0 -44Z")
STAR = star(0, 3, 50, 26, rounding=10)
LEAF = path("M0 42 C-36 22 -30 -22 0 -44 C30 -22 36 22 0 42Z")
DROP = path("M0 -42 C12 -20 29 -4 29 14 C29 50 -29 50 -29 14 C-29 -4 -12 -20 0 -42Z")
CRESCENT = path("M6 -42 C-52 -40 -58 38 -2 42 C18 43 34 32 40 16 C2 30 -18 -16 6 -42Z")
CLOUD = box(-45, -2, 90, 28, 14) + circle(-18, -4, 18) + circle(10, -9, 23)
ARROW = polygon([(0, -44), (40, 2), (17, 2), (17, 40), (-17, 40), (-17, 2), (-40, 2)], 8)


def face(mouth="M-5 5 Q0 11 5 5"):
    """Two eyes, two cheeks and a smile, 44 points wide: it makes anything a character."""
    eyes = flat(ellipse(-11, 0, 3, 3.8).paired(), c.INK)
    return flat(ellipse(-18, 7, 5, 3.2).paired(), c.CORAL, 0.55) + eyes + stroke(mouth, width=2.4)


def bone(colour=c.WHITE):
    return solid(BONE.turned(-35), colour, shine=(17, -29), depth=6)


def heart(colour=c.RED):
    return solid(HEART, colour, shine=(-23, -19))


def paw(colour=c.PINK):
    return solid(PAW_TOES, colour, shine=False, depth=4) + solid(PAW_PAD, colour, shine=(-8, 11))


def gold_star(colour=c.YELLOW):
    return solid(STAR, colour, shine=(-9, -13), depth=8)


def sparkle(colour=c.YELLOW):
    return matte(SPARKLE, colour, depth=5)


def twinkle(x, y, radius, colour=c.WHITE):
    """A sparkle without an outline, to scatter around things."""
    return flat(SPARKLE.scaled(radius / 44).moved(x, y), colour)


def poop(colour=c.GOLD):
    tip = path("M-17 -12 C-20 -28 0 -27 -1 -43 C14 -39 22 -26 17 -12Z")
    return (
        matte(tip, colour)
        + solid(box(-29, -17, 58, 28, 14), colour, shine=(-15, -9))
        + solid(box(-41, 5, 82, 35, 17), colour, shine=(-28, 14))
        + at(0, 19, face())
    )


def coin(colour=c.GOLD, emblem=PAW):
    rim = stroke(circle(0, 0, 32), c.shade(c.shade(colour)), 2.5)
    return solid(circle(0, 0, 41), colour, rim + flat(emblem.scaled(0.55), c.WHITE), shine=(-22, -26), depth=6)


def bowl(colour=c.RED, food=None):
    """A dog bowl; `food` is the drawing that sits in it, kibble by default."""
    if food is None:
        spots = [(-20, -8), (-7, -19), (8, -10), (21, -7), (9, -22), (-6, -6)]
        food = matte(fluff(0, -2, 33, 27, 12), c.WOOD, flat(dots(spots, 3), c.COCOA))
    body = path("M-35 2 L35 2 L44 29 Q46 37 34 38 Q0 42 -34 38 Q-46 37 -44 29Z")
    emblem = flat(BONE.scaled(0.36).moved(0, 24), c.WHITE)
    return food + solid(body, colour, emblem, shine=(-28, 19)) + matte(box(-39, -2, 78, 10, 5), c.tint(colour, 0.3))


def ball(colour=c.LIME):
    seams = stroke("M-36 -20 Q-6 -2 -24 33 M36 20 Q6 2 24 -33", c.WHITE, 5)
    return solid(circle(0, 0, 37), colour, seams, shine=(-8, -24))


def bow(colour=c.RED):
    loop = path("M0 0 C-14 -26 -40 -30 -40 -8 C-40 14 -16 10 0 0Z")
    return matte(loop.paired(), colour) + matte(box(-8, -10, 16, 17, 7), colour)


def gift(colour=c.PINK, ribbon=c.YELLOW):
    band = matte(box(-7, -30, 14, 80), ribbon, line=2, depth=0)
    return (
        at(0, -25, bow(ribbon), scale=0.72)
        + matte(box(-32, -6, 64, 46, 7), colour, band)
        + solid(box(-38, -20, 76, 20, 6), c.tint(colour, 0.2), band, shine=(-26, -13))
    )


def crown(colour=c.GOLD):
    body = polygon([(-33, 30), (-42, -20), (-19, 0), (0, -30), (19, 0), (42, -20), (33, 30)], 4)
    pearls = circle(-40, -21, 6).paired() + circle(0, -32, 7)
    return (
        solid(body, colour, shine=(-24, 9))
        + matte(pearls, c.WHITE)
        + matte(box(-36, 22, 72, 13, 6), c.tint(colour, 0.3))
        + solid(ellipse(0, 6, 6, 8), c.RED, line=2)
    )


def flower(colour=c.PINK, middle=c.YELLOW, paint=matte):
    petals = union(circle(*polar(24, turn), 18) for turn in range(0, 360, 72)) + circle(0, 0, 20)
    return paint(petals, colour, depth=5) + paint(circle(0, 0, 12), middle)


def leaf(colour=c.GREEN):
    return matte(LEAF, colour, stroke("M0 40 L0 -22 M0 20 L-13 5 M0 6 L13 -8", c.shade(c.shade(colour))))


def cloud(colour=c.WHITE):
    return matte(CLOUD, colour)


def note(colour=c.PURPLE):
    heads = ellipse(-24, 27, 15, 12, -18) + ellipse(22, 19, 15, 12, -18)
    beam = polygon([(-17, -31), (37, -41), (37, 18), (29, 18), (29, -21), (-9, -14), (-9, 26), (-17, 26)], 4)
    return solid(heads + beam, colour, shine=(-28, 22), depth=4)


def bolt(colour=c.YELLOW):
    points = [(-8, -44), (26, -44), (9, -11), (33, -11), (-14, 48), (-4, 8), (-30, 8)]
    return solid(polygon(points, 4), colour, shine=(-2, -28), depth=6)


def arrow(colour=c.GREEN):
    """Points up."""
    return solid(ARROW, colour, shine=(-9, -17), depth=7)


def puppy(coat=c.SAND, ears=c.WOOD, mood="happy"):
    """The head of the mascot, from the front. `mood` is "happy", "asleep" or "singing"."""
    head = blob([(0, -33), (25, -27), (36, -2), (33, 22), (0, 35), (-33, 22), (-36, -2), (-25, -27)])
    blaze = flat(ellipse(0, 19, 20, 17) + tube([(0, 10), (0, -34)], 13, 7), c.WHITE)
    ear = blob([(-19, -31), (-35, -29), (-46, -6), (-43, 12), (-33, 10), (-27, -12)])
    cheeks = flat(ellipse(-24, 13, 6, 4).paired(), c.CORAL, 0.55)
    nose = flat(blob([(0, 5), (6, 7), (0, 13), (-6, 7)]), c.INK)
    return matte(head, coat, blaze + cheeks) + matte(ear.paired(), ears, depth=5) + _puppy_face(mood) + nose


def _puppy_face(mood):
    lips = stroke(path("M0 12 Q-1 20 -9 17").paired(), width=2.4)
    if mood == "asleep":
        return stroke(path("M-21 -1 Q-16 5 -10 -1").paired()) + lips
    if mood == "singing":
        return stroke(path("M-21 1 Q-16 -7 -10 1").paired()) + matte(ellipse(0, 23, 5, 6), c.RED, line=2.4)
    eyes = flat(ellipse(-15, -1, 4.2, 5).paired(), c.INK) + flat(circle(-16, -3, 1.6) + circle(14, -3, 1.6), c.WHITE)
    return eyes + matte(path("M-5 18 L0 16 L5 18 C6 29 -6 29 -5 18Z"), c.PINK, line=1.8) + lips


def kennel(roof=c.RED, wall=c.SAND, paint=matte):
    planks = stroke("M-40 2 L40 2 M-40 15 L40 15 M-40 28 L40 28", c.shade(wall), 2)
    return (
        paint(polygon([(0, -34), (33, -4), (33, 40), (-33, 40), (-33, -4)], 4), wall, planks)
        + paint(path("M-14 40 L-14 18 C-14 0 14 0 14 18 L14 40Z"), c.COCOA, depth=0)
        + paint(polygon([(0, -46), (48, -4), (39, 6), (0, -28), (-39, 6), (-48, -4)], 6), roof, depth=4)
        + flat(BONE.scaled(0.24).moved(0, -9), c.WHITE)
    )


def chest(colour=c.WOOD):
    lid = path("M-42 0 L-42 -12 Q-42 -33 -20 -33 L20 -33 Q42 -33 42 -12 L42 0Z")
    straps = matte(box(-29, -40, 10, 80).paired(), c.GOLD, line=2, depth=0)
    return (
        matte(box(-40, -2, 80, 38, 6), colour, straps)
        + solid(lid, colour, straps, shine=(-7, -23))
        + matte(box(-9, -8, 18, 21, 6), c.YELLOW)
        + stroke("M0 0 L0 6", width=4)
    )
