"""The dig. Only its result can be closed, so that nobody digs again for a better find."""

from art import vignettes
from art.dogs import dog
from art.kit import palette as c
from art.kit import widgets
from art.kit.paint import at

from layouts import ui

SIZE = (596, 690)
LAWN = (530, 450)
FIND = (530, 330)
SPOTS = ((-165, -60), (0, -150), (165, -60))
BUTTONS_Y = -264


def _choice():
    lawn = vignettes.framed(LAWN, vignettes.yard(LAWN, 130), at(272, 226, dog(2, "dig", "eager"), scale=1.35))
    spots = [ui.sprite("crater/crater_1", name=f"name_dig_image_{number}", at=place, touch=(150, 110))
             for number, place in enumerate(SPOTS, 1)]
    return ui.node("name_select_parent", [
        ui.sprite(lawn, at=(0, 24), children=spots),
        ui.text("Dig_SelectText", at=(0, BUTTONS_Y + 6), size=28, width=510, lines=2),
    ])


def _find(icon_name, amount_name, key, pose, mood):
    """The money in a shine of light between two dogs, over a line of text."""
    onlookers = at(90, 296, dog(1, pose, mood), scale=1.2, flip=True) + at(440, 296, dog(2, pose, mood), scale=1.2)
    return [
        ui.sprite(vignettes.framed(FIND, vignettes.yard(FIND, 150), onlookers), at=(0, 84), children=[
            ui.sprite("crater/crater_6", at=(0, -96)),
            ui.sprite(widgets.rays(226, "white"), at=(0, 32), idle="pulse"),
            ui.sprite(widgets.pill(120, 120, "cream"), at=(0, 32)),
            ui.sprite(name=icon_name, at=(0, 32), scale=1.5),
        ]),
        ui.text(name=amount_name, at=(0, -122), size=46, colour=c.BERRY, width=480),
        ui.text(key, at=(0, -180), size=25, width=520),
    ]


def _offer():
    return ui.node("name_ad_parent", hidden=True, children=[
        _find("name_money_icon", "name_money_value", "Dig_OfferText", "sit", "starry"),
        ui.button("name_button_left", "Dig_TakeButton", at=(-126, BUTTONS_Y), colour="blue"),
        ui.button("name_button_right", "Dig_VideoButton", at=(126, BUTTONS_Y), children=[
            ui.icon("video", 56, at=(100, 32), rotate=12),
        ]),
    ])


def _result():
    return ui.node("name_result_parent", hidden=True, children=[
        _find("name_reward_icon", "name_reward_text", "Dig_ResultText", "jump", "happy"),
        ui.button("name_button_close", "Thanks", at=(0, BUTTONS_Y), command=ui.CLOSE),
    ])


DIG = ui.popup("scene_dig_popup", [ui.frame(SIZE, "Dig_Title", [_choice(), _offer(), _result()], close=None)])
