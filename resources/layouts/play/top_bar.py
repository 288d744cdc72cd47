"""What lies over the yard's sky: the counters, the ticker and the two side menus."""

from art.kit import palette as c
from art.kit import icons, widgets
from art.kit.paint import Picture, at, flat, matte
from art.kit.shapes import circle, path

from layouts import ui
from layouts.play.bottom_bar import plank
from layouts.play.rows import PLATE
from layouts.play.skills import skills

COUNTER_Y = 1107
TICKER_Y = 1060
HEADER_BOTTOM = 1041
ROW_Y = 992
SECOND_ROW_Y = 908
LEFT_X = (46, 126, 206)
RIGHT_X = (434, 514, 594)
BUTTON = (78, 82)
CORNER = (29, 31)
FOLD_POINTS = 40
FOLD_Y = 1010


def counter(name, picture, width, **options):
    """A dark plate of that width with an amount on it, and a picture over its left end."""
    return ui.sprite(widgets.badge(width, 44, PLATE), **options, children=[
        ui.sprite(picture, at=(8 - width / 2, 1), scale=0.88),
        ui.text(name=name, at=(width / 2 - 14, 1), size=24, colour=c.WHITE, align="right", width=width - 46),
    ])


def counters(last_picture):
    """The yard's dogs, the bones, the poop, and a fourth that the yard and the hotel each fill in their own way."""
    return [
        counter("name_dog_money1", icons.icon("puppy", 58), 112, at=(78, COUNTER_Y)),
        counter("name_dog_money2", "gamemoney/gamemoney03", 204, at=(256, COUNTER_Y)),
        counter("name_dog_money3", "gamemoney/gamemoney04", 118, at=(437, COUNTER_Y)),
        counter("name_dog_money4", last_picture, 118, at=(574, COUNTER_Y)),
    ]


def header():
    """The counters over the ticker. Code sets the notices' size and start; a scale and an offset fit them in."""
    return ui.node("name_notice_parent", screen="left_bottom", children=ui.node("name_bigpicture_parent_1", [
        ui.box((640, 34), c.BROWN, at=(320, TICKER_Y)),
        ui.box((640, 3), c.INK, at=(320, HEADER_BOTTOM + 1)),
        ui.node("name_notice_bg", at=(365, TICKER_Y + 1), scale=0.8),
        ui.sprite(plank(60), at=(320, 1106), flip_y=True),
        counters("gamemoney/gamemoney07"),
    ]))


def _menu_button(name, icon, key, x, y=ROW_Y, children=(), **options):
    face = widgets.icon_button(*BUTTON, icon, caption=19)
    label = ui.text(key, at=(0, -21), size=15, width=BUTTON[0] - 10)
    return ui.picture_button(name, face, touch=BUTTON, at=(x, y), children=[label, children], **options)


def _fold_button(name, icon, x, **options):
    face = widgets.round_button(FOLD_POINTS, icon, "wood")
    return ui.picture_button(name, face, touch=(48, 60), at=(x, FOLD_Y), **options)


def _eye_button(name, **options):
    eye = matte(path("M-19 0 Q0 -23 19 0 Q0 23 -19 0Z"), c.WHITE, depth=0, line=2)
    eye += flat(circle(0, 0, 7.5), c.INK) + flat(circle(-2.5, -2.5, 2.5), c.WHITE)
    face = Picture(48, 48, widgets.round_button(48, colour="wood").drawing + at(24, 22, eye, scale=0.8))
    return ui.picture_button(name, face, touch=(52, 60), **options)


def _quest_marks():
    return [
        ui.gauge("name_quest_gauge_active", (70, 16), name="name_quest_gauge_bg", at=(0, -40), hidden=True),
        ui.skeleton("ui_quest_marker", "animation", name="name_quest_spine", at=(26, 12), scale=0.45, hidden=True),
        ui.red_dot("name_quest_reddot", at=CORNER),
    ]


def _left_menu():
    post_mark = ui.red_dot("name_post_reddot", at=CORNER)
    return ui.node("name_left_menu_parent", [
        _menu_button("name_topmenu_maskdogking_icon", "camera", "Play_Photo", LEFT_X[2]),
        _menu_button("name_topmenu_post_icon", "post", "Play_Post", LEFT_X[1], children=post_mark),
        _menu_button("name_topmenu_quest_icon", "quest", "Play_Quest", LEFT_X[0], children=_quest_marks()),
        _fold_button("name_left_menu_close_button", "previous", 270),
        skills(),
    ])


def _right_menu():
    story_mark = ui.red_dot("name_episode_reddot", at=CORNER)
    comics = ui.push("scene_cartoon_popup")
    return ui.node("name_right_menu_parent", [
        _menu_button("name_right_menu_icon_5", "puppy", "Play_Album", RIGHT_X[2]),
        _menu_button("name_right_menu_icon_4", "star", "Play_Stars", RIGHT_X[1]),
        _menu_button("name_right_menu_icon_3", "book", "Play_Stories", RIGHT_X[0], children=story_mark),
        _menu_button("name_cartoon_button", "pencil", "Play_Comics", RIGHT_X[2], SECOND_ROW_Y, command=comics),
        _menu_button("name_right_menu_icon_6", "gear", "Play_Options", RIGHT_X[1], SECOND_ROW_Y),
        _eye_button("name_right_menu_icon_1", at=(320, FOLD_Y)),
        _fold_button("name_right_menu_close_button", "forward", 370),
    ])


def _closed_shop():
    """Nothing is sold for real money, so none of this is shown."""
    texts = [
        ui.caption("Play_Package", name="name_package_text1", at=(0, -30), size=15, width=BUTTON[0]),
        ui.caption("Play_PackageOffer", name="name_package_text2", at=(0, 34), size=15, width=BUTTON[0]),
    ]
    return [
        ui.sprite(name="name_topmenu_shop_icon", at=(RIGHT_X[2], 826), hidden=True),
        ui.icon_button("name_package_button", "gift", size=BUTTON, at=(RIGHT_X[1], 826), hidden=True, children=texts),
    ]


def top_menu():
    return ui.node("name_top_menu_parent", screen="left_bottom", children=[
        _left_menu(),
        _right_menu(),
        _closed_shop(),
        _fold_button("name_left_menu_open_button", "forward", 28, hidden=True),
        _fold_button("name_right_menu_open_button", "previous", 612, hidden=True),
        _eye_button("name_all_button_show", at=(320, FOLD_Y), hidden=True),
    ])
