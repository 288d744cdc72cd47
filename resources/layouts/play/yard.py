"""The yard, from the back to the front. Most of it is placed in screen points, from the lower left corner."""

from art.kit import widgets

from layouts import ui
from layouts.play.bottom_bar import bottom_bar
from layouts.play.sheets import sheets
from layouts.play.top_bar import header, top_menu

# Dogs keep 10 from its left and bottom and 90 from its right and top: that leaves x 10 to 590 and y 280 to 735.
FIELD = (680, 555)
FIELD_MIDDLE_Y = 548
BANNER_DROP = 340
DISCO = "#5a2fc0"


def _ground():
    pickups = [
        ui.picture_button("name_crater", "", touch=(130, 100), hidden=True),
        ui.sprite(name="name_click_money", touch=(100, 100), scale=1.3, hidden=True),
    ]
    return [
        ui.sprite(name="name_background"),
        ui.box(ui.SCREEN, DISCO, name="name_howling_layer", opacity=140, hidden=True),
        ui.node("name_field", size=FIELD, screen="left_bottom", at=(FIELD[0] / 2, FIELD_MIDDLE_Y)),
        ui.node("name_dog_parent", pickups),
    ]


def _effects():
    middle = (ui.SCREEN[0] / 2, ui.SCREEN[1] / 2)
    return ui.node("name_effect_parent", screen="left_bottom", children=[
        ui.skeleton("ui_howling", "animation", name="name_howling_spine2", at=middle, hidden=True),
        ui.skeleton("ui_howling_intro", name="name_howling_spine", at=middle, hidden=True),
    ])


def _quest_banner():
    size = (480, 62)
    return ui.node("name_quest_done_group", screen="left_bottom", at=(320, 1047 + BANNER_DROP), hidden=True, children=[
        ui.picture_button("name_button", widgets.button(*size, "green"), touch=size, children=[
            ui.icon("trophy", 46, at=(-196, 3)),
            ui.caption("Play_QuestDone", at=(26, 4), size=24, width=370),
        ]),
    ])


def _update_panel():
    return ui.node("name_update_parent", screen="bottom", at=(0, 320), hidden=True, children=[
        ui.panel((416, 104), [
            ui.text("Play_UpdateText", at=(-182, 3), size=20, align="left", width=236, lines=2),
            ui.button("name_update_button", "Play_Update", at=(122, 2), size=(128, 60), colour="green"),
        ]),
    ])


YARD = ui.scene("scene_base", [
    _ground(),
    top_menu(),
    _effects(),
    header(),
    bottom_bar(),
    _update_panel(),
    _quest_banner(),
    sheets(),
    ui.sprite("title/logo", name="name_screenshot_stamp", screen="right_bottom", at=(-135, 90), scale=0.4, hidden=True),
])
