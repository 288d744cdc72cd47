"""The quest popup, and the thanks that follow a finished quest."""

from art import vignettes
from art.dogs import dog
from art.kit import palette as c
from art.kit import scenery, widgets
from art.kit.paint import at, lettering

from layouts import ui

SIZE = (596, 810)
SCENE = (530, 240)
ROW = (538, 134)
FOOT_ROW_AT = (0, -203)
GAUGE = (270, 38)


def _speaker(children=(), **options):
    """The dog that asks or thanks, and its speech bubble."""
    speech = ui.text(name="name_dog_chat_text", at=(10, 2), size=24, width=262, lines=4)
    return ui.sprite(vignettes.framed(SCENE, vignettes.yard(SCENE, 140)), **options, children=[
        ui.sprite(name="name_dog_image", at=(-165, -26), scale=1.3, flip_x=True),
        ui.sprite(widgets.bubble(330, 176, tail="left", tail_at=0.62), at=(84, 6), children=[speech]),
        children,
    ])


def _stage_mark(name, kind, children=()):
    """What shows beside the dog's head at one stage of the quest, and what else belongs to that stage."""
    return ui.node(name, [ui.icon(kind, 52, at=(-218, 206), rotate=-12, idle="pulse"), children], hidden=True)


def _note(kind, key, children=(), *, lift=0, **options):
    """A line with an icon, in the row above the buttons."""
    return ui.well((ROW[0] - 8, ROW[1] - 16), at=FOOT_ROW_AT, **options, children=[
        ui.icon(kind, 76, at=(-200, 0)),
        ui.text(key, at=(-140, lift), size=24, align="left", width=380, lines=1 if lift else 2),
        children,
    ])


def _row_icon():
    return ui.sprite(name="name_icon", at=(-201, 2), scale=0.85)


def _goal():
    full = ui.gauge_fill("name_gauge_full", GAUGE, "yellow", hidden=True)
    return ui.node("name_quest_group", at=(0, -68), children=[
        ui.row_back(ROW, socket=True),
        _row_icon(),
        ui.text("Quest_OfferText", name="name_text", at=(0, 2), size=24, width=260, lines=2),
        ui.gauge("name_gauge", GAUGE, label="name_gauge_text", name="name_gauge_parent", at=(2, 2), children=[full]),
        ui.sprite(name="name_reward_icon", at=(202, 22)),
        ui.text(name="name_reward_value", at=(202, -26), size=28, width=100),
    ])


def _video_offer():
    button = (130, 80)
    return ui.node("name_ad_group", at=FOOT_ROW_AT, hidden=True, children=[
        ui.row_back(ROW, "orange", socket=True, name="name_bg_ad"),
        ui.row_back(ROW, "grey", socket=True, name="name_bg_disable"),
        _row_icon(),
        ui.text(name="name_name", at=(-134, 36), size=26, align="left", width=240),
        ui.node("name_bone_parent", at=(-134, 0), children=[
            ui.text(name="name_level_text", hidden=True),
            ui.rich_text(name="name_text_1", at=(0, 2), size=26, align="left", width=240),
            ui.text(name="name_text_2", at=(0, -30), size=20, colour=c.BROWN, align="left", width=240),
        ]),
        ui.pressable("name_button", button, at=(184, 2), children=[
            ui.sprite(widgets.button(*button, "green"), name="name_button_ad",
                      children=[ui.icon("video", 54, at=(0, 4))]),
            ui.sprite(widgets.button(*button, "grey"), name="name_button_used",
                      children=[ui.icon("check", 48, at=(0, 4))]),
        ]),
    ])


def _quest_view():
    return ui.node("name_quest_parent", [
        ui.text(name="name_name", at=(0, 290), size=32, colour=c.BERRY, width=500),
        _speaker(at=(0, 132)),
        _goal(),
        _video_offer(),
        _stage_mark("name_chatdog_1", "quest", _note("clock", "Quest_OfferNote")),
        _stage_mark("name_chatdog_2", "chat"),
        _stage_mark("name_chatdog_3", "heart", _note("trophy", "Quest_CompleteNote")),
    ])


def _nap():
    size = (530, 300)
    snores = "".join(lettering(x, y, "z", points) for x, y, points in ((178, 130, 30), (150, 98, 40), (114, 60, 52)))
    return vignettes.framed(
        size, vignettes.yard(size, 160, (c.LILAC, c.PEACH)), at(440, 200, scenery.kennel(), scale=1.3),
        at(250, 266, dog(2, "lie", "asleep"), scale=1.8), snores,
    )


def _waiting_view():
    next_video = [
        ui.text("Quest_NextVideo", at=(-140, -20), size=21, colour=c.BROWN, align="left", width=220),
        ui.text(name="name_ad_cooltime", at=(50, -20), size=23, align="left", width=110),
    ]
    return ui.node("name_ready_parent", hidden=True, children=[
        ui.sprite(_nap(), at=(0, 158)),
        ui.text("Quest_WaitText", at=(0, -26), size=26, width=510),
        ui.pill((220, 56), at=(0, -90), children=[
            ui.icon("clock", 64, at=(-96, 2)),
            ui.text(name="name_quest_cooltime", at=(14, 0), size=32, colour=c.WHITE, width=150),
        ]),
        _note("video", "Quest_ResetByVideo", name="name_reset_ad"),
        _note("poop", "Quest_ResetByPoop", next_video, lift=18, name="name_reset_shit", hidden=True),
    ])


QUEST = ui.popup("scene_quest_popup", [
    ui.frame(SIZE, "Quest_PopupTitle", colour="green", children=[
        _quest_view(),
        _waiting_view(),
        ui.node(at=(0, -328), children=[
            ui.button("name_button_left", at=(-126, 0), colour="blue"),
            ui.button("name_button_right", at=(126, 0)),
        ]),
    ]),
])

RESULT = ui.popup("scene_quest_result_popup", [
    ui.frame((596, 640), "Quest_ResultTitle", colour="green", children=[
        _speaker([ui.icon("heart", 52, at=(-218, 74), rotate=-12, idle="pulse")], at=(0, 106)),
        ui.well((280, 130), at=(0, -102), children=[
            ui.sprite(widgets.rays(120, "white"), at=(-52, 0), idle="pulse"),
            ui.sprite(name="name_reward_icon", at=(-52, 0), scale=1.4),
            ui.text(name="name_reward_value", at=(62, 0), size=54, width=120),
        ]),
        ui.button("name_button_ok", "Thanks", at=(0, -238), command=ui.CLOSE),
    ]),
])
