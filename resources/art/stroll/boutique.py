"""The costume shop, where the keeper runs on a treadmill to turn a capsule machine, and the costume room's stage."""

from dataclasses import replace

from art.dogs import LEVELS, dog, wardrobe
from art.kit import palette as c
from art.kit import props, scenery, things
from art.kit.paint import at, centred, cord, flat, glow, ground_shadow, matte, small, soft, solid, stroke
from art.kit.shapes import box, circle, dots, ellipse, path, polygon, union
from art.stroll.postcards import BANNER_SIZE, framed
from art.stroll.stages import STAGES

SHOP_SIZE = (552, 470)
# From the shop picture's middle, y upward, as layouts and skeletons count.
GLOBE_AT = (-120, 36)
CHUTE_AT = (-120, -158)
KEEPER_AT = (128, -92)
GLOBE_RADIUS = 96

KEEPER = replace(LEVELS[8], glasses=wardrobe.spectacles(), collar=wardrobe.pearls())


def _in_shop(place, *drawings):
    return at(SHOP_SIZE[0] / 2 + place[0], SHOP_SIZE[1] / 2 - place[1], *drawings)


def capsule(colour):
    lid = flat(box(-30, -30, 60, 30), c.WHITE) + stroke("M-30 0 L30 0", width=2.5)
    return solid(circle(0, 0, 23), colour, lid, line=2.5)


def globe():
    colours = [stage.colour for stage in STAGES] + [c.CORAL, c.MINT]
    heap = [(-58, 36), (-22, 66), (24, 66), (60, 36), (-18, 22), (22, 20), (-56, -8), (58, -10), (0, -18)]
    capsules = "".join(at(x, y, capsule(colours[index % len(colours)]), turn=index * 67)
                       for index, (x, y) in enumerate(heap))
    gleam = stroke("M-76 -28 Q-64 -64 -28 -76", c.WHITE, 8)
    return matte(circle(0, 0, GLOBE_RADIUS), c.ICE, capsules + gleam, depth=0)


def _machine():
    """Around the middle of its globe."""
    chute = matte(path("M-32 222 L-32 196 C-32 160 32 160 32 196 L32 222Z"), c.COCOA, depth=0)
    return (
        ground_shadow(0, 228, 110, 14)
        + solid(polygon([(-70, 80), (70, 80), (92, 228), (-92, 228)], 14), c.RED, shine=False) + chute
        + matte(circle(0, 132, 23), c.GOLD) + flat(props.PAW.scaled(0.3).moved(0, 132), c.WHITE)
        + matte(circle(0, -118, 12), c.GOLD) + matte(box(-44, -110, 88, 26, 12), c.RED) + globe()
    )


def _treadmill():
    """Under the keeper's feet."""
    rollers = flat(dots([(x, 86) for x in range(-84, 85, 28)], 6), c.SILVER)
    return ground_shadow(0, 104, 116, 10) + cord("M-100 88 Q-140 100 -170 56", c.GOLD, 6) + matte(
        box(-106, 70, 212, 32, 16), c.SLATE, rollers)


def _room(size, floor, wall):
    width, height = size
    stripes = flat(union(box(x, 0, 28, floor) for x in range(10, width, 56)), c.WHITE, 0.4)
    boards = stroke(union(path(f"M0 {y} L{width} {y}") for y in range(floor + 36, height, 36)), c.TAN, 2)
    return (
        flat(box(0, 0, width, floor), wall) + stripes + flat(box(0, floor, width, height), c.SAND) + boards
        + soft(box(-8, floor - 14, width + 16, 16), c.WHITE, depth=0)
    )


def shop():
    hats = (wardrobe.cap(c.YELLOW, c.GOLD), wardrobe.pointed_hat(c.PURPLE, c.ORANGE), wardrobe.crown())
    shelf = soft(box(300, 118, 226, 12, 4), c.WOOD) + "".join(at(x, 111, hat) for x, hat in zip((342, 414, 486), hats))
    rail = stroke("M304 148 L522 148", c.WOOD, 5) + "".join(
        small(x, 178, things.costume(colour), 0.66) for x, colour in ((342, c.SKY), (414, c.YELLOW), (486, c.LILAC)))
    return framed(SHOP_SIZE, _room(SHOP_SIZE, 340, "#c9efe0"), at(-10, 4, scenery.bunting(572, 18)), shelf, rail,
                  _in_shop(KEEPER_AT, _treadmill()), _in_shop(GLOBE_AT, _machine()))


def keeper(pose, mood, flip=False):
    return centred(220, 200, at(0, 72, dog(KEEPER, pose, mood, shadow=False), scale=1.4, flip=flip))


def fitting_room():
    width = BANNER_SIZE[0]
    drape = path("M-4 -4 L120 -4 C112 110 70 170 34 200 C56 240 60 280 58 300 L-4 300Z")
    folds = stroke("M76 0 Q70 120 22 196 M36 0 Q36 110 10 190 M20 210 Q34 250 30 300", c.shade(c.BERRY), 3)
    curtain = soft(drape, c.BERRY, folds) + soft(box(-6, 190, 48, 14, 6), c.GOLD, depth=0)
    beam = flat(polygon([(236, 0), (316, 0), (400, 262), (152, 262)]), c.WHITE, 0.45)
    podium = soft(box(156, 250, 240, 22) + ellipse(276, 272, 120, 20), c.PINK, depth=0) + soft(
        ellipse(276, 250, 120, 20), c.WHITE, depth=0)
    room = _room(BANNER_SIZE, 240, c.BLUSH)
    return framed(BANNER_SIZE, room, beam, glow(276, 170, 150, c.WHITE, 0.8),
                  podium, curtain, at(width, 0, curtain, flip=True))
