"""Things that make up a landscape. Each stands on the origin, and is outlined softly so that dogs stand out."""

import math
import random

from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, flat, glow, ground_shadow, matte, soft, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, ridge, tube, union


def scatter(seed, area, spacing, *drawings):
    """The drawings strewn in turn over the area (left, top, right, bottom), never closer than `spacing`."""
    chance = random.Random(seed)
    left, top, right, bottom = area
    spots = []
    for _ in range(400):
        spot = chance.uniform(left, right), chance.uniform(top, bottom)
        if all(math.dist(spot, other) >= spacing for other in spots):
            spots.append(spot)
    spots.sort(key=lambda spot: spot[1])
    return "".join(
        at(x, y, drawings[index % len(drawings)], scale=chance.uniform(0.8, 1.15), flip=chance.random() < 0.5)
        for index, (x, y) in enumerate(spots)
    )


def hills(heights, colour, width=640, bottom=1136):
    """Land whose top edge rolls through the heights, spread evenly over the width."""
    step = (width + 40) / (len(heights) - 1)
    return flat(ridge([(index * step - 20, y) for index, y in enumerate(heights)], bottom), colour)


def cloud(colour=c.WHITE):
    shape = box(-70, -26, 140, 26, 13) + circle(-32, -27, 22) + circle(4, -36, 31) + circle(38, -22, 19)
    return flat(shape, colour, 0.9)


def sun(colour=c.YELLOW):
    return glow(0, 0, 130, c.CREAM, 0.9) + flat(circle(0, 0, 42), colour)


def mountain(colour, snow=c.WHITE):
    cap = flat(path("M-70 -200 L70 -200 L52 -98 L28 -112 L10 -92 L-12 -114 L-34 -98 L-60 -112Z"), snow)
    lee = flat(path("M0 -190 L150 0 L40 0 L14 -70Z"), c.NIGHT, 0.08)
    return matte(polygon([(0, -180), (140, 0), (-140, 0)], 26), colour, cap + lee, depth=0, line=0)


def tree(leaves=c.GREEN, fruit=None):
    trunk = path("M-22 0 Q-10 -14 -12 -90 L12 -90 Q10 -14 22 0Z") + tube([(0, -56), (30, -92)], 12)
    tufts = stroke("M-44 -150 Q-36 -141 -26 -148 M14 -172 Q23 -163 32 -171 M12 -118 Q21 -109 31 -117", c.shade(leaves))
    light = flat(fluff(-22, -172, 40, 26, 7), c.tint(leaves, 0.25))
    crop = [(-50, -120), (-14, -138), (48, -140), (-4, -186), (-16, -100), (44, -104)]
    return (
        ground_shadow(0, 0, 58, 11)
        + soft(trunk, c.WOOD, stroke("M-3 -18 L-3 -40 M4 -44 L4 -58", c.BROWN, 2))
        + soft(fluff(0, -142, 84, 72, 11), leaves, light + tufts, depth=15)
        + (soft(dots(crop, 7), fruit, depth=2) if fruit else "")
    )


def pine(colour=c.LEAF, snow=None):
    tiers = ""
    for half, foot in ((56, -20), (44, -58), (31, -94)):
        tier = polygon([(0, foot - 72), (half + 6, foot), (-half - 6, foot)], 14)
        tiers += soft(tier, colour, flat(fluff(0, foot - 50, 48, 32, 11), snow) if snow else "")
    return ground_shadow(0, 0, 42, 8) + soft(box(-9, -26, 18, 26, 3), c.WOOD) + tiers


def far_trees(seed, y, colour, width=640):
    """A line of woods too far off for outlines."""
    chance = random.Random(seed)
    crowns = [fluff(x, y - chance.uniform(0, 26), 42, chance.uniform(34, 48), 8) for x in range(0, width + 50, 52)]
    return flat(union(crowns) + box(0, y, width, 90), colour)


def palm():
    frond = path("M0 0 C20 -34 66 -30 88 8 L68 -2 L62 6 L46 -6 L38 2Z")
    fronds = "".join(soft(frond.turned(turn).paired(), c.GREEN, depth=5) for turn in (34, -42, -4))
    rings = stroke("M-14 -30 L20 -26 M-6 -62 L26 -58 M0 -94 L30 -92 M0 -126 L30 -126", c.WOOD, 2.5)
    trunk = soft(tube([(0, -8), (14, -80), (12, -165)], 26, 15), c.TAN, rings)
    return ground_shadow(0, 2, 48, 9) + trunk + at(12, -168, fronds, soft(dots([(-9, 10), (9, 11)], 9), c.BROWN))


def bush(leaves=c.GREEN, blossom=None):
    crown = fluff(-28, -22, 36, 26, 8) + fluff(6, -32, 42, 36, 9) + fluff(38, -18, 28, 21, 7)
    spots = [(-40, -24), (-16, -44), (-8, -18), (18, -48), (22, -22), (46, -20)]
    blooms = "".join(at(x, y, daisy(blossom), scale=0.9) for x, y in spots) if blossom else ""
    return soft(crown, leaves, blooms, depth=10)


def tuft(colour):
    return stroke("M-7 0 Q-8 -5 -12 -8 M0 0 L0 -12 M7 0 Q8 -5 12 -8", colour, 3)


def daisy(colour=c.WHITE):
    """A flower head seen from above, without an outline."""
    return flat(fluff(0, 0, 7, 7, 5), colour) + flat(circle(0, 0, 2.4), c.GOLD)


def tulip(colour=c.RED):
    leaves = soft(path("M0 0 Q-20 -6 -19 -28 Q-4 -22 0 0Z").paired(), c.LEAF, depth=0)
    cup = path("M-13 -58 L-6 -51 L0 -61 L6 -51 L13 -58 C18 -26 -18 -26 -13 -58Z")
    return stroke("M0 0 L0 -38", c.PINE, 4) + leaves + soft(cup, colour)


