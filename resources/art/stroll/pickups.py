"""What turns up on a stroll: the treasure box, the two special dogs, the hints and the costume pieces."""

from art import money, row_icons
from art.dogs import dog, head, wardrobe
from art.dogs.trades import in_paw
from art.dogs.uniques import hound, mutt
from art.kit import palette as c
from art.kit import props, widgets
from art.kit.paint import Picture, at, centred, flat, glow, ground_shadow, lettering, matte, small, solid, stroke
from art.kit.shapes import box, circle, path, polygon

GO_BUTTON_SIZE = (170, 72)

CHEST = props.chest(c.CORAL)
ELECTRO_DOG = mutt(c.YELLOW, c.ORANGE, mood="starry", collar=wardrobe.scarf(c.BLUE),
                   hat=wardrobe.cap(c.BLUE, c.NIGHT, small(-4, -8, props.bolt(), 0.2)))
PIPER_DOG = hound(c.BLUSH, c.BERRY, mood="happy", collar=wardrobe.scarf(c.GOLD), held=in_paw(row_icons.piper(), 0.5),
                  hat=wardrobe.pointed_hat(c.GREEN, c.RED))


def treasure_box():
    sparkles = props.twinkle(-50, -36, 11) + props.twinkle(52, -22, 8) + props.twinkle(30, -52, 7)
    return glow(0, 0, 78, c.YELLOW, 0.9) + ground_shadow(0, 38, 48, 9) + CHEST + sparkles


def open_box():
    straps = matte(box(-29, -60, 10, 110).paired(), c.GOLD, line=2, depth=0)
    lining = flat(box(-34, -34, 68, 40, 6), c.COCOA)
    lid = matte(polygon([(-44, -42), (44, -42), (39, 4), (-39, 4)], 10), c.CORAL, lining)
    treasure = small(-17, -6, money.footprint(), 0.38, -16) + small(16, -8, props.poop(), 0.4, 10)
    front = matte(box(-40, 4, 80, 38, 6), c.CORAL, straps) + matte(box(-9, 4, 18, 17, 5), c.YELLOW)
    return lid + glow(0, -4, 38, c.YELLOW) + treasure + front + props.twinkle(-44, -44, 9) + props.twinkle(46, -20, 7)


def special_dog(character, pose, emblem):
    """In a glow that sets it apart from the pack; about 170 across, around the origin."""
    sway = 8 if pose == "step" else -8
    emblems = small(-62, -44 + sway, emblem, 0.28, sway) + small(58, -52 - sway, emblem, 0.24, -sway)
    return glow(0, 0, 88, c.WHITE, 0.9) + at(6, 56, dog(character, pose)) + emblems


def electro_dog(pose="rest"):
    return special_dog(ELECTRO_DOG, pose, props.bolt())


def piper_dog(pose="rest"):
    return special_dog(PIPER_DOG, pose, props.note())


def box_hint(colour):
    """It is never turned, so it is round: where it stands shows the way."""
    return glow(0, 0, 54, colour) + solid(circle(0, 0, 34), colour, shine=False) + small(0, -1, CHEST, 0.52)


def piece(stage):
    """A jigsaw piece with a dog in the stage's costume, within 100 by 100."""
    shape = box(-44, -34, 78, 78, 10) + circle(-5, -37, 11) + circle(37, 5, 11)
    return solid(shape, stage.colour, at(-5, 16, head(1, "happy", stage.costume), scale=0.66), shine=False)


def piece_icon(stage):
    return centred(156, 156, piece(stage), scale=1.5)


def _chat_bubble():
    """The game flips it, and puts its text 10 points from the middle toward the side without the tail."""
    shape = box(4, 4, 178, 66, 24) + path("M126 66 Q138 82 156 88 Q150 78 152 66Z")
    return Picture(186, 94, stroke(shape, c.INK, 5) + flat(shape, c.WHITE))


def go_button(colour, word):
    """The game swaps the picture of the button, so its word is part of it."""
    width, height = GO_BUTTON_SIZE
    play = solid(polygon([(26, 20), (50, 33), (26, 46)], 5), c.WHITE, shine=False, depth=0, line=2.5)
    return Picture(width, height, widgets.button(width, height, colour).drawing + play + lettering(104, 33, word, 30))


def pictures():
    yield "walk/ui_walk_icon_box", centred(160, 160, treasure_box())
    yield "walk/ui_walk_icon_chat_01", _chat_bubble()
    yield "common/ui_common_button_autowalk", go_button("blue", "Auto")
    for number, draw in enumerate((electro_dog, piper_dog), 1):
        for letter, pose in (("a", "rest"), ("b", "step")):
            yield f"dog_special/dog{number:02}{letter}", centred(204, 204, draw(pose), scale=1.15)
