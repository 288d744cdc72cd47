"""The puppy that runs after a bone while the player waits. The game picks one of its five coats."""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import centred, flat, matte
from art.kit.shapes import box, ellipse, tube
from motion.flourishes import token
from motion.skeleton import LINEAR, Skeleton

# Coat and ears by skin.
COATS = {
    "1": (c.SAND, c.WOOD), "2": (c.WHITE, c.SLATE), "3": (c.ORANGE, c.BROWN), "4": (c.BLUSH, c.BERRY),
    "5": (c.SKY, c.BLUE),
}
STRIDES = 2


def _in_every_coat(width, height, draw):
    return {skin: centred(width, height, draw(coat, ears)) for skin, (coat, ears) in COATS.items()}


def _leg(colour):
    return matte(tube([(0, -12), (0, 12)], 18), colour, flat(ellipse(0, 20, 14, 11), c.WHITE), depth=0)


def _body(coat, ears):
    markings = flat(ellipse(16, -24, 22, 17), ears) + flat(ellipse(-8, 28, 34, 12), c.WHITE)
    return matte(box(-46, -26, 92, 52, 26), coat, markings)


def _add_legs(skeleton, run, side, picture, lead):
    for end, x, reach in (("fore", -26, -lead), ("hind", 28, lead)):
        leg = skeleton.part(f"{side}_{end}", picture, offset=(0, -14), parent="dog", x=x, y=-14)
        run.rotate(leg, run.swing(reach, -reach, STRIDES))


def _add_dog(skeleton, run):
    dog = skeleton.bone("dog", x=34)
    run.move(dog, run.swing((0, 12), (0, -2), STRIDES))
    run.rotate(dog, run.swing(-5, 4, STRIDES))
    _add_legs(skeleton, run, "far", _in_every_coat(28, 52, lambda coat, _: _leg(c.shade(coat))), 22)
    _add_legs(skeleton, run, "near", _in_every_coat(28, 52, lambda coat, _: _leg(coat)), 52)

    tails = _in_every_coat(44, 56, lambda _, ears: matte(tube([(-10, 16), (6, 4), (9, -17)], 15, 10), ears))
    tail = skeleton.part("tail", tails, offset=(10, 16), parent=dog, x=38, y=10)
    run.rotate(tail, run.swing(-22, 14, STRIDES * 2))
    skeleton.part("body", _in_every_coat(102, 62, _body), parent=dog)
    head = skeleton.part("head", _in_every_coat(104, 84, props.puppy), offset=(0, 20), parent=dog, x=-38, y=10)
    run.rotate(head, run.swing(9, -2, STRIDES))


def _add_trail(skeleton, run):
    """Paw prints slip away behind, each to the place of the next, so the loop has no seam."""
    spacing = 52
    opacities = (0, 1, 1, 1, 1, 0)
    picture = centred(28, 28, flat(props.PAW.scaled(0.28).turned(-90), c.SAND))
    for index, (first, last) in enumerate(zip(opacities, opacities[1:])):
        part = skeleton.part(f"print{index}", picture, x=spacing * index - 120, y=-76)
        run.move(part, {0: (0, 0), run.seconds: (spacing, 0)}, LINEAR)
        run.fade(part, {0: first, run.seconds: last})


def build(assets):
    skeleton = Skeleton(280, 190)
    run = skeleton.animation("loading", 0.8)
    _add_trail(skeleton, run)
    _add_dog(skeleton, run)
    bone = skeleton.part("bone", token(props.bone(), 60), x=-104, y=16)
    run.rotate(bone, {0: 0, run.seconds: 360}, LINEAR)
    run.move(bone, run.swing((0, -10), (0, 18)))
    skeleton.declare(assets, "ui_loading_indicator")
