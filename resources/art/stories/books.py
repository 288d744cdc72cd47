"""The three kinds of story as books."""

from art import foods
from art.dogs import head
from art.kit import palette as c
from art.kit import props, scenery
from art.kit.paint import Picture, at, centred, flat, inked, matte, small, stroke
from art.kit.shapes import box, circle, path

COVER_SIZE = (220, 310)
ICON_SIZE = 140
BOOKMARK = path("M0 0 L14 0 L14 26 L7 20 L0 26Z")
COLOURS = {"dog": c.ORANGE, "food": c.GREEN, "fairytale": c.PURPLE}


def emblem(kind):
    """Around the origin, within 100 points."""
    if kind == "fairytale":
        return at(0, 50, inked(scenery.castle(), 3.6), scale=0.68)
    return head(1, "happy") if kind == "dog" else foods.FOODS[0]()


def _book(colour, width, height):
    left, top = -width / 2, -height / 2
    back = width * 0.11
    spine = flat(box(left, top, back, height), c.shade(colour))
    crease = stroke(f"M{left + back} {top} L{left + back} {-top}", c.shade(c.shade(colour)), 2)
    pages = matte(box(left, top + 20, width, height - 20, width * 0.07), c.CREAM, depth=0)
    ribbon = matte(BOOKMARK.scaled(width / 190).moved(width * 0.25, -top - width * 0.1), c.RED, depth=0, line=2)
    front = matte(box(left, top, width, height - width * 0.08, width * 0.07), colour, spine + crease, depth=5)
    return pages + ribbon + front


def cover(kind, with_emblem):
    """A book with a round window 48 points above its middle and a label 75 below it, both 10 to the right."""
    window = matte(circle(10, -48, 70), c.tint(COLOURS[kind], 0.75), depth=0)
    label = matte(box(-72, 36, 164, 78, 12), c.CREAM, depth=0, line=2)
    picture = at(10, -48, emblem(kind), scale=1.05) if with_emblem else ""
    return centred(*COVER_SIZE, _book(COLOURS[kind], 208, 286), window, label, picture)


def icon(kind):
    window = flat(circle(5, -5, 38), c.tint(COLOURS[kind], 0.75))
    book = _book(COLOURS[kind], 102, 122) + window + small(5, -5, emblem(kind), 0.66)
    return centred(ICON_SIZE, ICON_SIZE, at(0, 0, book, turn=-6))


def closed_book(colour):
    return centred(130, 150, _book(colour, 110, 130), small(6, -5, props.gold_star(), 0.6))


def open_book(colour):
    leaf = path("M0 -34 Q-36 -56 -84 -44 L-84 40 Q-36 28 0 50Z")
    lines = stroke(path("M-68 -24 Q-40 -30 -16 -18 M-68 -4 Q-40 -10 -16 2 M-68 16 Q-40 10 -16 22").paired(), c.TAN, 3)
    boards = matte(box(-94, -36, 188, 90, 10), colour)
    return centred(200, 130, boards, matte(leaf, c.WHITE, depth=0), matte(leaf.mirrored(), c.WHITE, depth=0), lines)


def shelf(width):
    brackets = matte(path(f"M{40 - width / 2} 0 L{76 - width / 2} 0 L{40 - width / 2} 24Z").paired(), c.BROWN, depth=0)
    return Picture(width, 52, at(width / 2, 22, brackets, matte(box(4 - width / 2, -18, width - 8, 22, 7), c.WOOD)))
