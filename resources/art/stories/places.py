"""The places of the tales and cartoons. The origin is the middle of the lower edge; dogs stand at about y -35."""

from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import Picture, at, clipped, faded, flat, glow, gradient, soft, stroke
from art.kit.shapes import box, circle, dots, ellipse, fluff, path, ridge, star, tube, union

LEFT, TOP, WIDTH, HEIGHT = -270, -340, 540, 340
GROUND = (-250, -95, 250, -12)


def framed(size, *drawings):
    """What a picture of that size shows of a place and all that stands in it, with a rounded border."""
    width, height = size
    border = box(3, 3, width - 6, height - 6, 20)
    return Picture(width, height, clipped(border, at(width / 2, height, *drawings)) + stroke(border, c.INK, 4))


def _sky(*colours):
    return gradient(box(LEFT, TOP, WIDTH, HEIGHT), *colours)


def _rolling(*heights):
    step = WIDTH / (len(heights) - 1)
    return ridge([(LEFT + index * step, y) for index, y in enumerate(heights)], 0)


def _clouds(*places):
    return "".join(at(x, y, scenery.cloud(), scale=scale) for x, y, scale in places)


def meadow():
    return (
        _sky(c.SKY, c.ICE, c.CREAM)
        + _clouds((-180, -235, 0.8), (70, -255, 0.55), (210, -205, 0.7))
        + flat(_rolling(-150, -175, -145, -165, -140), "#c5e6b4")
        + gradient(_rolling(-112, -120, -114, -122), "#cdeb98", "#a9d977")
        + scenery.scatter(1, GROUND, 58, scenery.tuft("#93c765"), scenery.daisy())
    )


def night():
    crescent = path("M6 -28 C-40 -28 -40 30 6 28 Q16 27 22 20 C-12 22 -18 -16 6 -28Z")
    moon = glow(0, 0, 70, c.CREAM, 0.5) + flat(crescent, c.YELLOW)
    return (
        _sky("#3d4486", "#6a66b0", "#a58cc8")
        + scenery.scatter(2, (-255, -330, 255, -165), 48, props.twinkle(0, 0, 6, c.CREAM), flat(circle(0, 0, 2), c.ICE))
        + at(205, -245, moon)
        + flat(_rolling(-160, -140, -168, -145, -158), "#555f9c")
        + gradient(_rolling(-112, -120, -114, -122), "#6f9f9a", "#548583")
        + scenery.scatter(3, GROUND, 64, scenery.tuft("#467572"))
    )


def forest():
    trunks = union(box(x, TOP, 20, 230) for x in range(-235, 260, 78))
    return (
        _sky("#bfe6c0", "#e6f5cf", c.CREAM)
        + flat(trunks, "#b2d8a8")
        + flat(union(fluff(x, -305, 70, 52, 9) for x in range(-250, 280, 100)), "#9fd39b")
        + gradient(_rolling(-118, -110, -122, -114), "#b8dd8e", "#8fc672")
        + at(-235, -100, scenery.tree(c.LEAF)) + at(232, -98, scenery.pine(), scale=1.15)
        + scenery.scatter(4, GROUND, 70, scenery.tuft("#7cb562"))
        + at(-225, -28, scenery.mushroom(), scale=0.7)
    )


def snowfield():
    return (
        _sky("#a9d3f0", c.ICE, c.WHITE)
        + at(-110, -115, scenery.mountain("#c3d8ef"), scale=0.9) + at(90, -115, scenery.mountain("#cfe0f3"), scale=0.65)
        + gradient(_rolling(-112, -124, -110, -120), c.WHITE, "#dcebf8")
        + at(-232, -98, scenery.pine(c.PINE, c.WHITE), scale=0.8)
        + at(228, -102, scenery.pine(c.PINE, c.WHITE), scale=0.7)
        + scenery.scatter(5, (-255, -330, 255, -130), 44, flat(circle(0, 0, 3.5), c.WHITE))
    )


