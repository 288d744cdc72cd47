"""Small framed scenes for the popups: a strip of the yard with something going on in it."""

from art.kit import palette as c
from art.kit import scenery
from art.kit.paint import Picture, at, clipped, flat, gradient, stroke
from art.kit.shapes import box, ridge


def framed(size, *drawings):
    """A picture with round, outlined corners."""
    border = box(3, 3, size[0] - 6, size[1] - 6, 22)
    return Picture(*size, clipped(border, *drawings) + stroke(border, c.INK, 4))


def yard(size, horizon, sky=(c.SKY, c.ICE)):
    """A lawn under a fence, whose foot is `horizon` below the top."""
    width, height = size
    lawn = ridge([(-10, horizon - 10), (width / 2, horizon - 18), (width + 10, horizon - 8)], height)
    meadow = (16, horizon + 24, width - 16, height - 8)
    return (
        gradient(box(0, 0, width, horizon), *sky)
        + at(width * 0.16, horizon * 0.26, scenery.cloud(), scale=0.7)
        + at(width * 0.8, horizon * 0.2, scenery.cloud(), scale=0.5)
        + scenery.far_trees(3, horizon - 40, "#a9d99b", width)
        + flat(box(0, horizon - 40, width, 40), "#a9d99b")
        + gradient(lawn, "#cdeb98", "#a9d977")
        + at(-8, horizon, scenery.fence(round(width / 0.7) + 30), scale=0.7)
        + scenery.scatter(horizon, meadow, 64, scenery.tuft("#9bcf6c"), scenery.daisy(), scenery.tuft("#9bcf6c"))
    )
