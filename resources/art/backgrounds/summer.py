"""The sunny places. Each yields its drawings from the back to the front."""

from art.backgrounds.stage import FIELD, WIDTH, clouds, grass, ground, hedge, sky
from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, faded, flat, gradient, ground_shadow, soft, stroke
from art.kit.shapes import blob, box, circle, curve, ellipse, fluff, path, polygon, ridge, star, tube, union


def back_yard():
    yield sky(c.SKY, c.ICE, c.CREAM)
    yield at(520, 120, scenery.sun())
    yield clouds((110, 110, 1.1), (400, 205, 0.8), (590, 165, 0.6), (300, 60, 0.6))
    yield scenery.hills([290, 250, 275, 240, 280], "#c5e6b4")
    yield scenery.far_trees(1, 320, "#a9d99b")
    yield at(190, 362, scenery.cottage(), scale=1.1)
    yield ground(366, "#cdeb98", "#a9d977")
    yield at(-8, 388, scenery.fence(660))
    yield at(560, 408, scenery.tree(fruit=c.RED), scale=1.15)
    yield at(40, 408, scenery.bush(c.GREEN, c.WHITE))
    yield at(400, 418, scenery.kennel(), scale=1.15)
    for x, colour in ((140, c.RED), (172, c.YELLOW), (204, c.PINK), (236, c.RED), (268, c.YELLOW)):
        yield at(x, 404, scenery.tulip(colour), scale=0.68)
    yield grass(1, "#9bcf6c", scenery.daisy())
    for x, y in ((330, 950), (296, 1000), (338, 1056)):
        yield soft(ellipse(x, y, 42, 17), c.BISCUIT)
    yield at(320, 270, scenery.butterfly(), turn=20)
    yield hedge(c.LEAF, c.GREEN, c.WHITE)
    yield at(130, 975, scenery.tulip(c.PINK)) + at(520, 980, scenery.tulip(c.YELLOW))


def duck():
    body = path("M-18 -8 Q0 -14 20 -16 Q22 4 0 4 Q-18 4 -18 -8Z") + circle(-11, -19, 9)
    return soft(ellipse(-22, -17, 6, 3), c.ORANGE) + soft(body, c.YELLOW) + flat(circle(-13, -21, 1.6), c.INK)


def balloon():
    envelope = path("M-10 36 C-64 -10 -34 -44 0 -44 C34 -44 64 -10 10 36Z")
    stripes = flat(ellipse(0, -4, 24, 48), c.CREAM) + flat(ellipse(0, -4, 9, 48), c.CORAL)
    return (
        stroke("M-8 34 L-7 50 M8 34 L7 50", c.BROWN, 2)
        + soft(envelope, c.CORAL, stripes)
        + soft(box(-9, 47, 18, 13, 3), c.TAN)
    )


def _town():
    blocks = ((70, 96), (128, 140), (186, 110), (330, 124), (388, 88), (446, 150), (504, 104))
    walls = union(box(x, 320 - height, 52, height, 6) for x, height in blocks)
    windows = union(box(x + dx, y, 9, 12, 2) for x, height in blocks for dx in (11, 31)
                    for y in range(334 - height, 300, 24))
    return flat(walls, "#bddcf0") + flat(windows, c.ICE)


def park():
    yield sky("#8fd2f5", c.ICE, c.ICE)
    yield clouds((520, 90, 1.1), (90, 150, 0.8), (330, 130, 0.55))
    yield _town()
    yield at(400, 190, balloon(), scale=0.8, turn=5)
    yield scenery.far_trees(2, 322, "#9ad6ae")
    yield ground(330, "#c6edb0", "#9bd88c")
    ripples = stroke("M330 368 L364 368 M470 388 L510 388 M440 358 L462 358", c.WHITE, 3)
    pond = blob([(270, 378), (330, 348), (470, 342), (580, 362), (560, 402), (430, 412), (320, 404)])
    yield stroke(pond, c.BISCUIT, 16) + soft(pond, c.SKY, ripples, depth=0)
    yield at(400, 386, duck()) + at(440, 392, duck(), scale=0.55)
    trail = path("M196 332 C120 470 470 560 330 760 C260 860 150 960 170 1140 L420 1140 C360 980 440 900 486 770 "
                 "C560 540 190 470 232 332Z")
    yield grass(2, "#8bcd80", scenery.daisy(c.YELLOW))
    yield flat(trail, "#eeeac0") + faded(0.5, stroke(trail, c.CREAM, 5))
    yield at(28, 392, scenery.tree(c.LEAF), scale=1.2) + at(622, 400, scenery.tree(), scale=1.1)
    yield at(128, 408, scenery.bench(), scale=0.85) + at(248, 400, scenery.lamp_post(), scale=0.8)
    yield at(560, 420, scenery.rock(), scale=0.7)
    yield hedge(c.PINE, c.LEAF, c.PINK)


