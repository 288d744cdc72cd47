"""The pictures that many screens share."""

from art.kit import palette as c
from art.kit import props, things, widgets
from art.kit.icons import icon
from art.kit.paint import Picture, at, centred, clipped, flat, greyed, lettering, matte, stroke
from art.kit.shapes import box, circle, star

# The icons that layouts name as files. The others are drawn into the layouts' own pictures.
NAMED_ICONS = ("coin", "heart", "puppy", "video")


def _window_icon():
    tile = box(-45, -45, 90, 90, 22)
    scene = flat(circle(0, 0, 39), c.YELLOW) + flat(circle(0, 108, 84), c.GREEN)
    return centred(256, 256, matte(tile, c.ORANGE, scene, depth=0, line=2.5),
                   clipped(tile, at(0, 2, props.puppy(), scale=0.84, turn=-6)), scale=2.56)


def _nothing_equipped():
    return centred(100, 100, stroke(circle(0, 0, 43), c.GREY, 4, dash=(9, 9)), flat(props.PAW.scaled(0.62), c.GREY))


def _critical_mark():
    return centred(100, 100, matte(star(0, 0, 48, 31, 9, 3), c.GOLD), lettering(0, 0, "!!", 46, c.RED))


def build(assets):
    pictures = {f"common/icon_{name}": icon(name) for name in NAMED_ICONS} | {
        # Clear, because a picture that cannot be found is replaced by this one in front of the player.
        "dummy": Picture(2, 2, ""),
        "common/ui_common_button_orange_square": widgets.button(150, 84, "orange"),
        "common/ui_common_button_gray_square": widgets.button(150, 84, "grey"),
        "common/ui_common_icon_menu_store_off": centred(80, 80, greyed(things.shop()), scale=0.8),
        "ui/weapon_skill_noweapon": _nothing_equipped(),
        "ui/ui_costume_critical": _critical_mark(),
    }
    for name, picture in pictures.items():
        assets.picture(name, picture.svg())
    assets.png("host/window_icon.png", _window_icon().svg())
