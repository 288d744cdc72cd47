"""What stands in the hotel's rooms. The origin is at the foot of each piece, or the middle of one on the wall."""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, flat, glow, ground_shadow, lettering, soft, stroke
from art.kit.shapes import box, circle, dots, path, polygon, union


def door(number, colour):
    leaf = path("M-40 0 L-40 -104 C-40 -156 40 -156 40 -104 L40 0Z")
    flap = soft(path("M-20 0 L-20 -28 C-20 -52 20 -52 20 -28 L20 0Z"), c.tint(colour, 0.45), depth=0)
    plate = soft(circle(0, -100, 19), c.CREAM, lettering(0, -100, str(number), 24, c.BROWN, line=0), depth=0)
    return soft(leaf.scaled(1.2, 1.06), c.CREAM) + soft(leaf, colour) + flap + plate + soft(circle(28, -60, 5), c.GOLD)


def sign():
    board = soft(box(-118, -30, 236, 60, 30), c.BERRY, stroke(box(-109, -22, 218, 44, 22), c.YELLOW, 4, (0.1, 13)))
    stars = "".join(at(x, y, soft(props.STAR.scaled(0.26), c.YELLOW)) for x, y in ((-32, -38), (0, -43), (32, -38)))
    return board + stars + lettering(0, 0, "Grand Paw", 30, c.CREAM, line=0)


def key_board():
    key = stroke(circle(0, 0, 5) + path("M0 5 L0 22 L6 22 M0 16 L5 16"), c.YELLOW, 3.5)
    keys = "".join(at(x, -9, key) for x in (-54, -27, 27, 54))
    return soft(box(-76, -28, 152, 56, 8), c.WOOD) + flat(box(-69, -21, 138, 42, 5), c.BROWN) + keys


def reception():
    bell = soft(circle(0, -23, 4), c.GOLD) + soft(path("M-18 -4 C-18 -28 18 -28 18 -4Z"), c.YELLOW)
    bell += soft(box(-22, -5, 44, 6, 3), c.GOLD)
    book = soft(path("M-36 0 L-32 -14 Q-14 -20 0 -11 Q14 -20 32 -14 L36 0Z"), c.WHITE, stroke("M0 -11 L0 0", c.SAND, 2))
    panels = stroke(box(-92, -68, 50, 52, 7).paired(), c.BROWN, 2.5)
    crest = soft(circle(0, -42, 25), c.CREAM, flat(props.BONE.scaled(0.38).turned(-25).moved(0, -42), c.GOLD))
    return (
        ground_shadow(0, 0, 120, 10) + soft(box(-106, -84, 212, 84, 6), c.WOOD, panels) + crest
        + at(58, -96, bell) + at(-44, -95, book) + soft(box(-116, -96, 232, 16, 8), c.CREAM)
    )


def luggage():
    def case(width, height, colour):
        straps = flat(box(-width * 0.32, -height, 7, height).paired(), c.CREAM)
        return soft(box(-width / 2, -height, width, height, 8), colour, straps)

    handle = stroke("M-10 -68 L-10 -77 L14 -77 L14 -68", c.BROWN, 4)
    return ground_shadow(0, 0, 48, 7) + case(80, 40, c.BLUE) + handle + at(2, -40, case(58, 29, c.CORAL))


def sconce():
    shade = soft(polygon([(-11, -16), (11, -16), (18, 10), (-18, 10)], 4), c.YELLOW)
    return glow(0, 0, 56, c.CREAM, 0.8) + soft(box(-3, 8, 6, 14) + circle(0, 24, 6), c.GOLD) + shade


def night_window():
    pane = path("M-50 56 L-50 -10 C-50 -76 50 -76 50 -10 L50 56Z")
    moon = flat(circle(-16, -20, 17), c.YELLOW) + flat(circle(-8, -26, 15), c.NIGHT)
    stars = flat(dots([(24, -30), (32, 4), (14, 34), (-30, 28), (-14, 44)], 2.2), c.CREAM)
    bars = stroke("M-50 14 L50 14", c.CREAM, 5)
    return soft(pane.scaled(1.16, 1.12), c.CREAM) + soft(pane, c.NIGHT, moon + stars + bars, depth=0)


def chequers(width, top, bottom, colours, tile=(106, 64)):
    """A floor of diamonds in two colours."""
    across, down = tile
    diamond = polygon([(0, -down / 2), (across / 2, 0), (0, down / 2), (-across / 2, 0)])
    places = [(x, y) for y in range(top, bottom + down, down) for x in range(0, width + across, across)]
    diamonds = union(diamond.moved(x, y) for x, y in places)
    return flat(box(0, top, width, bottom - top), colours[0]) + flat(diamonds, colours[1])
