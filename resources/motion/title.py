"""The title's picture: a pack of dogs that cannot keep still, and the light behind the logo."""

from typing import NamedTuple

from art.dogs import dog
from art.kit import palette as c
from art.kit import props, widgets
from art.kit.paint import Picture, at, centred, ground_shadow
from motion.flourishes import token
from motion.skeleton import LINEAR, SMOOTH, Skeleton

LOOP_SECONDS = 3.6
RAY_TURN_SECONDS = 60
TAIL_ROOM = 30  # below the ground, for a tail that hangs


class Member(NamedTuple):
    """A dog of the pack, standing at (x, y) from the middle of the screen."""

    level: int
    pose: str
    mood: str
    x: int
    y: int
    scale: float
    beats: int  # how often in a loop it hops or sways
    hop: int = 0


# From the back to the front; those on the left turn toward the middle.
PACK = [
    Member(34, "wave", "cheerful", -218, -35, 1.3, 3),
    Member(17, "sit", "serene", 228, -45, 1.3, 2),
    Member(35, "jump", "bold", 88, -10, 1.25, 4, hop=16),
    Member(24, "run", "happy", -78, -5, 1.15, 5, hop=20),
    Member(10, "sit", "eager", -215, -200, 1.55, 2),
    Member(8, "wave", "wink", 220, -205, 1.55, 3),
    Member(1, "jump", "happy", 8, -235, 2.1, 5, hop=26),
    Member(3, "lie", "asleep", 165, -370, 1.5, 1),
    Member(5, "run", "cheerful", -150, -385, 1.5, 6, hop=10),
]

# What hangs in the air between the dogs: a drawing, its size and its place.
TRINKETS = [
    (props.heart, 40, -112, -75), (props.bone, 54, 122, -62), (props.heart, 32, 112, -215), (props.ball, 50, 0, -365),
]


def _add_dog(skeleton, loop, name, member):
    side = round(150 * member.scale)
    shadow = centred(side, 40, ground_shadow(0, 0, 40 * member.scale, 8 * member.scale))
    skeleton.part(f"{name}_shadow", shadow, x=member.x, y=member.y)

    drawing = dog(member.level, member.pose, member.mood, shadow=False)
    picture = Picture(side, side + TAIL_ROOM, at(side / 2, side, drawing, scale=member.scale, flip=member.x < 0))
    body = skeleton.part(name, picture, offset=(0, (side - TAIL_ROOM) / 2), x=member.x, y=member.y)
    loop.scale(body, loop.swing((1.02, 0.97), (0.99, 1.02), member.beats))
    loop.move(body, loop.swing((0, 0), (0, member.hop), member.beats))


def pack():
    skeleton = Skeleton(640, 760)
    loop = skeleton.animation("animation", LOOP_SECONDS)
    for index, member in enumerate(PACK):
        _add_dog(skeleton, loop, f"dog{index}", member)
    for index, (draw, size, x, y) in enumerate(TRINKETS):
        trinket = skeleton.part(f"trinket{index}", token(draw(), size), x=x, y=y)
        loop.move(trinket, loop.swing((0, 0), (0, 10), 2 + index % 2), SMOOTH)
        loop.rotate(trinket, loop.swing(-12, 12, 2))
    return skeleton


def light():
    skeleton = Skeleton(900, 900)
    rays = skeleton.part("rays", widgets.rays(900, c.WHITE))
    skeleton.animation("animation", RAY_TURN_SECONDS).rotate(rays, {0: 0, RAY_TURN_SECONDS: -360}, LINEAR)
    return skeleton


def build(assets):
    pack().declare(assets, "ui_title_pack")
    light().declare(assets, "ui_title_light")
