"""The eight little planets that the dogs come from."""

from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, centred, clipped, cord, flat, glow, inked, matte, small, solid, stroke
from art.kit.shapes import box, circle, curve, ellipse, fluff, path, polar, polygon, ridge, tube, union

CANVAS_POINTS = 180
RADIUS = 50


def _standing(degrees, drawing, scale):
    """Scenery that stands on the planet's rim; 0 degrees is the top."""
    return at(*polar(RADIUS - 4, degrees), inked(drawing, 2.2 / scale), scale=scale, turn=degrees)


def _globe(colour, surface=""):
    return solid(circle(0, 0, RADIUS), colour, surface + at(0, 8, props.face(), scale=1.15), shine=(-27, -18))


def _cap(colour, level=-24):
    """Snow, icing or grass that drips down from the top."""
    drips = [(x, level + (6 if index % 2 else -4)) for index, x in enumerate(range(-60, 61, 12))]
    return flat(ridge(drips, -60), colour)


def doorstep():
    picket = polygon([(0, -70), (4, -66), (4, -40), (-4, -40), (-4, -66)])
    pickets = union(picket.turned(degrees) for degrees in range(38, 100, 21)).paired()
    rail = cord(curve([polar(59, degrees) for degrees in range(-90, 91, 20)]), c.WHITE, 4, 2)
    return (
        rail + matte(pickets, c.WHITE, line=2.2, depth=0) + _standing(0, scenery.kennel(), 0.52)
        + _globe(c.SAND, _cap(c.LIME) + flat(props.PAW.scaled(0.16).moved(22, 32), c.WOOD))
    )


def park():
    tufts = "".join(at(x, y, scenery.tuft(c.LEAF), scale=0.6) for x, y in ((10, -24), (-24, 32), (26, 32), (34, -10)))
    ball = small(*polar(RADIUS + 8, 62), props.ball(c.CORAL), 0.3)
    return (
        _standing(-18, scenery.tree(fruit=c.RED), 0.24) + _standing(28, scenery.bench(), 0.3)
        + _standing(-62, scenery.bush(c.LEAF), 0.28) + ball + _globe(c.GREEN, tufts)
    )


def summit():
    def peak(degrees, scale):
        snow = flat(path("M-30 -60 L30 -60 L14 -22 L6 -27 L0 -19 L-7 -27 L-14 -21Z"), c.WHITE)
        rock = matte(polygon([(0, -50), (28, 12), (-28, 12)], 9).scaled(scale), c.PURPLE, at(0, 0, snow, scale=scale))
        return at(*polar(RADIUS - 4, degrees), rock, turn=degrees * 0.8)

    pines = _standing(-76, scenery.pine(c.PINE, c.WHITE), 0.2) + _standing(78, scenery.pine(c.PINE, c.WHITE), 0.2)
    return peak(-40, 0.8) + peak(42, 0.74) + peak(0, 1.05) + pines + _globe(c.SKY, _cap(c.WHITE))


def bakery():
    sprinkles = (
        stroke("M-24 -34 L-19 -36 M12 -28 L17 -26", c.WHITE) + stroke("M-6 -30 L-3 -26 M28 -32 L31 -28", c.BLUE)
        + stroke("M2 -41 L7 -40 M-36 -24 L-33 -21", c.YELLOW)
    )
    cream = matte(fluff(0, -54, 24, 14, 8) + fluff(0, -66, 14, 10, 6), c.WHITE)
    cherry = stroke("M1 -84 Q3 -92 10 -94") + solid(circle(0, -79, 8), c.RED)
    wafer = at(30, -52, matte(box(-5, -22, 10, 40, 3), c.CREAM, stroke("M-6 -10 L6 -16 M-6 0 L6 -6", c.BROWN)), turn=32)
    return wafer + _globe(c.TAN, _cap(c.PINK, -16) + sprinkles) + cream + cherry


def garden():
    beds = ((-72, c.PURPLE, 0.45), (-40, c.YELLOW, 0.56), (40, c.RED, 0.56), (72, c.BLUE, 0.45))
    tulips = "".join(_standing(degrees, scenery.tulip(colour), scale) for degrees, colour, scale in beds)
    daisies = "".join(at(x, y, scenery.daisy()) for x, y in ((4, -30), (30, -16), (-28, 28), (22, 32)))
    return tulips + cord("M0 -48 L0 -70", c.LEAF, 3, 2) + small(0, -76, props.flower(), 0.44) + _globe(c.MINT, daisies)


def tide():
    waves = stroke("M-52 30 Q-39 42 -26 32 Q-13 44 0 34 Q13 44 26 32 Q39 42 52 30", c.ICE, 3.5)
    crest = path("M-15 -44 C-12 -62 2 -68 11 -61 C3 -60 3 -52 14 -44Z")
    crests = matte(union(crest.turned(degrees) for degrees in range(90, 320, 32)), c.ICE, line=2.5, depth=0)
    island = flat(ellipse(0, -48, 32, 18), c.BISCUIT)
    palm = _standing(-8, scenery.palm(), 0.24)
    return crests + palm + _standing(42, at(0, -20, scenery.boat()), 0.46) + _globe(c.BLUE, island + waves)


def legend():
    gems = flat(union(props.SPARKLE.scaled(0.15).moved(x, y) for x, y in ((30, -12), (-26, 30), (20, 34))), c.WHITE)
    pines = _standing(-56, scenery.pine(c.TEAL), 0.2) + _standing(56, scenery.pine(c.TEAL), 0.2)
    return pines + _standing(0, at(0, 8, scenery.castle()), 0.38) + _globe(c.LILAC, _cap(c.PURPLE, -30) + gems)


def dog_star():
    ring = cord(ellipse(0, 14, 77, 24), c.PINK, 7)
    ears = matte(tube([(-30, -38), (-49, -26), (-55, -4)], 12, 24).paired(), c.ORANGE)
    globe = _globe(c.YELLOW)
    clouds = small(-56, 44, props.cloud(), 0.46) + small(62, -44, props.cloud(), 0.34)
    near_side = clipped(box(-90, 14, 180, 60), ring)
    return at(0, 0, ring, globe, ears, near_side, turn=-10) + small(-10, -62, props.crown(), 0.5, -10) + clouds


PLANETS = (doorstep, park, summit, bakery, garden, tide, legend, dog_star)


def build(assets):
    for number, draw in enumerate(PLANETS, 1):
        picture = centred(CANVAS_POINTS, CANVAS_POINTS, glow(0, 4, 86, c.CREAM, 0.6), at(0, 15, draw()))
        assets.picture(f"star/star{number:02}", picture.svg())