def room():
    stripes = flat(union(box(x, TOP, 22, 240) for x in range(LEFT, 270, 48)), c.WHITE, 0.35)
    boards = "M-270 -72 L270 -72 M-270 -38 L270 -38 M-90 -105 L-90 -72 M60 -72 L60 -38 M-30 -38 L-30 0"
    return (
        _sky("#ffe3c9", "#ffe9d6") + stripes
        + flat(box(LEFT, -108, WIDTH, 108), "#ecc591") + stroke(boards, "#d9ad78", 2)
        + soft(box(LEFT, -122, WIDTH, 16), c.CREAM, depth=0)
        + at(-195, -215, scenery.window(), scale=2)
        + at(200, -220, soft(box(-26, -30, 52, 60, 5), c.TAN), soft(box(-18, -22, 36, 44), c.CREAM, depth=0),
             flat(props.PAW.scaled(0.3), c.PINK))
    )


def castle():
    road = flat(path("M-12 -116 L12 -116 L130 0 L-130 0Z"), c.BISCUIT)
    return (
        _sky("#cdbcf2", "#ffd9e4", c.CREAM)
        + _clouds((-190, -225, 0.7), (200, -245, 0.6))
        + flat(_rolling(-140, -160, -135, -165, -145), "#d3e3bd")
        + gradient(_rolling(-112, -118, -118, -112), "#cdeb98", "#a9d977") + road
        + at(0, -114, scenery.castle(), scale=1.15)
        + at(-225, -98, scenery.bush(c.GREEN, c.PINK), scale=0.8)
        + at(225, -98, scenery.bush(c.GREEN, c.PINK), scale=0.8)
    )


def heavens():
    return (
        _sky("#7cc4f2", c.SKY, c.ICE)
        + at(205, -245, scenery.sun(), scale=0.7)
        + _clouds((-200, -215, 0.8), (30, -250, 0.5), (220, -130, 0.7))
        + flat(union(fluff(x, -45, 75, 48, 9) for x in range(-260, 300, 130)), "#eaf6ff")
        + flat(union(fluff(x, 0, 80, 46, 9) for x in range(-200, 300, 130)), c.WHITE)
    )


def seabed():
    def weed(x, height, colour):
        stem = [(0, 0), (-10, -height / 3), (10, -height * 2 / 3), (0, -height)]
        return at(x, -50, soft(tube(stem, 17, 7), colour))

    beams = flat(path("M-130 -340 L-70 -340 L-150 -60 L-250 -60Z M30 -340 L80 -340 L60 -60 L-40 -60Z"), c.WHITE, 0.13)
    return (
        _sky("#8fe0ea", "#55b5e0", "#4a94d0") + beams
        + scenery.scatter(6, (-250, -320, 250, -110), 80, faded(0.6, stroke(circle(0, 0, 6), c.WHITE, 2)))
        + weed(-232, 150, c.MINT) + weed(-202, 100, c.GREEN) + weed(228, 130, c.CORAL) + weed(200, 80, c.PINK)
        + gradient(_rolling(-66, -52, -62, -50, -68), "#f6e3b4", "#e8cc92")
        + soft(star(205, -24, 17, 8, rounding=4), c.CORAL)
    )


def beach():
    shore = _rolling(-112, -102, -114, -100, -110)
    return (
        _sky("#86d3f7", c.ICE, c.ICE)
        + at(-190, -250, scenery.sun(), scale=0.7) + _clouds((60, -235, 0.7))
        + gradient(box(LEFT, -175, WIDTH, 90), "#67c3ea", "#a5ebe0")
        + scenery.scatter(7, (-250, -162, 250, -130), 62, stroke("M-14 0 Q-7 6 0 0 Q7 6 14 0", c.ICE, 2.5))
        + stroke(shore, c.WHITE, 12) + gradient(shore, "#fdefc8", "#f8dca2")
        + scenery.scatter(8, GROUND, 70, flat(dots([(0, 0), (10, 5), (-6, 8)], 2), "#e6c58b"))
        + at(232, -78, scenery.palm())
    )


def rug(colour=c.TEAL):
    stitches = stroke(ellipse(0, -42, 110, 20), c.WHITE, 3, (8, 8))
    return soft(ellipse(0, -42, 130, 28), c.tint(colour, 0.5), stitches, depth=0)
