"""The four costume sets. A costume takes the place of a dog's own hat and leaves the rest, so its level still shows."""

import math
from dataclasses import replace

from art.dogs import anatomy, wardrobe
from art.dogs.pen import line, part, strap, trim
from art.kit import palette as c
from art.kit.paint import at, flat, stroke
from art.kit.shapes import circle, ellipse, path, polygon, union

# Neighbouring levels get different colours, which helps to tell them apart when all wear the same set.
BRIGHT = (c.RED, c.BLUE, c.GREEN, c.PINK, c.PURPLE, c.TEAL, c.ORANGE)
SPOOKY = ("#7a62b8", "#5f5a78", "#9a5fae")
ROYAL = (c.RED, "#6f8be0", c.BERRY, c.PURPLE, c.LEAF)
LEAST_CONTRAST = 75
HOODED_LEVELS = {1, 4, 7, 10}


def _pick(colours, dog, level):
    """The level's colour, or the next one that stands out from the coat."""
    in_turn = (colours[(level - 1 + step) % len(colours)] for step in range(len(colours)))
    return next(colour for colour in in_turn
                if math.dist(c.channels(colour), c.channels(dog.coat)) > LEAST_CONTRAST)


def _pumpkin():
    grin = polygon([(-5, -3), (-2, 0), (-7, 0)]).paired() + path("M-5 2 Q0 4 5 2 Q0 9 -5 2Z")
    rind = ellipse(-4, 0, 7, 8.5).paired() + ellipse(0, 0, 6, 9)
    return line("M-8 -4 C-8 -15 8 -15 8 -4") + trim(rind, c.ORANGE, flat(grin, c.INK))


def _swim_ring(build, colour):
    """Its far half and its near half."""
    reach, y = (42, 1) if build.all_head else (build.length + 3, 0)
    far, near = (f"M{-reach} {y} C{-reach} {y + bulge} {reach} {y + bulge} {reach} {y}" for bulge in (-12, 12))
    stripes = "".join(f"M{reach * share} {y + drop - 3.5} L{reach * share * 1.06} {y + drop + 3.5}"
                      for share, drop in ((-0.72, 6.3), (-0.25, 8.8), (0.25, 8.8), (0.72, 6.3)))
    return strap(far, c.shade(colour), 11), strap(near, colour, 11) + stroke(stripes, c.WHITE, 4)


def _sun_hat(ribbon):
    return at(0, -1, wardrobe.straw_hat(ribbon), wardrobe.blossom(16, -3, c.WHITE, 0.2), turn=5)


def _shades(frame):
    return at(-3, 3, wardrobe.sunglasses(frame), scale=0.85, turn=-4) + wardrobe.blossom(24, 3, c.PINK, 0.22)


def _hooded(dog, colour):
    """The ears are tucked in, so that the hood shows all round them."""
    peak = "M-47 4 C-47 -26 -26 -45 0 -46 Q12 -50 24 -50 Q20 -45 22 -41 C38 -32 47 -16 47 4"
    hood = path(f"{peak} C47 44 -47 44 -47 4Z")
    brim = "M-42 -1 C-34 -34 32 -34 42 -1"
    lace = trim(union(circle(x, -23 + x * x / 80, 4) for x in range(-35, 36, 7)), c.WHITE)
    top = flat(path(f"{brim} L45 -3 C42 -57 -42 -57 -45 -3Z"), colour)
    return replace(dog, ears=anatomy.Ears(dog.ears.shape.scaled(0.9, 0.8).moved(0, 7)), hat="",
                   mane=part(hood, colour, depth=0), hair=lace + top + line(brim))


def school(dog, level):
    badge = trim(circle(-6, -7, 3.4), c.WHITE)
    return replace(dog, hat=wardrobe.cap(c.YELLOW, c.GOLD, badge), wing="", held="",
                   clothes=dog.clothes + wardrobe.satchel(dog.build, _pick(BRIGHT, dog, level)))


def summer(dog, level):
    colour = _pick(BRIGHT, dog, level + 1)
    far, near = _swim_ring(dog.build, colour)
    # A wide brim would hide ears that stand up.
    hat = _shades(colour) if dog.ears.lining else _sun_hat(colour)
    return replace(dog, hat=hat, behind=far + dog.behind, clothes=dog.clothes + near, held="")


def ghost(dog, level):
    colour = SPOOKY[level % len(SPOOKY)]
    hat = wardrobe.pointed_hat(colour, c.ORANGE) + line(polygon([(-7, -3), (1, -3), (1, 4), (-7, 4)], 1), c.YELLOW)
    return replace(dog, hat=at(0, 0, hat, scale=0.92, turn=-5), wing=wardrobe.bat_wing(colour),
                   held=at(0, 11, _pumpkin()))


def fairytale(dog, level):
    colour = _pick(ROYAL, dog, level)
    cape = wardrobe.cape(dog.build, colour, c.WHITE)
    crown = at(0, -2, wardrobe.crown(jewel=colour), turn=-6)
    dog = replace(dog, hat=crown, held="")
    if level in HOODED_LEVELS:
        dog = _hooded(dog, colour)
    if dog.build.all_head:
        return replace(dog, behind=cape + dog.behind, clothes=dog.clothes + wardrobe.bow(-4, 7, colour))
    return replace(dog, clothes=dog.clothes + cape,
                   collar=strap(wardrobe.NECKLINE, colour, 6) + wardrobe.bow(-3, 33, c.GOLD, 0.8))


COSTUMES = {"school": school, "summer": summer, "ghost": ghost, "fairytale": fairytale}
