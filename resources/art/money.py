"""The kinds of money."""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import centred, flat, matte, small, solid, stroke
from art.kit.shapes import ellipse, path

CANVAS_POINTS = 56


def footprint():
    return props.paw(c.BLUE)


def tin(colour=c.BERRY):
    side = path("M-35 -22 L35 -22 L35 26 C35 44 -35 44 -35 26Z")
    label = matte(path("M-40 -14 Q0 6 40 -14 L40 20 Q0 42 -40 20Z"), colour, line=2, depth=0)
    label += flat(props.BONE.scaled(0.42).moved(0, 14), c.WHITE)
    ring_pull = stroke(ellipse(0, -23, 26, 8), c.GREY, 2) + stroke(ellipse(6, -23, 8, 3.5), c.SLATE, 2.5)
    return solid(side, c.SILVER, label, shine=(-26, 2)) + matte(ellipse(0, -23, 36, 13), c.SILVER, ring_pull, depth=0)


KINDS = {1: props.heart, 2: props.bowl, 3: props.bone, 4: props.poop, 6: footprint, 7: tin}


def build(assets):
    for number, draw in KINDS.items():
        picture = centred(CANVAS_POINTS, CANVAS_POINTS, small(0, 0, draw(), 0.52))
        assets.picture(f"gamemoney/gamemoney{number:02}", picture.svg())
