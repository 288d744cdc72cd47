"""The one drawing behind every dog: a `Dog` says what it is made of, a `Pose` how it stands."""

import math
from dataclasses import dataclass
from typing import NamedTuple

from art.dogs import anatomy, faces
from art.dogs.anatomy import FACE_X
from art.dogs.pen import line, part, trim
from art.kit import palette as c
from art.kit.paint import at, flat, small
from art.kit.shapes import Shape, ellipse, union

EAR_ROOT = (21, -23)
PAW_HEIGHT = 5.5
# The crouch from which a dog sits on its haunches.
FOLDED = 0.7


@dataclass(frozen=True)
class Dog:
    """Colours left at None follow the coat. The drawings of each group are listed from back to front."""

    coat: str
    build: anatomy.Build = anatomy.STANDARD
    head: Shape = anatomy.ROUND_HEAD
    ears: anatomy.Ears = anatomy.FLOPPY_EARS
    mood: str = "eager"
    size: float = 1

    trunk_colour: str = None
    ear_colour: str = None
    ear_lining: str = c.BLUSH
    socks: str = None
    muzzle: str = None
    iris: str = c.WOOD
    eye_rim: str = None

    # Around the trunk's middle, but the tail and the wing from their roots, and a held thing from the paw.
    behind: str = ""
    wing: str = ""
    tail: str = ""
    trunk_marks: str = ""
    clothes: str = ""
    held: str = ""

    # Around the head's middle, but the beard and the glasses around the face's, and the hat from the crown.
    mane: str = ""
    collar: str = ""
    head_marks: str = ""
    beard: str = ""
    hair: str = ""
    glasses: str = ""
    hat: str = ""
    # (x, y, scale, turn) of the hat, where hair or a helmet keeps it off the crown.
    perch: tuple = None


class Pose(NamedTuple):
    """Angles are clockwise, so a positive lean lowers the rump. `feet` are (dx, rise) in the order of the hips."""

    feet: tuple = ((0, 0),) * 4
    hop: float = 0
    crouch: float = 0  # the share of the legs' length that is folded away
    lean: float = 0
    nod: float = 0
    slump: float = 0  # how far the head sinks on the shoulders
    flap: float = 0
    wag: float = 0
    mood: str = None


POSES = {
    "rest": Pose(),
    "step": Pose(((-7, 5), (5, 0), (-5, 1), (7, 4)), hop=2.5, lean=2, nod=-4, flap=8, wag=12),
    "drop": Pose(((-12, 13), (-1, 0), (-4, 0), (1, 0)), crouch=0.35, lean=13, nod=8, flap=10, wag=-22, mood="happy"),
    "sit": Pose(((0, 0), (0, 0), (-8, 0), (-6, 0)), crouch=0.75, lean=24, nod=3, wag=14),
    "wave": Pose(((-17, 21), (0, 0), (-8, 0), (-6, 0)), crouch=0.75, lean=24, nod=9, flap=6),
    "run": Pose(((-13, 11), (-10, 8), (12, 8), (14, 10)), hop=5, lean=4, nod=-3, flap=28, wag=28),
    "jump": Pose(((-14, 30), (-13, 22), (6, 6), (10, 7)), hop=13, lean=22, nod=6, flap=36, wag=10),
    "lie": Pose(((-16, 0), (-13, 0), (2, 0), (9, 0)), crouch=1, nod=-6, slump=11, flap=-4, wag=42),
    "dig": Pose(((-13, 0), (-9, 3), (1, 0), (2, 0)), crouch=0.2, lean=-14, nod=-12, slump=7, flap=8, wag=-8),
}


def _ears(dog, flap):
    shape, lining = dog.ears
    swing = flap * 0.4 if lining else -flap
    inside = flat(lining.turned(swing, EAR_ROOT), dog.ear_lining) if lining else ""
    ear = part(shape.turned(swing, EAR_ROOT), dog.ear_colour or dog.coat, inside, depth=3)
    return at(-1.5, 0, ear, flip=True) + ear


def _hat(dog):
    x, y, scale, turn = dog.perch or (0, dog.head.bounds()[1] + 4, 1, 0)
    return small(x, y, dog.hat, scale, turn)


def portrait(dog, mood=None, flap=0):
    """The head and all that it wears, around its middle."""
    mood = mood or dog.mood
    ears = _ears(dog, flap) if dog.ears else ""
    standing, hanging = (ears, "") if ears and dog.ears.lining else ("", ears)
    muzzle = faces.muzzle(dog.muzzle) if dog.muzzle else ""
    skull = part(dog.head, dog.coat, dog.head_marks + at(FACE_X, 0, muzzle, faces.CHEEKS), depth=4.5)
    face = at(FACE_X, 0, faces.eyes(mood, dog.iris, dog.eye_rim), dog.beard, faces.snout(mood))
    worn = dog.hair + at(FACE_X, 0, dog.glasses) + _hat(dog)
    return dog.mane + dog.collar + standing + skull + face + hanging + worn


