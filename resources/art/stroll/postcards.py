"""Framed views of the stages: for choosing one, for the costume room and for the guide."""

from art.dogs import dog
from art.kit import scenery
from art.kit.paint import Picture, at, clipped, flat, gradient, stroke
from art.kit.shapes import box

BANNER_SIZE = (552, 380)


def framed(size, *drawings):
    """The drawings, cut to a rounded picture with an outline."""
    frame = box(2, 2, size[0] - 4, size[1] - 4, 20)
    return Picture(*size, clipped(frame, *drawings) + stroke(frame))


def lawn(stage, size, top=0):
    """The stage's bare ground, from `top` down."""
    width, height = size
    litter = scenery.scatter(1, (10, top + 24, width - 10, height), 74, *stage.litter)
    return flat(box(0, top, width, height), stage.ground) + litter


def view(stage, size, horizon, scale):
    """The stage's landmark between two lesser sights, which stand just below the horizon."""
    width = size[0]
    landmark, _, left, _, right, *_ = stage.sights
    clouds = at(width * 0.2, 52, scenery.cloud(), scale=0.55) + at(width * 0.82, 44, scenery.cloud(), scale=0.45)
    return (
        gradient(box(0, 0, width, horizon), *stage.sky) + clouds
        + scenery.hills([horizon - rise for rise in (30, 42, 28, 40, 32)], stage.hills, width, size[1])
        + lawn(stage, size, horizon)
        + at(width * 0.14, horizon + 34, left(), scale=scale * 0.72)
        + at(width * 0.86, horizon + 34, right(), scale=scale * 0.72)
        + at(width / 2, horizon + 44, landmark(), scale=scale)
    )


def card(stage, size):
    walker = at(size[0] * 0.3, size[1] - 12, dog(stage.models[1], "run", "happy", stage.costume), scale=0.72, flip=True)
    return framed(size, view(stage, size, size[1] * 0.58, 0.6), walker)


def banner(stage):
    poses = ((140, "sit", True), (276, "wave", False), (412, "rest", False))
    models = [at(x, 350, dog(level, pose, "happy", stage.costume), scale=1.15, flip=flip)
              for level, (x, pose, flip) in zip(stage.models, poses)]
    return framed(BANNER_SIZE, view(stage, BANNER_SIZE, 180, 0.68), *models)
