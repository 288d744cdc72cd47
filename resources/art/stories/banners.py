"""The five banners that the default settings name."""

from art.kit import palette as c
from art.kit.paint import at, lettering
from art.stories import places
from art.stories.cast import actor

SIZE = (530, 130)
BANNERS = (
    (places.meadow, 1, "More from Tessel"),
    (places.beach, 26, "Sun, sand and sticks"),
    (places.forest, 32, "Tales with tails"),
    (places.snowfield, 11, "Cold nose, warm heart"),
    (places.night, 38, "Fetch a star"),
)


def banner(place, level, slogan):
    scene = at(0, 70, place()) + actor(level, -195, "wave", "happy", y=-12, scale=0.9, right=True)
    return places.framed(SIZE, scene, lettering(65, -66, slogan, 32, c.WHITE))