class _Stance:
    """Where a pose puts the parts of one build. The origin is on the ground below the trunk."""

    def __init__(self, dog, pose):
        build = dog.build
        self.build, self.pose = build, pose
        self.y = -build.depth - build.clearance * (1 - pose.crouch) - pose.hop
        if build.all_head:
            self.lean = self.nod = pose.nod * 0.8
        else:
            # A long back leans less, or its rump would go through the ground.
            self.lean, self.nod = pose.lean * min(1, (28 / build.length) ** 2.5), pose.nod
        self.grip = self.place(*build.grip) if dog.held else None
        # With one front paw in the air, the other steps forward to bear the chest.
        far_front, _, *hind = build.hips
        self.hips = (far_front, far_front + 3, *hind) if dog.held else build.hips

    def place(self, x, y):
        cos, sin = math.cos(math.radians(self.lean)), math.sin(math.radians(self.lean))
        return x * cos - y * sin, self.y + x * sin + y * cos

    def on_trunk(self, *drawings):
        return at(0, self.y, *drawings, turn=self.lean)

    def limbs(self, near):
        """The (hip, foot) of the legs on one side. The far ones stand a little higher up the picture."""
        legs = list(zip(self.hips, self.pose.feet))[int(near)::2]
        ground = -PAW_HEIGHT - (0 if near else 2)
        hips = [(self.place(x, self.build.depth * 0.25), foot) for x, foot in legs]
        limbs = [(hip, (hip[0] + dx, ground - rise)) for hip, (dx, rise) in hips]
        if self.grip and not near:
            limbs[0] = (limbs[0][0], (self.grip[0] + 4, self.grip[1]))
        return limbs


def _legs(dog, limbs):
    """The legs' shape and the socks to paint inside it."""
    shape = union(dog.build.leg(hip, foot, dog.build.leg_width) for hip, foot in limbs)
    feet = union(ellipse(x - 1, y + 2.5, dog.build.leg_width * 0.75, 6) for _, (x, y) in limbs)
    return shape, feet


def _haunch(stance):
    """The crease of a folded hind leg, which would otherwise be lost in the trunk."""
    limbs = stance.limbs(near=True)
    if stance.pose.crouch < FOLDED or len(limbs) < 2:
        return ""
    x, y = limbs[-1][1]
    return at(x, y, line("M6 -16 C-4 -16 -6 -7 -2 -3 C-9 -3 -10 3 -7 6"))


def _body(dog, stance):
    colour = dog.trunk_colour or dog.coat
    far, far_feet = _legs(dog, stance.limbs(near=False))
    near, near_feet = _legs(dog, stance.limbs(near=True))
    far_socks = flat(far_feet, c.shade(dog.socks)) if dog.socks else ""
    near_socks = flat(near_feet, dog.socks) if dog.socks else ""
    trunk = dog.build.trunk.turned(stance.lean).moved(0, stance.y)
    marks = stance.on_trunk(dog.trunk_marks) + near_socks + _haunch(stance)
    return part(far, c.shade(colour), far_socks, depth=0) + part(trunk + near, colour, marks, depth=3.5)


def _holding(dog, stance):
    paw = trim(ellipse(2, 0, 5, 4.4), dog.socks or dog.trunk_colour or dog.coat)
    return at(*stance.grip, dog.held, paw, turn=-8) if dog.held else ""


def _wings(dog, flap):
    x, y = dog.build.back
    if dog.build.all_head:
        wing = at(29, -34, dog.wing, turn=flap / 2 - 14, scale=1.1)
        return wing + at(0, 0, wing, flip=True)
    far = at(x - 2, y, dog.wing, turn=flap / 2 - 26, scale=0.85)
    return far + at(x - 3, y + 7, dog.wing, turn=flap, scale=0.9)


def figure(dog, pose, mood=None):
    """The whole dog, standing on the origin."""
    build, stance = dog.build, _Stance(dog, pose)
    neck_x, neck_y = stance.place(*build.neck)
    neck_y += 0 if build.all_head else pose.slump
    head = at(neck_x, neck_y, portrait(dog, mood or pose.mood, pose.flap), scale=build.head_scale, turn=stance.nod)
    rear = stance.on_trunk(dog.behind, at(*build.rump, dog.tail, turn=pose.wag))
    clothes, wings = stance.on_trunk(dog.clothes), stance.on_trunk(_wings(dog, pose.flap))
    front = wings + head + clothes if build.all_head else clothes + wings + head
    return rear + _body(dog, stance) + front + _holding(dog, stance)
