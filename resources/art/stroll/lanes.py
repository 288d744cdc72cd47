"""Where the pack waits for a stroll: a country lane at three times of day. Each yields its drawings back to front."""

from art.backgrounds.stage import HEIGHT, WIDTH, clouds, grass, ground, hedge, sky
from art.backgrounds.summer import balloon, lighthouse
from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, flat, gradient, ground_shadow, soft, stroke
from art.kit.shapes import box, circle, path, polygon, union
from art.stroll import school
from art.stroll.stages import STAGES


def _signpost():
    arm = polygon([(-38, -13), (32, -13), (48, 0), (32, 13), (-38, 13)], 4)
    arms = "".join(
        at(0, -140 + 29 * index, soft(arm, stage.colour, flat(props.PAW.scaled(0.2), c.WHITE), depth=3),
           flip=index % 2 == 1, turn=(-5, 4)[index % 2])
        for index, stage in enumerate(STAGES)
    )
    return ground_shadow(0, 0, 28, 6) + soft(box(-6, -164, 12, 164, 5), c.WOOD) + arms


def _windmill():
    sail = polygon([(-3, -6), (-3, -78), (20, -78), (16, -20)], 3)
    sails = union(sail.turned(25 + 90 * index) for index in range(4))
    tower = soft(polygon([(-20, -96), (20, -96), (32, 0), (-32, 0)], 4), c.CREAM, flat(box(-8, -26, 16, 30, 7), c.WOOD))
    cap = soft(path("M-26 -94 C-24 -128 24 -128 26 -94Z"), c.CORAL)
    return tower + cap + at(0, -102, soft(sails, c.WHITE, depth=0), soft(circle(0, 0, 6), c.WOOD))


def _lane(horizon, colour):
    course = path(f"M316 {horizon} C330 380 240 400 230 470 C220 560 130 680 20 {HEIGHT + 4} L640 {HEIGHT + 4} "
                  f"C560 720 410 580 376 480 C356 420 384 380 342 {horizon}Z")
    steps = ((300, 800, 0.3), (338, 730, 0.28), (298, 660, 0.26), (334, 596, 0.24), (300, 538, 0.21), (318, 486, 0.18),
             (296, 442, 0.15), (322, 406, 0.12))
    prints = union(props.PAW.scaled(size).moved(x, y) for x, y, size in steps)
    return stroke(course, c.tint(colour, 0.3), 8) + flat(course, colour) + flat(prints, c.shade(colour), 0.6)


def morning():
    yield sky("#9bd8f7", c.ICE, c.CREAM)
    yield at(110, 210, scenery.sun()) + clouds((300, 180, 0.8), (580, 150, 0.9))
    yield scenery.hills([320, 290, 318, 286, 300], "#c5e6b4")
    yield at(190, 326, school.schoolhouse(), scale=0.36) + at(470, 322, _windmill(), scale=0.85)
    yield ground(346, "#cdeb98", "#a9d977") + grass(11, "#9bcf6c", scenery.daisy())
    yield _lane(344, "#f6e7c1")
    yield at(-8, 400, scenery.fence(230), scale=0.8) + at(470, 400, scenery.fence(230), scale=0.8)
    yield at(14, 430, scenery.tree(), scale=1.05) + at(630, 440, scenery.tree(c.LEAF, c.RED), scale=1.05)
    yield at(430, 430, _signpost(), scale=0.8)
    yield hedge(c.LEAF, c.GREEN, c.YELLOW)


def afternoon():
    yield sky("#86d3f7", c.ICE, c.ICE)
    yield clouds((90, 190, 0.9), (540, 170, 0.8)) + at(400, 205, balloon(), scale=0.75, turn=-5)
    yield gradient(box(0, 284, WIDTH, 90), "#67c3ea", "#a5ebe0")
    yield at(150, 318, scenery.boat(), scale=0.7) + at(510, 300, lighthouse(), scale=0.8)
    yield ground(350, "#d6efae", "#a6dc95") + grass(12, "#93d086", scenery.daisy(c.PINK))
    yield _lane(348, "#fbeac0")
    yield at(24, 440, scenery.palm(), scale=1.15) + at(622, 450, scenery.palm(), scale=1.1, flip=True)
    yield at(500, 420, scenery.bench(), scale=0.8) + at(190, 430, _signpost(), scale=0.8)
    yield hedge(c.PINE, c.LEAF, c.CORAL)


def sunset():
    yield sky("#b9a4e6", "#ffc9c0", "#ffe9b8")
    yield at(330, 286, scenery.sun(c.CREAM)) + clouds((110, 190, 0.9), (540, 170, 0.8), colour=c.BLUSH)
    yield scenery.hills([290, 310, 336, 300, 310], "#d9b8dc")
    yield at(490, 318, scenery.castle(c.BLUSH, c.PURPLE), scale=0.72)
    yield ground(348, "#e3e6a4", "#b3d488") + grass(13, "#a9c878", scenery.daisy(c.LILAC))
    yield _lane(346, "#fbdfbc")
    yield at(30, 430, scenery.tree(c.PINK, c.WHITE), scale=1.1)
    yield at(626, 440, scenery.tree(c.LILAC, c.WHITE), scale=1.05)
    yield at(170, 424, scenery.lamp_post(), scale=0.85) + at(430, 434, _signpost(), scale=0.8)
    yield hedge("#6f9f7c", "#8fbd84", c.PINK)


LANES = (morning, afternoon, sunset)
