"""The pictures of the stroll and of the costume rooms that the game asks for by name."""

from art.backgrounds.stage import HEIGHT, WIDTH
from art.kit.paint import Picture
from art.stroll import lanes, pickups, postcards, tiles
from art.stroll.stages import STAGES


def build(assets):
    for number, stage in enumerate(STAGES, 1):
        for variant in range(tiles.VARIANTS):
            assets.picture(f"bg/bg_{number:02}_{variant + 1:02}", tiles.tile(stage, variant).svg())
        assets.picture(f"walk/ui_walk_banner_event_{number:02}", postcards.banner(stage).svg())
        assets.picture(f"walk/ui_walk_icon_costume_{number:02}", pickups.piece_icon(stage).svg())
    for number, draw in enumerate(lanes.LANES, 1):
        picture = Picture(WIDTH, HEIGHT, "".join(draw()))
        assets.picture(f"common/ui_common_bg_walk_{number:02}", picture.svg())
    for name, picture in pickups.pictures():
        assets.picture(name, picture.svg())
