"""The icons of upgrades, skills, missions, quests and shop goods. Each fits a square of 100 points."""

from art import money
from art.kit import glyphs, props, things
from art.kit import palette as c
from art.kit.paint import at, centred, cord, flat, lettering, matte, small, solid, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, union

CANVAS_POINTS = 104


def _pile(drawing):
    return small(0, -19, drawing, 0.6) + small(-21, 17, drawing, 0.6) + small(21, 19, drawing, 0.6)


def _marked(drawing, mark):
    """A thing with a smaller one at its corner, which says what happens to it."""
    return small(-8, -8, drawing, 0.84) + small(23, 23, mark, 0.52)


def _doubled(drawing):
    return small(-7, -9, drawing, 0.84) + lettering(21, 28, "x2", 40, c.YELLOW)


def _play_badge():
    return solid(circle(0, 0, 40), c.RED, flat(polygon([(-14, -23), (27, 0), (-14, 23)], 7), c.WHITE))


def _wing():
    return blob([(0, 8), (8, -12), (36, -24), (33, -9), (24, -4), (27, 1), (16, 6), (16, 11)])


def bones():
    return (
        small(-6, -14, props.bone(), 0.76, 8)
        + small(3, 2, props.bone(), 0.8, 72)
        + small(0, 25, props.bone(), 0.9, 33)
    )


def feet():
    return small(-20, 17, money.footprint(), 0.62, -12) + small(21, -17, money.footprint(), 0.62, 18)


def yard():
    picket = polygon([(0, -4), (9, 5), (9, 40), (-9, 40), (-9, 5)], 3)
    pickets = union(picket.moved(x, 0) for x in (-34, -11.5, 11.5, 34))
    grass = matte(fluff(-30, 39, 16, 8, 7).paired(), c.GREEN, line=2.5)
    return small(0, -21, props.puppy(), 0.74) + matte(box(-46, 17, 92, 10, 3), c.SAND) + matte(pickets, c.CREAM) + grass


def pantry():
    sack = path("M-27 -30 L27 -30 Q40 10 34 40 L-34 40 Q-40 10 -27 -30Z")
    label = matte(ellipse(0, 8, 24, 21), c.CREAM, line=2) + small(0, 6, props.bowl(), 0.38)
    fold = matte(box(-31, -41, 62, 14, 4), c.LIME, stroke("M-25 -34 L26 -34", c.LEAF, 2, (4, 5)))
    return matte(sack, c.GREEN, label) + fold


def recipe():
    dome = solid(path("M-38 22 C-40 -38 40 -38 38 22Z"), c.SILVER, shine=(-17, -6))
    return (
        solid(circle(0, -27, 7), c.GOLD) + dome + matte(box(-46, 22, 92, 11, 5.5), c.GOLD)
        + small(33, -30, props.sparkle(), 0.34)
    )


def gift():
    runner = cord("M40 40 L-28 40 C-48 40 -48 18 -36 20 M-16 28 L-16 40 M22 28 L22 40", c.GOLD, 4)
    return runner + small(4, -11, props.gift(c.TEAL, c.YELLOW), 0.78) + matte(box(-30, 19, 70, 11, 5), c.RED)


def howl():
    notes = small(32, -31, props.note(), 0.32, 12) + small(-35, -34, props.note(c.BLUE), 0.24, -15)
    return small(-2, 13, props.puppy(mood="singing"), 0.86, -10) + notes


def lucky_merge():
    halo = cord(ellipse(0, -36, 17, 5), c.GOLD, 4, 2.5)
    return matte(_wing().moved(12, 2).paired(), c.WHITE) + small(0, 12, props.gold_star(), 0.7) + halo


def auto_merge():
    sweep = cord("M-39 -12 C-30 -42 10 -48 28 -31", c.GREEN, 6)
    sweep += matte(polygon([(36, -44), (42, -16), (15, -22)], 3), c.GREEN, depth=0)
    pair = small(-15, 2, props.puppy(), 0.46, -10) + small(16, 4, props.puppy(c.WHITE, c.SLATE), 0.46, 10)
    return sweep + at(0, 0, sweep, turn=180) + pair


def auto_food():
    crumbs = dots([(-12, -10), (3, -15), (13, -7), (-2, -5)], 2.6)
    kibble = flat(fluff(0, 0, 32, 24, 12), c.WOOD) + flat(crumbs, c.COCOA)
    return (
        solid(box(-24, -38, 48, 44, 13), c.ICE, kibble, shine=(-14, -28))
        + matte(box(-19, -45, 38, 9, 4), c.TEAL)
        + matte(box(-28, 0, 56, 40, 7), c.TEAL, flat(box(-9, 7, 18, 20, 6), c.COCOA))
        + small(0, 24, props.bowl(c.ORANGE), 0.54)
    )


