"""The places of the other seasons and of the evening. Each yields its drawings from the back to the front."""

from art.backgrounds.stage import FIELD, HEIGHT, WIDTH, clouds, grass, ground, hedge, sky
from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, flat, glow, ground_shadow, soft, stroke
from art.kit.shapes import box, circle, curve, dots, ellipse, path, polygon, tube, union


def _fallen(colour, turn, size=0.2):
    return flat(props.LEAF.scaled(size).turned(turn), colour, 0.75)


def _log():
    bark = stroke("M-40 -26 L10 -26 M-20 -12 L36 -12", c.BROWN, 2.5)
    end = soft(ellipse(52, -19, 13, 19), c.BISCUIT, stroke(ellipse(52, -19, 6, 10), c.TAN, 2), depth=0)
    return ground_shadow(0, 0, 68, 8) + soft(box(-62, -38, 120, 38, 14), c.WOOD, bark) + end


def autumn_wood():
    yield sky("#ffd9a8", c.CREAM, c.CREAM)
    yield at(330, 210, scenery.sun(c.WHITE)) + clouds((120, 90, 1), (520, 120, 0.8))
    yield scenery.hills([250, 280, 262, 230, 262], "#f9d5a8")
    yield scenery.far_trees(4, 318, "#f6bf8c")
    yield ground(350, "#f3e3a2", "#e2cd7e")
    for x, y, colour, scale in ((230, 362, c.GOLD, 0.7), (430, 360, c.CORAL, 0.66), (130, 384, c.ORANGE, 0.95),
                                (520, 386, c.GOLD, 0.95), (10, 416, c.CORAL, 1.35), (634, 420, c.ORANGE, 1.35)):
        yield at(x, y, scenery.tree(colour), scale=scale, flip=x > 320)
    yield at(330, 402, _log(), scale=0.85) + at(250, 410, scenery.mushroom(), scale=0.75)
    yield at(450, 416, scenery.pumpkin(), scale=0.8) + at(100, 424, scenery.mushroom(c.TAN), scale=0.6)
    yield grass(4, "#d3bb6a", _fallen(c.ORANGE, 60), _fallen(c.CORAL, -50))
    yield scenery.scatter(5, (150, 60, 500, 260), 110, _fallen(c.ORANGE, 30), _fallen(c.CORAL, 110))
    yield hedge(c.WOOD, c.ORANGE)
    yield at(140, 990, scenery.mushroom(), scale=1.2) + at(500, 1000, scenery.pumpkin(), scale=1.2)


def _snow_dog():
    scarf = soft(box(-22, -52, 44, 10, 5) + box(6, -50, 11, 28, 4), c.RED)
    head = soft(ellipse(0, -70, 26, 23), c.WHITE) + soft(ellipse(-25, -72, 8, 16, 18).paired(), c.SKY)
    nose = flat(ellipse(0, -68, 3.6, 2.6), c.INK)
    return (
        ground_shadow(0, 0, 38, 7)
        + soft(ellipse(0, -26, 33, 28), c.WHITE)
        + head
        + scarf
        + at(0, -72, props.face(), scale=0.9)
        + nose
    )


def snowy_village():
    yield sky("#a9c8f0", "#e6e9fb", c.BLUSH)
    yield at(130, 330, scenery.mountain("#b9c6ee"), scale=1.2) + at(520, 330, scenery.mountain("#b9c6ee"), scale=1.35)
    yield at(330, 335, scenery.mountain("#c9d3f3"), scale=0.9)
    yield scenery.hills([320, 300, 330, 310, 325], "#eef4fd")
    yield at(440, 356, scenery.cottage(c.PEACH, c.WHITE, c.YELLOW), scale=0.62)
    yield at(230, 372, scenery.cottage(c.SAND, c.WHITE, c.YELLOW), scale=0.8)
    yield ground(362, "#e9f3fc", "#c9e0f6")
    for x, y, scale in ((110, 380, 0.8), (540, 384, 0.85), (30, 418, 1.3), (616, 424, 1.35)):
        yield at(x, y, scenery.pine("#6fb7a4", c.WHITE), scale=scale)
    yield at(370, 416, _snow_dog(), scale=0.9)
    drift = stroke("M-24 0 Q-8 -10 6 -2 Q16 -6 24 0", "#bcd6f0", 3)
    track = flat(props.PAW.scaled(0.2).turned(40), "#c0d8f1")
    yield scenery.scatter(6, FIELD, 84, drift, props.twinkle(0, 0, 8), track)
    yield scenery.hills([960, 990, 1040, 1030, 985, 950], "#f4f9fe")
    for x, y, scale in ((120, 1110, 0.9), (530, 1120, 1), (20, 1150, 1.5), (630, 1160, 1.5)):
        yield at(x, y, scenery.pine("#5aa593", c.WHITE), scale=scale)
    flakes = flat(circle(0, 0, 4), c.WHITE, 0.9), flat(circle(0, 0, 2.5), c.WHITE)
    yield scenery.scatter(7, (0, 0, WIDTH, 380), 56, *flakes)


