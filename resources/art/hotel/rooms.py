"""The hotel's two rooms, each from the back to the front. The right of the back wall is left to the copy machine."""

from art import vignettes
from art.backgrounds import indoors
from art.backgrounds.stage import HEIGHT, WIDTH
from art.hotel import furniture
from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, flat, soft, stroke
from art.kit.shapes import box, circle, ellipse, union

FLOOR_Y = 356
PEACH_WALL = ("#ffe3d3", "#fdd5c2", "#f2a58f")
LILAC_WALL = ("#ddd5f5", "#d1c7f0", "#a99ddb")
MARBLE = ("#fff4de", "#f7e2bf")
CARPET = ("#c4e6e4", "#b7dfdd")


def _shell(width, height, floor_y, wall, floor):
    """A striped wall with a panelled foot, over a chequered floor."""
    paper, stripe, wainscot = wall
    stripes = union(box(x, 0, 20, floor_y) for x in range(10, width, 40))
    panels = union(box(x, floor_y - 58, 60, 36, 5) for x in range(10, width, 80))
    return (
        furniture.chequers(width, floor_y, height, floor)
        + flat(box(0, 0, width, floor_y), paper) + flat(stripes, stripe)
        + soft(box(-9, floor_y - 70, width + 18, 70), wainscot, stroke(panels, c.tint(wainscot, 0.4)), depth=0)
        + soft(box(-9, floor_y - 78, width + 18, 10) + box(-9, floor_y - 11, width + 18, 13), c.CREAM, depth=0)
    )


def _valance(colour):
    swags = union(ellipse(x, 44, 44, 26) for x in range(0, WIDTH + 1, 80)) + box(-9, -9, WIDTH + 18, 50)
    return soft(swags, colour, depth=5) + "".join(soft(circle(x, 62, 5), c.YELLOW) for x in range(40, WIDTH, 80))


def _red_carpet():
    border = stroke(box(92, 486, 456, 318, 26), c.YELLOW, 5)
    border += stroke(box(108, 502, 424, 286, 16), "#f9c3b8", 3, (10, 12))
    crest = stroke(circle(320, 645, 88), "#f9c3b8", 5) + flat(props.PAW.scaled(1.15).moved(320, 643), "#f9c3b8")
    return soft(box(72, 466, 496, 358, 40), "#f4a79c", border + crest, depth=0)


def _moon_rug():
    moon = flat(circle(310, 645, 82), "#fff3c4") + flat(circle(346, 622, 72), "#e6def9")
    places = ((150, 630), (214, 552), (372, 628), (440, 560), (492, 660), (410, 740), (204, 724))
    stars = flat(union(props.STAR.scaled(0.34).turned(x).moved(x, y) for x, y in places), "#fff3c4")
    border = stroke(ellipse(320, 645, 250, 164), c.WHITE, 4, (12, 14))
    return soft(ellipse(320, 645, 274, 186), "#e6def9", moon + stars + border, depth=0)


def lobby():
    yield _shell(WIDTH, HEIGHT, FLOOR_Y, PEACH_WALL, MARBLE) + _valance(c.CORAL) + _red_carpet()
    yield at(338, 126, furniture.sign()) + at(176, 226, furniture.key_board())
    yield at(48, 218, furniture.sconce()) + at(304, 218, furniture.sconce())
    yield at(186, 396, furniture.reception()) + at(44, 412, furniture.luggage())


def night_suite():
    yield _shell(WIDTH, HEIGHT, FLOOR_Y, LILAC_WALL, CARPET) + _valance(c.NIGHT) + _moon_rug()
    yield at(338, 126, furniture.sign()) + at(176, 222, furniture.night_window(), scale=0.72)
    yield at(66, FLOOR_Y, furniture.door(1, c.TEAL)) + at(286, FLOOR_Y, furniture.door(2, c.PINK))
    yield at(176, 392, indoors.plant(), scale=0.85)


def corner(size, floor_y):
    """A bare stretch of the lobby, for a popup's picture."""
    return _shell(*size, floor_y, PEACH_WALL, MARBLE)


def vignette(size, floor_y, *drawings):
    return vignettes.framed(size, corner(size, floor_y), *drawings)
