"""The four costume sets. A costume takes the place of a dog's own hat and leaves the rest, so its level still shows."""

from dataclasses import replace

from art.dogs import wardrobe
from art.dogs.pen import line, strap, trim
from art.kit import palette as c
from art.kit.paint import at, flat, stroke
from art.kit.shapes import circle, ellipse, path, polygon

# Neighbouring levels get different colours, which helps to tell them apart when all wear the same set.
BRIGHT = (c.RED, c.BLUE, c.GREEN, c.PINK, c.PURPLE, c.TEAL, c.ORANGE)
SPOOKY = ("#7a62b8", "#5f5a78", "#9a5fae")
ROYAL = (c.RED, "#6f8be0", c.BERRY, c.PURPLE, c.LEAF)


def _pick(colours, level):
    return colours[(level - 1) % len(colours)]


def _pumpkin():
    grin = polygon([(-5, -3), (-2, 0), (-7, 0)]).paired() + path("M-5 2 Q0 4 5 2 Q0 9 -5 2Z")
    rind = ellipse(-4, 0, 7, 8.5).paired() + ellipse(0, 0, 6, 9)
    return strap("M0 -8 L1 -11", c.LEAF, 2) + trim(rind, c.ORANGE, flat(grin, c.INK))


def _swim_ring(build, colour):
    """Its far half and its near half."""
    reach, y = (42, 1) if build.all_head else (build.length + 3, 0)
    far, near = (f"M{-reach} {y} C{-reach} {y + bulge} {reach} {y + bulge} {reach} {y}" for bulge in (-12, 12))
    stripes = "".join(f"M{reach * share} {y + drop - 3.5} L{reach * share * 1.06} {y + drop + 3.5}"
                      for share, drop in ((-0.72, 6.3), (-0.25, 8.8), (0.25, 8.8), (0.72, 6.3)))
    return strap(far, c.shade(colour), 11), strap(near, colour, 11) + stroke(stripes, c.WHITE, 4)


def school(dog, level):
    badge = trim(circle(-6, -7, 3.4), c.WHITE)
    return replace(dog, hat=wardrobe.cap(c.YELLOW, c.GOLD, badge), wing="", held="",
                   clothes=dog.clothes + wardrobe.satchel(dog.build, _pick(BRIGHT, level)))


def summer(dog, level):
    far, near = _swim_ring(dog.build, _pick(BRIGHT, level + 1))
    hat = wardrobe.straw_hat(_pick(BRIGHT, level + 1)) + wardrobe.blossom(16, -3, c.CORAL, 0.2)
    return replace(dog, hat=at(0, -1, hat, turn=5), behind=far + dog.behind, clothes=dog.clothes + near, held="")


def ghost(dog, level):
    colour = _pick(SPOOKY, level)
    hat = wardrobe.pointed_hat(colour, c.ORANGE) + line(polygon([(-7, -3), (1, -3), (1, 4), (-7, 4)], 1), c.YELLOW)
    return replace(dog, hat=at(0, 0, hat, scale=0.92, turn=-5), wing=wardrobe.bat_wing(colour),
                   held=at(-2, 5, _pumpkin()))


def fairytale(dog, level):
    colour = _pick(ROYAL, level)
    cape = wardrobe.cape(dog.build, colour, c.WHITE)
    crowned = replace(dog, hat=at(0, -2, wardrobe.crown(jewel=colour), turn=-6, scale=1.1), held="")
    if dog.build.all_head:
        return replace(crowned, behind=cape + dog.behind, clothes=dog.clothes + wardrobe.bow(-4, 7, colour))
    return replace(crowned, clothes=dog.clothes + cape,
                   collar=strap(wardrobe.NECKLINE, colour, 6) + wardrobe.bow(-3, 33, c.GOLD, 0.8))


COSTUMES = {"school": school, "summer": summer, "ghost": ghost, "fairytale": fairytale}
