"""The eight places where the dogs live.

The dogs' feet tread between y 440 and 900, so tall things stand above or below that and the middle stays calm.
"""

from art.backgrounds import indoors, seasons, summer
from art.backgrounds.stage import HEIGHT, WIDTH
from art.kit.paint import Picture

PLACES = (
    summer.back_yard, summer.park, summer.beach, seasons.autumn_wood, seasons.snowy_village, indoors.living_room,
    seasons.blossom_garden, seasons.evening_camp,
)


def build(assets):
    for number, draw in enumerate(PLACES, 1):
        assets.picture(f"common/ui_common_bg_{number:02}", Picture(WIDTH, HEIGHT, "".join(draw())).svg())