def rock(colour=c.SILVER):
    return soft(blob([(-28, -3), (-20, -24), (4, -31), (24, -18), (28, -2), (0, 2)]), colour)


def mushroom(colour=c.RED):
    spots = flat(circle(-12, -29, 4.5) + circle(5, -37, 4) + circle(15, -25, 3.5), c.WHITE)
    return (
        soft(box(-8, -22, 16, 22, 6), c.CREAM)
        + soft(path("M-25 -18 C-26 -52 26 -52 25 -18 Q0 -12 -25 -18Z"), colour, spots)
    )


def pumpkin():
    ribs = stroke(ellipse(0, -22, 13, 24), c.shade(c.shade(c.ORANGE)), 2)
    body = ellipse(-13, -21, 19, 21).paired() + ellipse(0, -21, 16, 22)
    return soft(tube([(0, -38), (5, -52)], 7), c.LEAF) + soft(body, c.ORANGE, ribs)


def fence(length, colour=c.WHITE):
    """Runs to the right of the origin."""
    picket = polygon([(0, -72), (12, -58), (12, 0), (-12, 0), (-12, -58)], 5)
    rails = soft(box(0, -52, length, 9) + box(0, -24, length, 9), c.shade(colour), depth=0)
    return rails + soft(union(picket.moved(x, 0) for x in range(12, length, 36)), colour, depth=5)


def window(glass=c.SKY):
    """Centred on the origin."""
    return soft(box(-17, -18, 34, 36, 6), glass, stroke("M0 -20 L0 20 M-20 0 L20 0", c.WHITE), depth=0)


def cottage(wall=c.CREAM, roof=c.CORAL, glass=c.SKY):
    tiles = "".join(stroke(union(path(f"M{x} {y} Q{x + 11} {y + 14} {x + 22} {y}") for x in range(left, 110, 22)),
                           c.shade(roof), 2) for left, y in ((-110, -138), (-99, -116)))
    door = path("M-18 0 L-18 -44 C-18 -68 18 -68 18 -44 L18 0Z")
    return (
        soft(box(38, -176, 24, 50, 3), c.TAN)
        + soft(box(-84, -100, 168, 100, 4), wall, flat(box(-90, -100, 180, 20), c.shade(wall)), depth=0)
        + soft(polygon([(-70, -154), (70, -154), (106, -88), (-106, -88)], 12), roof, tiles, depth=6)
        + soft(door, c.TEAL, flat(circle(9, -26, 2.6), c.YELLOW))
        + at(-51, -48, window(glass)) + at(51, -48, window(glass))
    )


def kennel(roof=c.RED):
    return ground_shadow(0, 0, 50, 8) + at(0, -40, props.kennel(roof, paint=soft))


def bench():
    slats = union(box(-58, y, 116, 11, 4) for y in (-68, -53)) + box(-64, -32, 128, 12, 4)
    return ground_shadow(0, 0, 66, 8) + soft(box(-48, -64, 8, 64, 3).paired(), c.SLATE) + soft(slats, c.TAN, depth=3)


def lamp_post():
    return (
        glow(0, -150, 62, c.YELLOW, 0.55)
        + soft(box(-4, -136, 8, 136) + box(-10, -22, 20, 22, 5), c.SLATE)
        + soft(polygon([(-16, -166), (16, -166), (10, -134), (-10, -134)], 3), c.YELLOW)
        + soft(polygon([(0, -184), (23, -164), (-23, -164)], 4), c.SLATE)
    )


def bunting(length, sag, colours=(c.CORAL, c.YELLOW, c.TEAL, c.PINK, c.BLUE)):
    """A string of flags that hangs to the right of the origin."""
    flags = ""
    for index, x in enumerate(range(24, length - 10, 38)):
        share = x / length
        slope = math.degrees(math.atan(4 * sag * (1 - 2 * share) / length))
        flag = soft(polygon([(-13, 0), (13, 0), (0, 30)], 3), colours[index % len(colours)], depth=0)
        flags += at(x, 4 * sag * share * (1 - share), flag, turn=slope)
    return stroke(f"M0 0 Q{length / 2} {sag * 2} {length} 0", c.BROWN, 2) + flags


def butterfly(colour=c.YELLOW):
    wings = (ellipse(-8, -5, 8, 6, 35) + ellipse(-6, 5, 5, 4, -35)).paired()
    return soft(wings, colour, depth=0) + stroke("M0 -6 L0 7", c.BROWN)


def boat():
    sails = soft(path("M2 -62 Q30 -40 32 -14 L2 -14Z"), c.WHITE) + soft(path("M-4 -50 L-4 -14 L-26 -14Z"), c.YELLOW)
    return sails + soft(polygon([(-34, -9), (38, -9), (24, 6), (-22, 6)], 4), c.CORAL)


def castle(wall=c.WHITE, roof=c.BERRY):
    def tower(x, height):
        return at(
            x, 0,
            soft(box(-17, -height, 34, height), wall, flat(box(-5, 12 - height, 10, 17, 5), c.NIGHT)),
            soft(polygon([(0, -height - 48), (25, 2 - height), (-25, 2 - height)], 5), roof),
        )

    battlements = box(-44, -48, 88, 48) + union(box(x, -57, 11, 12) for x in (-24, -5.5, 13))
    gate = soft(path("M-13 0 L-13 -20 C-13 -38 13 -38 13 -20 L13 0Z"), c.WOOD)
    return tower(0, 98) + soft(battlements, wall) + tower(-48, 70) + tower(48, 70) + gate
