"""Things that several dogs wear. Hats are drawn from the crown, neckwear around the head's middle."""

from art.dogs.faces import EYE_X
from art.dogs.pen import glossy, line, part, strap, trim
from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, flat, small, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon

NECKLINE = "M-20 24 Q0 37 22 23"


def collar(colour, tag=c.GOLD):
    return strap(NECKLINE, colour, 6) + trim(circle(-3, 37, 3.8), tag)


def scarf(colour):
    stripes = stroke("M5 42 L24 38", c.WHITE, 2.5)
    return trim(polygon([(6, 28), (17, 26), (23, 45), (11, 48)], 3), colour, stripes) + strap(NECKLINE, colour, 9)


def kerchief(colour):
    specks = flat(dots([(-11, 33), (-3, 39), (4, 33), (13, 31)], 1.4), c.WHITE)
    return trim(polygon([(-24, 22), (25, 21), (19, 31), (-4, 46)], 4), colour, specks)


def bow(x, y, colour, scale=1, turn=0):
    loops = polygon([(0, 0), (13, -8), (13, 8)], 4).paired()
    return at(x, y, trim(loops, colour), trim(circle(0, 0, 2.8), colour), scale=scale, turn=turn)


def bow_tie(colour):
    return bow(-3, 35, colour)


def pearls():
    places = [(-19, 28), (19, 27), (-12, 32), (12, 31), (5, 34), (-4, 34)]
    return "".join(trim(circle(x, y, 3), c.WHITE) for x, y in places)


def spectacles(colour=c.INK):
    return line(circle(EYE_X, 0.5, 9.5).paired() + path("M-4.5 -1 Q0 -4 4.5 -1"), colour, 2.2)


def sunglasses(frame):
    lens = blob([(4, -5), (14, -7), (25, -5), (23, 6), (14, 9), (6, 5)])
    glints = line("M-19 2 L-14 -3 M9 2 L14 -3", c.WHITE)
    return strap("M-5 -3 L5 -3", frame, 2) + strap(lens.paired(), frame, 4) + flat(lens.paired(), c.NIGHT) + glints


def moustache(colour):
    return trim(path("M0 8 C8 3 12 12 20 7 C19 18 6 18 0 12Z").paired().moved(-1, 2), colour)


def dome(width, height):
    """The crown of a hat, with a lower edge that curves round the head."""
    return path(f"M{-width} 3 C{-width} {-height * 1.33} {width} {-height * 1.33} {width} 3 Q0 9 {-width} 3Z")


def band(colour, y=0, width=6):
    return stroke(f"M-40 {y - 3} Q0 {y + 6} 40 {y - 3}", colour, width)


def cap(colour, peak=None, badge=""):
    seams = line("M0 -18 Q-9 -8 -9 6 M0 -18 Q11 -8 12 6", c.shade(colour), 1.5)
    visor = part(path("M-22 1 Q-4 -2 10 6 Q-10 14 -32 9 Q-31 3 -22 1Z"), peak or colour)
    return trim(circle(0, -18, 2.6), peak or colour) + glossy(dome(23, 17), colour, seams + badge) + visor


def peaked_cap(colour, peak=c.CHARCOAL, badge=""):
    top = blob([(-21, 2), (-28, -10), (-4, -20), (27, -11), (21, 2), (0, 5)])
    visor = trim(path("M-22 2 L16 3 Q-2 16 -26 9Z"), peak)
    return visor + part(top, colour, band(c.shade(c.shade(colour)), 1)) + at(-4, -8, badge)


def brimmed_hat(colour, ribbon, brim=36, crown=None):
    crown = crown or dome(19, 18)
    return part(ellipse(0, 3, brim, 8.5), colour) + at(0, -2, part(crown, colour, band(ribbon)))


def straw_hat(ribbon):
    weave = stroke(ellipse(0, 3, 30, 5.5), c.TAN, 1.3, dash=(2, 4))
    return part(ellipse(0, 3, 36, 9), c.BISCUIT, weave) + at(0, -2, part(dome(18, 16), c.BISCUIT, band(ribbon)))