def auto_howl():
    horn = path("M22 14 C30 -12 10 -22 0 -44 L-32 -6 C-10 -8 14 -10 12 14Z")
    throat = flat(ellipse(-14, -22, 13, 6, -50), c.WOOD)
    return (
        matte(horn, c.GOLD) + matte(ellipse(-17, -24, 26, 13, -50), c.YELLOW, throat)
        + matte(box(-26, 12, 52, 7, 3), c.CHARCOAL)
        + matte(box(-33, 19, 66, 24, 5), c.WOOD, flat(props.BONE.scaled(0.3).moved(0, 30), c.CREAM))
        + small(33, -30, props.note(), 0.27)
    )


def stay():
    sign = polygon([(-15, -36), (15, -36), (36, -15), (36, 15), (15, 36), (-15, 36), (-36, 15), (-36, -15)], 4)
    face = stroke(sign.scaled(0.84), c.WHITE, 2.5) + flat(props.PAW.scaled(0.52), c.WHITE)
    return matte(box(-6, 20, 12, 26, 4), c.WOOD) + at(0, -9, matte(sign, c.RED, face, depth=5))


def merge():
    hearts = small(-16, -4, props.heart(c.PINK), 0.7, -16) + small(16, 12, props.heart(), 0.7, 14)
    return hearts + small(29, -30, props.sparkle(), 0.34)


def no_merge():
    return small(0, 0, merge(), 0.72) + at(0, 0, glyphs.forbidden(c.BLUE), scale=1.05)


def leash():
    strap = cord("M8 14 C50 -4 -4 -8 -6 -20 M-6 -20 C-2 -52 -46 -42 -30 -22 Q-20 -12 -6 -20", c.BLUE, 6)
    collar = cord(ellipse(-4, 21, 29, 11), c.RED, 8)
    return strap + collar + solid(circle(-4, 37, 8), c.GOLD, line=2.5)


def speed():
    shoe = path("M-30 -16 Q-16 -8 -4 -20 Q8 2 32 6 Q46 10 44 26 L-34 26Z")
    trim = flat(circle(40, 24, 19), c.WHITE) + stroke("M4 -8 L-3 -1 M12 -1 L5 6", c.WHITE, 3.5)
    wing = at(-9, 0, matte(_wing(), c.WHITE), flip=True, turn=18)
    return at(-2, 1, matte(shoe, c.RED, trim), matte(box(-36, 23, 82, 11, 5), c.CREAM), wing, turn=-8)


def compass():
    needle = matte(polygon([(0, -27), (9, 0), (0, 27), (-9, 0)], 1), c.BLUE, flat(box(-10, -30, 20, 30), c.RED), line=2)
    marks = flat(dots([(0, -19), (24, 5), (0, 29), (-24, 5)], 2), c.TAN)
    return (
        cord(circle(0, -37, 7), c.GOLD, 3) + solid(circle(0, 5, 38), c.GOLD, shine=False, depth=5)
        + matte(circle(0, 5, 29), c.WHITE, marks, line=2, depth=0)
        + at(0, 5, needle, turn=40) + matte(circle(0, 5, 3), c.YELLOW, line=2)
    )


def auto_stroll():
    belt = matte(box(-45, 25, 90, 17, 8.5), c.SLATE, flat(dots([(x, 33) for x in range(-36, 37, 18)], 3.5), c.SILVER))
    screen = box(14, -40, 28, 18, 6).turned(-14, (28, -30))
    console = cord("M34 26 L27 -24 M28 -10 L8 -10", c.SILVER, 5) + matte(screen, c.TEAL)
    return console + belt + small(-13, -2, money.footprint(), 0.56, 10)


def electro():
    sparks = small(-33, -25, props.bolt(), 0.46, -24) + small(33, -25, props.bolt(), 0.46, 14)
    return sparks + small(0, 12, props.puppy(c.YELLOW, c.ORANGE), 0.88)


def piper():
    pipe = box(-7, -44, 14, 72, 5) + polygon([(-7, 18), (7, 18), (18, 46), (-18, 46)], 4)
    trim = flat(dots([(0, -18), (0, -6), (0, 6)], 3), c.INK) + flat(box(-20, -36, 40, 6) + box(-20, 18, 40, 6), c.RED)
    notes = small(-26, -28, props.note(), 0.36, -10) + small(32, 26, props.note(c.BERRY), 0.28, 10)
    return at(2, -2, matte(pipe, c.GOLD, trim), turn=42) + notes


def dig():
    pebbles = flat(dots([(-24, 33), (-8, 24), (16, 34), (27, 29)], 2.5), c.COCOA)
    mound = matte(path("M-45 42 Q-38 22 -22 20 Q-6 4 12 17 Q36 16 45 42Z"), c.WOOD, pebbles)
    return small(12, -3, things.shovel(), 0.84, -10) + small(-27, 8, props.bone(), 0.44, 95) + mound


