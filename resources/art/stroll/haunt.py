"""The sights of the haunted hollow, which is spooky only in a friendly way."""

from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, flat, glow, ground_shadow, soft, stroke
from art.kit.shapes import box, circle, dots, ellipse, path, polygon, tube, union

BARK = "#6d5c8f"
ROOF = "#5f5596"
MOUND = "#9488c4"


def ghost():
    sheet = path("M-28 24 L-28 -10 C-28 -48 28 -48 28 -10 L28 24 Q20 12 14 24 Q7 34 0 24 Q-7 12 -14 24 Q-21 34 -28 24Z")
    ears = soft(ellipse(-29, -14, 8, 16, 20).paired(), c.ICE, depth=0)
    return glow(0, -6, 62, c.WHITE, 0.35) + soft(sheet, c.WHITE) + ears + at(0, -12, props.face(), scale=0.85)


def bat():
    wing = path("M4 -2 Q16 -18 34 -8 Q27 -4 26 4 Q19 -1 14 6 Q9 1 4 6Z") + polygon([(1, -5), (6, -14), (7, -2)])
    return flat(wing.paired() + circle(0, 0, 8), c.NIGHT) + flat(circle(3, -1, 1.6).paired(), c.YELLOW)


def lantern():
    grin = polygon([(-11, -33), (-5, -23), (-17, -23)]).paired() + path("M-15 -17 Q0 -11 15 -17 Q0 2 -15 -17Z")
    return glow(0, -20, 62, c.YELLOW, 0.5) + scenery.pumpkin() + flat(grin, c.CREAM)


def bare_tree():
    boughs = (
        tube([(0, -6), (-8, -70), (6, -130), (-6, -190)], 40, 8) + tube([(-4, -84), (-50, -112), (-74, -164)], 17, 6)
        + tube([(2, -108), (48, -132), (78, -128), (88, -156)], 16, 5) + tube([(-48, -110), (-88, -106)], 9, 5)
        + tube([(2, -152), (34, -186)], 10, 5)
    )
    hollow = flat(ellipse(-4, -56, 10, 15), c.NIGHT) + flat(dots([(-8, -58), (0, -58)], 2.2), c.YELLOW)
    return ground_shadow(0, 6, 52, 10) + soft(boughs, BARK, hollow, depth=4)


def manor():
    lights = "".join(glow(x, y, 44, c.YELLOW, 0.4) + at(x, y, scenery.window(c.YELLOW))
                     for x, y in ((-92, -60), (14, -60), (92, -60), (92, -142)))
    return (
        ground_shadow(0, 0, 150, 12)
        + soft(box(-128, -116, 200, 116, 4), c.LILAC, depth=0)
        + soft(polygon([(-104, -184), (60, -176), (70, -106), (-148, -106)], 10), ROOF)
        + soft(circle(-36, -144, 16), c.YELLOW, stroke("M-36 -162 L-36 -126 M-54 -144 L-18 -144", ROOF), depth=0)
        + soft(polygon([(52, -184), (136, -184), (128, 0), (56, 0)], 4), c.tint(c.LILAC, 0.25), depth=0)
        + soft(path("M38 -178 Q84 -214 104 -282 Q116 -214 152 -178Z"), ROOF)
        + lights + soft(path("M-60 0 L-60 -48 C-60 -76 -18 -76 -18 -48 L-18 0Z"), c.BERRY)
        + at(-140, 22, lantern(), scale=0.8) + at(-40, -226, bat()) + at(20, -254, bat(), scale=0.7)
    )


def graves():
    def stone(emblem):
        slab = path("M-30 0 L-30 -52 C-30 -92 30 -92 30 -52 L30 0Z")
        return flat(ellipse(0, 2, 46, 13), MOUND) + soft(slab, "#d9d6e8", flat(emblem.moved(0, -46), MOUND))

    bone, paw = props.BONE.scaled(0.42), props.PAW.scaled(0.38)
    return (
        at(-162, -90, scenery.fence(324, BARK)) + at(-104, -20, stone(bone), turn=-6) + at(0, 40, stone(paw))
        + at(108, -14, stone(bone), turn=7) + at(20, -190, ghost())
    )


def pumpkin_patch():
    furrows = stroke("M-130 -96 L130 -96 M-140 -30 L140 -30 M-130 36 L130 36", MOUND, 40)
    vines = stroke("M-130 -96 Q-60 -120 0 -96 Q60 -72 130 -96 M-130 36 Q-60 12 0 36 Q60 60 130 36", "#6fa88c", 4)
    crop = ((-90, -88, 0.9), (80, -84, 1.1), (-110, 44, 1), (100, 46, 0.8))
    pumpkins = "".join(at(x, y, scenery.pumpkin(), scale=scale) for x, y, scale in crop)
    return furrows + vines + pumpkins + at(0, -6, lantern(), scale=1.6)


def thicket():
    trees = at(-76, -50, bare_tree()) + at(90, 10, bare_tree(), scale=0.85, flip=True)
    toadstools = at(-90, 44, scenery.mushroom(c.TEAL)) + at(-50, 54, scenery.mushroom(c.BERRY), scale=0.7)
    return trees + at(60, -220, bat()) + toadstools


def cauldron():
    pot = soft(ellipse(0, -52, 66, 50) + box(-46, -14, 16, 18, 5).paired(), c.CHARCOAL)
    brew = soft(ellipse(0, -92, 62, 17), c.SLATE, depth=0) + flat(ellipse(0, -93, 52, 11), c.LIME)
    bubbles = soft(circle(-18, -104, 13) + circle(22, -126, 9) + circle(-6, -156, 7) + circle(26, -182, 5), c.LIME)
    flames = soft(union(props.DROP.scaled(0.32).moved(x, -4) for x in (-20, 0, 20)), c.ORANGE, depth=0)
    broom = soft(tube([(112, -30), (140, -150)], 7), c.WOOD)
    broom += soft(polygon([(104, -40), (124, -36), (128, 8), (80, -2)], 4), c.SAND)
    return glow(0, -90, 150, c.LIME, 0.45) + ground_shadow(0, 4, 74, 11) + pot + brew + bubbles + flames + broom


def ghost_party():
    guests = at(-80, -90, ghost(), turn=-10, scale=1.2) + at(100, -130, ghost(), turn=10)
    guests += at(70, -10, ghost(), scale=0.8)
    return at(10, -50, scenery.lamp_post(), scale=1.15) + guests + at(-70, 40, lantern())


def bog():
    pool = ellipse(-20, -50, 130, 66) + ellipse(50, -10, 100, 52)
    moon = flat(ellipse(-30, -56, 34, 20), c.CREAM, 0.8) + stroke("M-76 -30 L-40 -30 M20 -10 L70 -10", c.LILAC)
    reeds = stroke("M120 -40 L116 -110 M136 -30 L142 -92", c.PINE, 4) + soft(
        box(110, -132, 12, 32, 6) + box(136, -114, 12, 30, 6), c.BROWN, depth=0)
    return stroke(pool, MOUND, 20) + soft(pool, "#6f79c0", moon, depth=0) + reeds + at(-120, 26, lantern(), scale=0.8)


SIGHTS = (manor, pumpkin_patch, thicket, cauldron, graves, ghost_party, bog, thicket)
LITTER = (
    scenery.tuft("#8f83c2"),
    glow(0, 0, 15, c.YELLOW, 0.6) + flat(circle(0, 0, 2.6), c.CREAM),
    scenery.tuft("#8f83c2"),
    flat(props.LEAF.scaled(0.18).turned(50), c.ORANGE, 0.7),
)