def _bridge():
    posts = union(box(x - 4, -62 + abs(x) ** 2 / 260, 8, 40, 3) for x in range(-80, 81, 40))
    rail = tube([(-84, -30), (-44, -50), (0, -56), (44, -50), (84, -30)], 7)
    deck = tube([(-90, 0), (-46, -19), (0, -25), (46, -19), (90, 0)], 15)
    return soft(posts + rail, c.CORAL, depth=2) + soft(deck, c.TAN, depth=4)


def blossom_garden():
    yield sky("#c5e4fa", "#ffeaf0", c.CREAM)
    yield clouds((130, 100, 1), (500, 140, 0.9))
    yield at(330, 320, scenery.mountain("#cfc8f0"), scale=1.05)
    yield scenery.far_trees(7, 324, "#fbd3df")
    yield ground(330, "#d9f0bc", "#b4e0a0")
    brook = curve([(-20, 352), (120, 366), (320, 372), (500, 356), (660, 368)])
    yield stroke(brook, c.CREAM, 44) + stroke(brook, c.SKY, 34) + stroke(brook, c.ICE, 3, dash=(26, 58))
    yield at(325, 392, _bridge(), scale=0.9)
    for x, y, colour, scale in ((150, 340, c.BLUSH, 0.7), (500, 336, c.BLUSH, 0.7), (36, 424, c.PINK, 1.3),
                                (610, 426, c.PINK, 1.3)):
        yield at(x, y, scenery.tree(colour, c.WHITE), scale=scale, flip=x > 320)
    yield at(190, 412, scenery.rock(), scale=0.7) + at(470, 414, scenery.bush(c.GREEN, c.PINK), scale=0.6)
    yield grass(7, "#a2d48e", _fallen(c.PINK, 60, 0.14), _fallen(c.WHITE, -40, 0.14))
    yield scenery.scatter(8, (0, 20, WIDTH, 300), 84, _fallen(c.PINK, 50, 0.15))
    yield hedge(c.GREEN, c.PINK, c.WHITE)
    yield at(160, 965, scenery.butterfly(c.LILAC), turn=-20, scale=1.3)


def _tent():
    canvas = polygon([(0, -122), (92, 0), (-92, 0)], 8)
    door = flat(path("M0 -88 Q10 -30 40 0 L-40 0 Q-10 -30 0 -88Z"), c.YELLOW) + stroke("M0 -120 L0 -88", c.WOOD, 2)
    hem = flat(box(-100, -26, 200, 10), c.CREAM)
    return (
        ground_shadow(0, 0, 100, 9)
        + stroke("M-10 -136 L6 -112 M10 -136 L-6 -112", c.BROWN, 5)
        + soft(canvas, c.CORAL, hem + door)
    )


def _campfire():
    logs = soft(tube([(-24, -2), (24, -12)], 11), c.WOOD) + soft(tube([(24, -2), (-24, -12)], 11), c.WOOD)
    flame = soft(props.DROP.scaled(0.62).moved(0, -36), c.ORANGE, flat(props.DROP.scaled(0.32).moved(0, -25), c.YELLOW))
    return glow(0, -20, 110, c.YELLOW, 0.55) + logs + flame


def evening_camp():
    yield sky("#5b62b0", "#a58fd8", "#ffc7b0")
    yield scenery.scatter(9, (0, 10, WIDTH, 250), 52, props.twinkle(0, 0, 7, c.CREAM), flat(dots([(0, 0)], 2), c.WHITE))
    yield glow(450, 215, 90, c.CREAM, 0.5) + flat(props.CRESCENT.scaled(0.75).moved(452, 215), c.CREAM)
    yield scenery.hills([300, 262, 300, 318, 280, 296], "#9a90cf")
    yield scenery.far_trees(9, 350, "#7d8fc2")
    yield ground(358, "#a9d3c0", "#7db7b4")
    for x, y, scale in ((110, 376, 0.85), (540, 380, 0.9), (26, 420, 1.4), (618, 424, 1.45)):
        yield at(x, y, scenery.pine("#5c9aa0"), scale=scale)
    yield at(40, 226, scenery.bunting(570, 34))
    yield at(226, 404, _tent(), scale=0.9) + at(380, 412, _campfire(), scale=0.9) + at(474, 410, _log(), scale=0.6)
    yield grass(9, "#74aeaa", scenery.daisy(c.LILAC))
    yield hedge("#4c7f95", "#5c9aa0", c.LILAC)
    firefly = glow(0, 0, 15, c.YELLOW, 0.7) + flat(circle(0, 0, 2.6), c.CREAM)
    yield scenery.scatter(10, (0, 880, WIDTH, HEIGHT), 100, firefly)
