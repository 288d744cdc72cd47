"""The three popups about one unique dog: locked, making friends, and adopted."""

from art import unique_dogs
from art.kit import palette as c
from art.kit import widgets

from layouts import ui
from layouts.play.rows import ROW
from layouts.unique import rows

WIDTH = 624
TALL = 930  # enough to cover the title of the list below
STAGE = (568, 216)
PORTRAIT_X = -170
WORDS_X = 100
GAUGE = (390, 44)


def _header(y, colour, name_key):
    stage = unique_dogs.stage(STAGE, colour, STAGE[0] / 2 + PORTRAIT_X)
    return [
        ui.sprite(stage, at=(0, y)),
        ui.sprite("icon/ui_icon_unique_locked", name="name_dog_icon", at=(PORTRAIT_X, y), scale=1.2),
        ui.sprite(widgets.badge(140, 40, "dark"), at=(198, y + 72)),
        ui.sprite(name="name_have_gamemoney_icon", at=(134, y + 73), scale=0.84),
        ui.text(name="name_have_gamemoney_text", at=(254, y + 73), size=23, colour=c.WHITE, align="right", width=94),
        ui.caption(name_key, name="name_dog_name", at=(WORDS_X, y + 10), size=38, width=330),
        ui.pill((336, 50), colour="white", at=(WORDS_X, y - 56)),
        ui.sprite(name="name_reward_icon", at=(WORDS_X - 140, y - 56), scale=0.7),
        ui.text(name="name_reward_text", at=(WORDS_X - 114, y - 56), size=22, align="left", width=270),
    ]


def _popup(keycode, height, title, name_key, light, children):
    """`light` is the colour of the header's stage, which ends 310 below the frame's top."""
    return ui.popup(keycode, [
        ui.frame((WIDTH, height), title, [], colour="purple"),
        _header(height / 2 - 202, light, name_key),
        children,
    ])


def _heading(key, y):
    return ui.text(key, at=(-272, y), size=22, colour=c.BROWN, align="left", width=400)


PREVIEW = _popup("scene_gaevolution_previous", 700, "Unique_PreviewTitle", "Unique_MysteryDog", c.NIGHT, [
    ui.well((564, 170), at=(0, -64)),
    ui.icon("lock", 84, at=(-218, -64)),
    ui.text("Unique_HowToMeet", at=(46, -12), size=22, colour=c.BROWN, width=420),
    ui.text(name="name_appear_explan", at=(46, -80), size=30, width=420, lines=2),
    ui.text(name="name_condition", at=(0, -186), size=27, colour=c.shade(c.BERRY), width=520),
    ui.button("name_button_ok", "Close", at=(0, -272), command=ui.CLOSE, sound="fx02"),
])


def _trust_gauge(x, y):
    place = {"at": (x, y)}
    left_end = {"at": (x + 4 - GAUGE[0] / 2, y)}
    fill = (GAUGE[0] - 8, GAUGE[1] - 8)
    return [
        ui.sprite(widgets.bar_frame(*GAUGE), name="name_doing_gauge_bg", **place),
        ui.bar(widgets.bar_fill(*fill, "pink"), name="name_doing_gauge_active", **left_end),
        ui.bar(widgets.bar_fill(*fill, "yellow"), name="name_doing_gauge_full", hidden=True, **left_end),
        ui.caption(name="name_doing_gauge_value", size=27, outline_width=2, width=GAUGE[0] - 16, **place),
    ]


ADOPTION = _popup("scene_gaevolution_doing", TALL, "Unique_AdoptionTitle", "Unique_ShyStranger", c.PINK, [
    _heading("Unique_Trust", 106),
    _trust_gauge(-82, 58),
    ui.picture_button("name_button_adopt", "common/ui_common_button_gray_square", at=(204, 74), children=[
        ui.caption("Unique_Adopt", at=(0, 3), size=30, width=126),
    ]),
    ui.scroll_list("name_scrollview", (584, 3 * ROW[1]), rows.condition_row(), at=(0, -182), ScrollSetBounceable=0),
    ui.text("Unique_TinsHint", at=(0, -406), size=21, colour=c.BROWN, width=480),
])

ADOPTED = _popup("scene_gaevolution_complete", TALL, "Unique_AdoptedTitle", "", c.TEAL, [
    _heading("Unique_Talents", 133),
    rows.skill_panel("name_group_1", at=(0, 52)),
    rows.skill_panel("name_group_2", at=(0, -76)),
    _heading("Unique_Training", -160),
    rows.training_panel("name_group_upgrade", at=(0, -241)),
    ui.button("name_menu_cancel", "Close", size=(200, 84), colour="blue", at=(-176, -378),
              command=ui.CLOSE, sound="fx02"),
    ui.picture_button("name_menu_done", widgets.button(330, 84), at=(112, -378)),
    ui.caption(name="name_button_right_text", at=(112, -375), size=30, width=296),
])
