"""The living room. It yields its drawings from the back to the front."""

from art.backgrounds.stage import HEIGHT, WIDTH
from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import at, flat, glow, ground_shadow, soft, stroke
from art.kit.shapes import box, circle, dots, ellipse, fluff, path, polygon, union

FLOOR_Y = 372


def _wall():
    stripes = union(box(x, 0, 32, FLOOR_Y) for x in range(0, WIDTH, 64))
    paw = props.PAW.scaled(0.16)
    prints = union(paw.moved(x, y + x % 128 / 2) for x in range(48, WIDTH, 64) for y in range(10, 280, 64))
    panels = union(box(x, 308, 60, 40, 5) for x in range(10, WIDTH, 80))
    return (
        flat(box(0, 0, WIDTH, FLOOR_Y), "#d5eedd") + flat(stripes, "#c8e7d3") + flat(prints, "#b9dfc8")
        + soft(box(-9, 296, 660, 80), c.CREAM, stroke(panels, c.BISCUIT), depth=0)
        + soft(box(-9, 288, 660, 10) + box(-9, FLOOR_Y - 12, 660, 14), c.WHITE, depth=0)
    )


def _floor():
    boards = flat(box(0, FLOOR_Y, WIDTH, HEIGHT), "#f0cd9a")
    for row, y in enumerate(range(FLOOR_Y, HEIGHT, 52)):
        joints = " ".join(f"M{x} {y} L{x} {y + 52}" for x in range(row * 83 % 230, WIDTH, 230))
        seams = f"M0 {y} L{WIDTH} {y} {joints}"
        boards += flat(box(0, y, WIDTH, 52), c.CREAM, row % 2 * 0.16) + stroke(seams, "#e2b980", 2)
    return boards


def _rug():
    rings = flat(ellipse(320, 676, 262, 196), "#fdeedd") + stroke(ellipse(320, 676, 240, 176), "#f8cdbb", 4, (12, 14))
    rings += flat(props.PAW.scaled(2.2, 1.8).moved(320, 672), "#fbe2d0")
    return soft(fluff(320, 676, 340, 258, 44), "#f9c9b6", rings, depth=0)


def window():
    view = at(-30, -12, scenery.cloud(), scale=0.5) + flat(ellipse(20, 70, 110, 40), c.LIME)
    view += stroke("M0 -70 L0 70 M-90 0 L90 0", c.WHITE, 6)
    curtain = path("M-104 -74 L-48 -74 Q-54 -10 -86 14 Q-76 44 -78 70 L-104 70Z").paired()
    return (
        soft(box(-88, -70, 176, 132, 8), c.WHITE) + soft(box(-79, -62, 158, 114, 5), c.SKY, view, depth=0)
        + soft(curtain, c.YELLOW, stroke(path("M-84 -70 Q-82 -20 -94 10").paired(), c.GOLD))
        + soft(box(-114, -82, 228, 9, 4), c.WOOD)
    )


def _sofa():
    return (
        ground_shadow(0, 0, 128, 10) + soft(box(-98, -14, 14, 14, 4).paired(), c.BROWN)
        + soft(box(-100, -118, 200, 90, 30), c.CORAL, flat(dots([(-50, -88), (0, -88), (50, -88)], 3.5), c.RED))
        + soft(box(-104, -36, 208, 26, 8), c.CORAL) + soft(box(-90, -58, 90, 27, 11).paired(), c.tint(c.CORAL, 0.2))
        + soft(box(-122, -78, 36, 68, 17).paired(), c.CORAL)
        + at(-56, -74, soft(box(-23, -21, 46, 42, 11), c.CREAM, flat(props.HEART.scaled(0.3), c.PINK)), turn=-12)
    )


def plant():
    vein = stroke("M0 0 L0 -66", c.PINE, 2)
    leaves = "".join(at(0, -40, soft(props.LEAF.moved(0, -44), colour, vein), turn=turn, scale=0.85)
                     for turn, colour in ((-48, c.LEAF), (48, c.LEAF), (-20, c.GREEN), (20, c.GREEN)))
    pot = soft(polygon([(-26, -40), (26, -40), (19, 0), (-19, 0)], 5), c.BLUE) + soft(box(-30, -48, 60, 12, 5), c.SKY)
    return ground_shadow(0, 0, 32, 6) + leaves + pot


def lamp():
    stand = soft(box(-3, -150, 6, 150) + ellipse(0, -2, 24, 6), c.WOOD)
    return (
        glow(0, -150, 90, c.CREAM)
        + stand
        + soft(polygon([(-22, -192), (22, -192), (38, -140), (-38, -140)], 6), c.YELLOW)
    )


def portrait():
    return (
        soft(box(-36, -34, 72, 68, 6), c.TAN)
        + soft(box(-28, -26, 56, 52, 3), c.CREAM, at(0, 2, props.puppy(), scale=0.52), depth=0)
    )


def basket():
    cushion = soft(ellipse(0, -34, 78, 26), c.SKY, flat(props.BONE.scaled(0.5).moved(0, -38), c.WHITE))
    front = path("M-96 -40 Q-60 -6 0 -10 Q60 -6 96 -40 Q104 20 0 22 Q-104 20 -96 -40Z")
    return (
        soft(ellipse(0, -40, 96, 40), c.WOOD)
        + cushion
        + soft(front, c.TAN, stroke("M-92 -14 Q0 30 92 -14", c.WOOD, 3, (10, 9)))
    )


def living_room():
    yield _floor() + _wall() + _rug()
    yield at(180, 206, window(), scale=0.92) + at(430, 232, portrait(), scale=0.9, turn=3)
    yield at(0, 20, scenery.bunting(WIDTH, 40))
    yield at(430, 408, _sofa()) + at(594, 404, lamp()) + at(48, 408, plant())
    ball = soft(circle(0, -17, 18), c.BLUE, stroke("M-18 -22 Q0 -8 18 -22", c.WHITE, 5))
    yield at(200, 410, ground_shadow(0, 0, 20), ball)
    yield at(84, 1030, basket(), scale=1.15) + at(596, 1090, plant(), scale=1.6)
    yield at(390, 1020, soft(props.BONE.scaled(0.7).turned(-15), c.WHITE))