def parasol():
    canopy = path("M-84 0 C-70 -66 70 -66 84 0 Q63 -12 42 2 Q21 -10 0 4 Q-21 -10 -42 2 Q-63 -12 -84 0Z")
    stripes = flat(path("M0 -52 Q-38 -36 -42 6 L0 6Z") + path("M0 -52 Q38 -36 42 6 L90 6 L90 -60Z"), c.WHITE)
    return at(0, 0, soft(box(-3, -120, 6, 120, 3), c.WHITE), at(0, -104, soft(canopy, c.CORAL, stripes)), turn=-10)


def lighthouse():
    bands = flat(box(-30, -30, 60, 16) + box(-30, -62, 60, 16), c.CORAL)
    return (
        soft(ellipse(0, 6, 58, 15), c.LIME)
        + soft(polygon([(-11, -78), (11, -78), (17, 0), (-17, 0)], 2), c.WHITE, bands)
        + soft(box(-9, -93, 18, 15), c.YELLOW) + soft(polygon([(0, -110), (16, -92), (-16, -92)], 3), c.CORAL)
    )


def shell(colour):
    ribs = stroke("M0 8 L-9 -10 M0 8 L0 -13 M0 8 L9 -10", c.shade(c.shade(colour)), 1.5)
    return soft(path("M-5 9 L-16 -3 C-16 -20 16 -20 16 -3 L5 9Z"), colour, ribs, depth=0)


def crab():
    limbs = tube([(-14, -6), (-30, -14), (-32, -26)], 5) + circle(-32, -30, 8) + tube([(-14, 2), (-28, 8)], 5)
    return soft(limbs.paired() + ellipse(0, -4, 23, 16), c.CORAL) + at(0, -8, props.face(), scale=0.7)


def beach():
    yield sky("#86d3f7", c.ICE, c.ICE)
    yield at(130, 110, scenery.sun()) + clouds((470, 110, 1.1), (270, 225, 0.7), (620, 236, 0.7))
    yield gradient(box(0, 250, WIDTH, 170), "#67c3ea", "#a5ebe0")
    yield scenery.scatter(3, (0, 268, WIDTH, 350), 62, stroke("M-14 0 Q-7 6 0 0 Q7 6 14 0", c.ICE, 2.5))
    yield at(440, 256, lighthouse(), scale=0.8) + at(250, 300, scenery.boat(), scale=0.85)
    shore = [(-20, 372), (70, 386), (170, 370), (290, 392), (410, 374), (520, 390), (660, 370)]
    yield gradient(ridge(shore, 1136), "#fdefc8", "#f8dca2")
    yield stroke(curve(shore).moved(0, 12), "#f1dcae", 16) + stroke(curve(shore), c.WHITE, 12)
    ripple = stroke("M-18 0 Q-9 -5 0 0 Q9 5 18 0", "#efd29a", 3)
    specks = flat(circle(0, 0, 2.4) + circle(10, 5, 1.8) + circle(-6, 8, 1.6), "#e6c58b")
    yield scenery.scatter(4, FIELD, 74, ripple, specks)
    yield at(40, 432, scenery.palm(), scale=1.25)
    yield ground_shadow(548, 430, 66, 10) + at(566, 430, parasol())
    yield at(150, 426, shell(c.BLUSH), turn=-20) + soft(star(430, 424, 16, 8, rounding=4), c.CORAL)
    yield scenery.hills([985, 965, 1020, 1040, 1000, 960], "#f3d08f")
    yield at(40, 980, scenery.rock(c.GREY), scale=1.7) + at(100, 992, scenery.rock(), scale=0.9)
    yield at(540, 962, crab()) + at(240, 1060, shell(c.WHITE), scale=1.4, turn=15)
    yield soft(star(420, 1080, 30, 14, rounding=7).turned(20, (420, 1080)), c.PINK)
    yield soft(fluff(10, 1130, 110, 80, 11).paired(320), c.GREEN)