def copy():
    def pod(x):
        dome = path("M-20 22 L-20 -10 C-20 -38 20 -38 20 -10 L20 22Z")
        return at(x, 0, matte(dome, c.ICE, small(0, 0, props.puppy(), 0.42)))

    lamps = flat(dots([(-28, 31), (28, 31)], 4), c.YELLOW) + stroke("M-9 31 L9 31 M4 26 L9 31 L4 36", c.WHITE)
    return (
        cord("M-23 -30 C-20 -48 20 -48 23 -30", c.CORAL, 4)
        + pod(-23)
        + pod(23)
        + matte(box(-46, 21, 92, 22, 7), c.TEAL, lamps)
    )


def copy_luck():
    leaflet = solid(props.HEART.scaled(0.52).moved(0, -21), c.GREEN, stroke("M0 -4 L0 -22", c.LIME), shine=False)
    leaves = "".join(at(0, -5, leaflet, turn=turn) for turn in range(35, 360, 90))
    return cord("M0 0 Q0 30 14 43", c.LEAF, 5) + leaves


def copy_clock():
    glass = path("M-25 -34 L25 -34 C25 -10 6 -8 6 0 C6 8 25 10 25 34 L-25 34 C-25 10 -6 8 -6 0 C-6 -8 -25 -10 -25 -34Z")
    sand = flat(box(-30, -18, 60, 18) + box(-1.5, 0, 3, 24) + ellipse(0, 36, 24, 18), c.GOLD)
    return (
        solid(glass, c.ICE, sand, shine=(-13, -25))
        + matte(box(-32, -44, 64, 11, 5) + box(-32, 33, 64, 11, 5), c.WOOD)
    )


def cartoon():
    panels = (
        (-17, -19, c.SKY, props.puppy()), (17, -19, c.YELLOW, props.bone()),
        (-17, 19, c.MINT, props.ball(c.CORAL)), (17, 19, c.BLUSH, props.heart()),
    )
    page = matte(box(-38, -42, 76, 84, 6), c.WHITE, depth=0)
    for x, y, colour, subject in panels:
        page += matte(box(x - 14, y - 16, 28, 32, 3), colour, small(x, y, subject, 0.27), line=1.5, depth=0)
    return at(0, 0, page, turn=-6)


def share():
    return (
        stroke("M-18 28 Q-26 44 -42 38", c.BLUE, 3.5, (4, 8))
        + matte(polygon([(40, -36), (-12, 4), (-8, 32), (10, 14)], 2), c.BLUE, depth=0)
        + matte(polygon([(44, -40), (-45, -4), (-17, 8)], 2), c.WHITE, depth=0)
        + matte(polygon([(44, -40), (-4, 12), (25, 29)], 2), c.ICE)
    )


def startkit():
    weave = stroke("M-45 17 L45 17 M-45 29 L45 29 M-22 4 L-19 44 M0 4 L0 44 M22 4 L19 44", c.WOOD, 2.5)
    return (
        cord("M-33 4 C-36 -56 36 -56 33 4", c.TAN, 5)
        + small(-14, -12, props.bone(), 0.54, -60) + small(15, -10, props.poop(), 0.5)
        + matte(polygon([(-40, 4), (40, 4), (32, 43), (-32, 43)], 8), c.TAN, weave)
        + matte(box(-44, 0, 88, 10, 5), c.SAND) + small(0, 8, props.bow(), 0.5)
    )


def drawings():
    """Every icon by the name that the tables use."""
    own = (
        bones, feet, yard, pantry, recipe, gift, howl, lucky_merge, auto_merge, auto_food, auto_howl, stay, merge,
        no_merge, leash, speed, compass, auto_stroll, electro, piper, dig, copy, copy_luck, copy_clock, cartoon,
        share, startkit,
    )
    return {draw.__name__: draw() for draw in own} | {
        "poop": _pile(props.poop()),
        "tins": _pile(money.tin()),
        "double_bones": _doubled(props.bone()),
        "double_feet": _doubled(money.footprint()),
        "free_poop": _marked(props.poop(), _play_badge()),
        "bone_clock": _marked(props.bone(), things.clock()),
        "food_clock": _marked(props.bowl(), things.clock()),
        "feet_clock": _marked(money.footprint(), things.clock(c.CORAL)),
        "new_dog": _marked(props.puppy(), glyphs.question(c.YELLOW)),
        "unique_adoption_add": _marked(props.heart(c.PINK), _play_badge()),
        "box": props.chest(),
        "video": things.video(),
        "photo": things.camera(),
    }


def build(assets):
    for name, drawing in drawings().items():
        assets.picture(f"icon/ui_icon_{name}", centred(CANVAS_POINTS, CANVAS_POINTS, drawing).svg())
