"""The copy machine: two glass pods on a cabinet, joined by a pipe.

It is drawn around its middle, at the size at which a pod holds a dog's picture; in the hotel it is shrunk.
"""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, centred, clipped, cord, flat, gradient, ground_shadow, matte, small, solid, stroke
from art.kit.shapes import box, circle, path, polygon

SIZE = (460, 430)
IN_HOTEL = 0.58

POD_X = 112
POD_FLOOR_Y = 52
EMBLEM_Y = -172
DISPLAY_Y = 128
LAMPS = ((-176, 106), (-176, 150), (176, 106), (176, 150))
LAMP_COLOURS = (c.YELLOW, c.PINK, c.LIME, c.YELLOW)

# A pod's origin is the middle of its floor.
DOME = path("M-84 0 L-84 -92 C-84 -200 84 -200 84 -92 L84 0Z")
PIPE = f"M{-POD_X} -128 C{-POD_X} -190 -60 {EMBLEM_Y} 0 {EMBLEM_Y} C60 {EMBLEM_Y} {POD_X} -190 {POD_X} -128"
LIT_GLASS = (c.tint(c.SKY, 0.3), c.WHITE)
DARK_GLASS = (c.mix(c.SKY, c.SILVER, 0.6), c.ICE)


def pod(inside="", glass=LIT_GLASS):
    glints = stroke("M-66 -96 Q-64 -134 -36 -150 M-66 -74 L-66 -64", c.WHITE, 8)
    rivets = "".join(flat(circle(x, 10, 3.5), c.shade(c.GOLD)) for x in range(-72, 73, 36))
    return (
        stroke(DOME, c.INK, 6) + clipped(DOME, gradient(DOME, *glass), glints, inside)
        + matte(box(-30, -188, 60, 24, 9), c.GOLD) + matte(box(-94, -2, 188, 24, 11), c.GOLD, rivets)
    )


def lamp(colour):
    return solid(circle(0, 0, 13), colour)


def emblem():
    return solid(circle(0, 0, 30), c.YELLOW, flat(props.PAW.scaled(0.42), c.CORAL), shine=False)


def _cabinet():
    feet = matte(box(-186, 172, 54, 28, 10).paired(), c.SLATE)
    body = solid(box(-214, 70, 428, 116, 30), c.TEAL, shine=False)
    display = matte(box(-140, DISPLAY_Y - 30, 280, 60, 30), c.COCOA, depth=0)
    return ground_shadow(0, 198, 226, 14) + feet + body + display


def machine(left="", right="", is_lit=True):
    """`left` and `right` are what stands in the pods."""
    glass = LIT_GLASS if is_lit else DARK_GLASS
    lamps = "".join(at(*place, lamp(colour if is_lit else c.SILVER)) for place, colour in zip(LAMPS, LAMP_COLOURS))
    arrow = matte(polygon([(-13, -50), (17, -28), (-13, -6)], 5), c.YELLOW if is_lit else c.SILVER, depth=0)
    return (
        cord(PIPE, c.CORAL, 18) + stroke(PIPE, c.tint(c.CORAL, 0.45), 6, (1, 17)) + at(0, EMBLEM_Y, emblem())
        + _cabinet() + lamps + arrow
        + at(-POD_X, POD_FLOOR_Y, pod(left, glass)) + at(POD_X, POD_FLOOR_Y, pod(right, glass))
    )


def shrunk(size, drawing):
    """A picture of a part of the machine, as large as it is in the hotel."""
    return centred(round(size[0] * IN_HOTEL), round(size[1] * IN_HOTEL), small(0, 0, drawing, IN_HOTEL))
