"""The popups that end a stroll. Code shows one of the three."""

from art.dogs import dog
from art.kit import palette as c
from art.kit import things, widgets
from art.kit.paint import at, centred, lettering
from art.stroll import pickups, postcards
from art.stroll.stages import STAGES

from layouts import ui
from layouts.play.rows import FOOT_PRINTS
from layouts.shared.coupon_foot import coupon_foot

SIZE = (560, 640)
PICTURE = (490, 230)
PICTURE_AT = (0, 110)
BUTTONS_Y = -246


def _page(name, title, colour, children):
    frame = ui.frame(SIZE, title, children, colour=colour, close="name_close_button")
    return ui.node(name, frame, hidden=True)


def _on_the_lawn(*drawings):
    return ui.sprite(postcards.framed(PICTURE, postcards.lawn(STAGES[0], PICTURE), *drawings), at=PICTURE_AT)


def _add_time():
    return _page("name_ad_parent", "Stroll_AddTimeTitle", "blue", [
        _on_the_lawn(at(130, 200, dog(1, "sit", "starry"), scale=1.6, flip=True),
                     at(290, 116, things.clock(), scale=1.25),
                     lettering(410, 120, "+10", 60, c.YELLOW, line=4)),
        ui.text("Stroll_AddTimeText", at=(0, -100), size=28, width=480, lines=3),
        ui.button("name_button_left", "Stroll_AddTimeDecline", at=(-124, BUTTONS_Y), colour="blue"),
        ui.button("name_button_right", "AdAcceptButtonText", at=(124, BUTTONS_Y)),
    ])


def _tally(y, picture, key, name):
    return ui.well((490, 76), at=(0, y), colour="white", children=[
        ui.sprite(picture, at=(-200, 0)),
        ui.text(key, at=(-158, 0), size=27, align="left", width=160),
        ui.text(name=name, at=(222, 0), size=34, colour=c.BERRY, align="right", width=210),
    ])


def _result():
    pack = ((2, "wave", 100, True), (1, "jump", 245, False), (5, "sit", 390, False))
    return _page("name_result_parent", "Stroll_ResultTitle", "green", [
        _on_the_lawn(*(at(x, 192, dog(level, pose, "happy"), scale=1.25, flip=flip) for level, pose, x, flip in pack)),
        _tally(-58, FOOT_PRINTS, "Name_gamemoney06", "name_foot_value"),
        _tally(-144, centred(64, 64, pickups.CHEST, scale=0.6), "Stroll_Boxes", "name_box_value"),
        ui.button("name_button", "Stroll_Collect", at=(0, BUTTONS_Y)),
        coupon_foot(at=(210, BUTTONS_Y)),
    ])


def _reward():
    money = ui.node("name_reward_money", hidden=True, children=[
        ui.sprite(centred(200, 200, pickups.open_box(), scale=1.8), at=(0, 84)),
        ui.well((440, 92), at=(0, -130), colour="white", children=[
            ui.sprite(name="name_costume_icon", at=(-160, 0), scale=1.2),
            ui.text(name="name_costume_value", at=(20, 0), size=44, colour=c.BERRY, width=280),
        ]),
    ])
    costume = ui.node("name_reward_costume", hidden=True, children=[
        ui.node(at=(0, 80), idle="bob", children=ui.sprite(name="name_costume_icon", scale=1.1)),
        ui.well((440, 104), at=(0, -132), colour="white", children=[
            ui.text(name="name_costume_text1", at=(0, 20), size=34, colour=c.BERRY, width=400),
            ui.text("Stroll_PieceLevel", at=(-76, -22), size=25, align="right", width=110),
            ui.text(name="name_costume_text2", at=(-69, -22), size=25, align="left", width=260),
        ]),
    ])
    return _page("name_reward_parent", "Stroll_RewardTitle", "pink", [
        ui.sprite(widgets.rays(320, "yellow"), at=(0, 80), idle="pulse"),
        money,
        costume,
        ui.button("name_button", "Thanks", at=(0, BUTTONS_Y)),
    ])


RESULT = ui.popup("scene_stroll_result_popup", [_add_time(), _result(), _reward()])
