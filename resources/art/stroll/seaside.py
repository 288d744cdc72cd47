"""The sights of the seaside."""

from art.backgrounds.summer import crab, duck, lighthouse, parasol, shell
from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, flat, ground_shadow, soft, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, star, union

WAVE = "M-14 0 Q-7 6 0 0 Q7 6 14 0"


def _water():
    shore = blob([(-168, -70), (-120, -170), (10, -200), (140, -160), (170, -50), (110, 44), (-10, 56), (-126, 30)])
    waves = scenery.scatter(3, (-120, -160, 120, 20), 70, stroke(WAVE, c.ICE, 2.5))
    depths = flat(shore.scaled(0.74).moved(0, -18), "#7fd3ee")
    return stroke(shore, "#f1d9a6", 34) + stroke(shore, c.WHITE, 12) + flat(shore, "#a5e8e6") + depths + waves


def _starfish(colour):
    return soft(star(0, 0, 16, 8, rounding=4), colour)


def _swim_ring():
    ring = ellipse(0, 0, 30, 20)
    return stroke(ring, c.shade(c.CORAL), 19) + stroke(ring, c.CORAL, 15) + stroke(ring, c.WHITE, 13, dash=(4, 36))


def lagoon():
    return _water() + at(-30, -80, scenery.boat(), scale=1.5) + at(80, -14, _swim_ring(), scale=0.9)


def beacon():
    return _water() + at(10, -70, lighthouse(), scale=1.7) + at(-70, 6, duck()) + at(-34, 14, duck(), scale=0.55)


def sunbeds():
    def towel(colour):
        stripes = flat(union(box(x, -40, 14, 80) for x in range(-56, 60, 28)), c.WHITE, 0.8)
        return soft(polygon([(-56, -26), (66, -26), (56, 26), (-66, 26)], 6), colour, stripes, depth=0)

    segments = flat(ellipse(0, 0, 15, 26), c.WHITE) + flat(ellipse(0, 0, 5, 26), c.BLUE)
    return (
        at(-70, -40, towel(c.TEAL), turn=-6) + at(70, 20, towel(c.PINK), turn=8)
        + ground_shadow(20, -66, 80, 14) + at(40, -64, parasol(), scale=1.25)
        + at(-100, 44, soft(circle(0, 0, 24), c.RED, segments), turn=30)
    )


def sandcastle():
    pail = soft(polygon([(-20, -36), (20, -36), (15, 0), (-15, 0)], 4), c.BLUE)
    pail += stroke("M-19 -34 Q0 -66 19 -34", c.SLATE)
    flag = stroke("M0 -200 L0 -232", c.BROWN) + soft(polygon([(1, -232), (32, -222), (1, -212)], 3), c.RED, depth=0)
    return (
        soft(ellipse(0, -2, 130, 30), c.SAND, depth=0) + flag + at(0, 0, scenery.castle(c.SAND, c.TAN), scale=1.4)
        + at(140, 44, pail) + at(-120, 50, crab())
    )


def palms():
    stripe = stroke("M-84 -96 Q2 -26 88 -106", c.WHITE, 6)
    hammock = soft(path("M-84 -96 Q0 -56 88 -106 Q4 6 -84 -96Z"), c.CORAL, stripe)
    trees = at(-98, -10, scenery.palm(), scale=1.05, flip=True) + at(100, -20, scenery.palm(), scale=1.05)
    return at(0, 0, trees, hammock, scale=0.88) + at(-20, 44, _starfish(c.PINK), scale=1.3)


def ice_cream_stall():
    awning = polygon([(-84, -176), (84, -176), (104, -132), (-104, -132)], 8) + dots(
        [(x, -132) for x in range(-84, 85, 28)], 15)
    stripes = flat(union(box(x, -190, 28, 80) for x in range(-70, 80, 56)), c.WHITE)
    cone = soft(polygon([(-15, -4), (15, -4), (0, 34)], 4), c.SAND) + soft(fluff(0, -14, 19, 17, 7), c.PINK)
    return (
        ground_shadow(0, 0, 106, 10)
        + soft(box(-82, -140, 9, 90).paired(), c.WHITE, depth=0)
        + soft(dots([(-40, -80), (0, -82), (40, -80)], 16), c.CREAM)
        + soft(box(-88, -70, 176, 70, 8), c.MINT) + soft(box(-98, -78, 196, 13, 6), c.WHITE, depth=3)
        + at(0, -37, cone, scale=0.74) + soft(awning, c.PINK, stripes, depth=0) + at(0, -208, cone, scale=1.1)
    )


def huts():
    def hut(colour):
        planks = flat(union(box(x, -130, 12, 130) for x in range(-42, 40, 24)), c.WHITE)
        walls = soft(polygon([(0, -128), (46, -88), (46, 0), (-46, 0), (-46, -88)], 3), colour, planks, depth=0)
        roof = soft(polygon([(0, -142), (58, -90), (50, -80), (0, -122), (-50, -80), (-58, -90)], 4), colour)
        door = soft(box(-17, -62, 34, 62, 8), c.shade(colour), flat(circle(0, -44, 7), c.ICE), depth=0)
        return ground_shadow(0, 0, 56, 8) + walls + roof + door

    row = "".join(at(x, -30, hut(colour)) for x, colour in ((-118, c.BLUE), (0, c.CORAL), (118, c.TEAL)))
    return row + at(70, 34, _swim_ring())


def rock_pool():
    pool = blob([(-110, -30), (-60, -80), (50, -84), (116, -36), (70, 16), (-50, 18)])
    rocks = ((-96, -56, 1.7), (-40, -76, 1.1), (92, -50, 1.4), (110, 4, 0.9))
    return (
        stroke(pool, c.WHITE, 10) + flat(pool, "#a5e8e6") + at(10, -46, stroke(WAVE, c.WHITE, 2.5))
        + "".join(at(x, y, scenery.rock(c.GREY), scale=scale) for x, y, scale in rocks)
        + at(-20, -14, _starfish(c.CORAL)) + at(-90, 48, crab(), scale=1.1) + at(50, 54, shell(c.BLUSH), scale=1.3)
    )


SIGHTS = (huts, beacon, palms, sandcastle, ice_cream_stall, lagoon, sunbeds, rock_pool)
LITTER = (
    stroke("M-18 0 Q-9 -5 0 0 Q9 5 18 0", "#efd29a"),
    flat(dots([(0, 0), (10, 5), (-6, 8)], 2.2), "#e6c58b"),
    at(0, 0, shell(c.WHITE), scale=0.7),
    stroke("M-18 0 Q-9 -5 0 0 Q9 5 18 0", "#efd29a"),
    props.twinkle(0, 0, 7),
)
