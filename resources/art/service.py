"""The illustrations of the coupon, photo and star popups, and the developer console's button."""

import random

from art.dogs import UNIQUES, dog
from art.kit import palette as c
from art.kit import props, things
from art.kit.paint import Picture, at, clipped, faded, flat, glow, gradient, greyed, matte, small, stroke
from art.kit.shapes import box, circle, ellipse, polygon

BARGAIN_HUNTER = UNIQUES[4]
OFFICER = UNIQUES[17]
GAUGE_LEVELS = (1, 2, 5)


def coupon_dog():
    """The bargain hunter in a flurry of tickets."""
    tickets = [(-150, 96, 0.8, -18, c.YELLOW), (-96, 44, 0.55, 14, c.SKY), (122, 48, 0.7, 20, c.PINK),
               (164, 104, 0.5, -12, c.MINT)]
    flurry = "".join(small(220 + x, y, things.ticket(colour), scale, turn) for x, y, scale, turn, colour in tickets)
    sparks = "".join(props.twinkle(*spark, c.GOLD) for spark in ((124, 140, 10), (318, 128, 12), (40, 44, 8)))
    hunter = at(230, 176, dog(BARGAIN_HUNTER, "wave"), scale=1.5)
    return Picture(440, 190, flat(ellipse(220, 104, 130, 82), c.BLUSH, 0.4) + flurry + sparks + hunter)


def sentry_dog():
    return Picture(220, 190, at(104, 178, dog(OFFICER, "sit"), scale=1.5, flip=True))


def gauge_dog(number, awake):
    level = GAUGE_LEVELS[number - 1]
    figure = dog(level, "wave", "happy") if awake else faded(0.7, greyed(dog(level, "lie", "asleep")))
    return Picture(130, 120, at(60, 112, figure, scale=0.95, flip=True))


def photo_paper():
    """The print on which the 352 by 625 photo lies, 14 above its middle."""
    paws = "".join(flat(props.PAW.scaled(0.2).turned(80).moved(160 + 38 * step, 668 - step % 2 * 8), c.SAND)
                   for step in range(3))
    shadow = flat(box(9, 11, 384, 686, 8), c.INK, 0.18)
    return Picture(396, 700, shadow + matte(box(6, 7, 384, 686, 8), c.WHITE, depth=0) + paws)


def photo_rim():
    """Lies over the photo's edge, which is jagged when tilted."""
    return Picture(364, 636, stroke(box(6, 5.5, 352, 625, 4), c.WHITE, 7))


def photo_tape():
    strip = polygon([(4, 6), (136, 4), (130, 14), (137, 22), (130, 31), (136, 40), (4, 42), (10, 32), (3, 24),
                     (10, 15)])
    spots = "".join(flat(circle(24 + 23 * index, 16 + index % 2 * 14, 4), c.WHITE, 0.8) for index in range(5))
    return Picture(140, 46, flat(strip, c.TEAL, 0.85) + spots)


def night_sky():
    width, height = 520, 250
    window = box(2, 2, width - 4, height - 4, 22)
    chance = random.Random(6)
    places = [(chance.uniform(16, width - 16), chance.uniform(16, height - 16)) for _ in range(46)]
    dust = "".join(flat(circle(x, y, chance.uniform(1, 2.4)), c.WHITE, 0.7) for x, y in places)
    stars = "".join(props.twinkle(x, y, radius, c.YELLOW)
                    for x, y, radius in ((62, 58, 14), (110, 190, 9), (410, 48, 9), (462, 118, 13)))
    sky = gradient(window, c.shade(c.NIGHT), c.NIGHT, c.PURPLE) + glow(width / 2, height / 2, 150, c.LILAC, 0.5)
    return Picture(width, height, clipped(window, sky + dust + stars) + stroke(window, c.INK, 3))


def build(assets):
    assets.picture("walk/ui_walk_frame_select", Picture(60, 60, stroke(box(4, 4, 52, 52, 14), c.ORANGE, 6)).svg())