def pointed_hat(colour, ribbon, pattern=""):
    cone = path("M-19 1 C-14 -14 -8 -30 6 -32 Q19 -33 24 -21 Q17 -24 12 -20 Q15 -8 19 1 Q0 8 -19 1Z")
    return part(ellipse(0, 3, 34, 8), colour) + part(cone, colour, pattern + band(ribbon, -1))


def bobble_hat(colour, pattern=""):
    sock = path("M-24 2 C-22 -26 18 -32 36 -6 L29 -2 L22 -8 L24 2Z")
    cuff = strap("M-23 4 Q0 -3 23 4", c.WHITE, 8)
    return part(sock, colour, pattern) + cuff + trim(fluff(35, -2, 7, 7, 6), c.WHITE)


def crown(colour=c.GOLD, jewel=c.RED):
    points = polygon([(-15, 4), (-20, -16), (-8, -7), (0, -20), (8, -7), (20, -16), (15, 4), (0, 6)], 2)
    tips = trim(dots([(-19, -16), (0, -20), (19, -16)], 2.6), c.WHITE)
    return part(points, colour, flat(ellipse(0, -2, 3.2, 4), jewel) + flat(circle(10, 0, 1.8).paired(), c.WHITE)) + tips


def blossom(x, y, colour, scale=0.24):
    return small(x, y, props.flower(colour), scale)


def shirt(colour, pattern=""):
    """A trunk marking that covers the chest and stops short of the legs and the rump."""
    return trim(path("M-50 -30 L12 -30 Q19 -6 11 12 Q-14 16 -50 10Z"), colour, pattern)


def cape(build, colour, hem=None):
    """Hangs from the shoulders over the back."""
    left, top, right = build.neck[0], -build.depth - 3, build.length + 6
    if build.all_head:
        cloth = path("M-26 -30 L30 -34 Q44 -14 52 10 Q26 18 0 12 Q-24 16 -42 10Z")
        return part(cloth, colour, stroke("M52 10 Q26 18 0 12 Q-24 16 -42 10", hem or colour, 9))
    edge = f"{right} -2 Q{right - 6} 9 {right - 18} 6 Q{left + 18} 14 {left + 6} 2"
    cloth = path(f"M{left} {top} Q{right - 12} {top - 5} {edge}Z")
    lining = stroke(f"M{edge}", hem, 10) + stroke(f"M{edge}", c.GOLD, 3) if hem else ""
    return part(cloth, colour, lining)


def bat_wing(colour):
    wing = path("M0 4 C-4 -16 6 -30 30 -30 Q25 -23 30 -15 Q21 -16 21 -6 Q13 -9 10 3Z")
    return part(wing, colour, line("M4 -14 L28 -16 M4 -14 L20 -6", c.shade(c.shade(colour)), 1.5))


def feathered_wing(colour=c.WHITE):
    wing = path("M0 4 C-6 -14 8 -26 27 -27 Q31 -20 23 -16 Q28 -9 18 -6 Q20 2 9 2Z")
    return part(wing, colour, line("M23 -16 L14 -14 M18 -6 L11 -7", c.GREY, 1.5))


def satchel(build, colour):
    flap = trim(box(-13, -14, 26, 15, 6), c.tint(colour, 0.2)) + trim(box(-2.5, -2, 5, 6, 1.5), c.GOLD)
    ruler = at(5, -13, trim(box(-2.5, -9, 5, 12, 1), c.YELLOW), turn=14)
    x, y = build.back
    girth = "M-32 -9 Q-14 12 26 1" if build.all_head else f"M{x} {y} Q{x + 1} 4 {x - 7} {build.depth - 2}"
    bag = ruler + part(box(-12, -12, 24, 23, 6), colour) + flap
    return strap(girth, c.shade(colour), 3.5) + at(x + 3, y + 3, bag, turn=12)
