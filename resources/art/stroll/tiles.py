"""The pieces of ground under a stroll.

Any piece must fit beside any other, so roads leave each at the middle of its edges and square to them, and nothing
else touches an edge. The roads cut a piece into four quarters, each with one sight.
"""

import math

from art.kit import palette as c
from art.kit import scenery
from art.kit.paint import Picture, at, flat, stroke
from art.kit.shapes import blob, box, circle, curve, ellipse

WIDTH = 938
HEIGHT = 1194
VARIANTS = 4
ROAD_WIDTH = 76
SIGHT_PLACES = ((216, 380), (722, 350), (216, 970), (722, 1000))
# Which of a stage's eight sights stand in the four quarters of each variant.
SIGHT_CHOICES = ((0, 1, 2, 3), (4, 5, 6, 7), (6, 3, 7, 0), (2, 7, 1, 4))
PATCH = blob([(-90, 0), (-50, -20), (20, -24), (86, -8), (70, 16), (0, 20), (-50, 22)])


def _road(length, sway):
    """Points (along, aside) of a road that winds, but runs straight where it meets the next piece."""
    def aside(share):
        return sway * math.sin(2 * math.pi * share) * math.sin(math.pi * share) ** 2

    bends = [(length * step / 16, aside(step / 16)) for step in range(17)]
    return [(-60, 0), *bends, (length + 60, 0)]


def _roads(stage, variant):
    across = [(x, HEIGHT / 2 + aside) for x, aside in _road(WIDTH, (56, -64, -40, 70)[variant])]
    down = [(WIDTH / 2 + aside, y) for y, aside in _road(HEIGHT, (34, -30, 38, -36)[variant])]
    course = curve(across) + curve(down)
    square = circle(WIDTH / 2, HEIGHT / 2, 96)
    verge = c.mix(stage.road, c.shade(stage.road), 0.7)
    flagstone = flat(ellipse(-12, -8, 13, 8) + ellipse(13, 9, 9, 6), verge, 0.7)
    return (
        stroke(course, verge, ROAD_WIDTH + 10) + stroke(square, verge, 10)
        + stroke(course, stage.road, ROAD_WIDTH) + flat(square, stage.road)
        + "".join(at(x, y, flagstone) for x, y in across[2:7:2] + across[12:17:2] + down[2:7:2] + down[12:17:2])
        + stroke(circle(WIDTH / 2, HEIGHT / 2, 62), verge, 7, dash=(14, 18.4))
    )


def tile(stage, variant):
    patches = scenery.scatter(variant, (110, 40, WIDTH - 110, HEIGHT - 40), 230, flat(PATCH, c.WHITE, 0.13))
    litter = scenery.scatter(variant, (24, 24, WIDTH - 24, HEIGHT - 24), 84, *stage.litter)
    sights = "".join(at(x, y, stage.sights[index]()) for (x, y), index in zip(SIGHT_PLACES, SIGHT_CHOICES[variant]))
    ground = flat(box(0, 0, WIDTH, HEIGHT), stage.ground)
    return Picture(WIDTH, HEIGHT, ground + patches + litter + _roads(stage, variant) + sights)
