"""Puts dogs into a place."""

from dataclasses import replace

from art.dogs import LEVELS, dog
from art.kit.paint import at

FEET_Y = -32


def actor(who, x, pose="rest", mood=None, *, y=FEET_Y, scale=1.45, right=False, turn=0):
    """A dog that faces left unless told otherwise. One that is given its own `y` is in the air, without a shadow."""
    return at(x, y, dog(who, pose, mood, shadow=y == FEET_Y), scale=scale, flip=right, turn=turn)


def prop(drawing, x, y=FEET_Y, scale=1.35, turn=0):
    return at(x, y, drawing, scale=scale, turn=turn)


def dressed(level, **clothes):
    return replace(LEVELS[level], **clothes)
