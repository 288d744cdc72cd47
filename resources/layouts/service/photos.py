"""The photo, the daily board on which it is shared, and the reward for a share."""

from art import service
from art.kit import palette, widgets
from layouts import ui

POOP = "gamemoney/gamemoney04"
CARD = (168, 270)
GAUGE = (420, 36)
EXTRA_BUTTON = (300, 84)

PHOTO = ui.popup("scene_photo_popup", [
    ui.frame((570, 960), "Photo_Title", close="name_cancel_button", children=[
        ui.node(at=(0, 30), rotate=-2, children=[
            ui.sprite(service.photo_paper(), at=(0, -14)),
            ui.node("name_screenshot"),
            ui.sprite(service.photo_rim()),
            ui.sprite(service.photo_tape(), at=(0, 326)),
        ]),
        ui.button("name_save_button", "Photo_Save", colour="blue", at=(-124, -400)),
        ui.button("name_share_button", "Photo_Share", at=(124, -400)),
    ]),
])


def _channel(side, x, icon, key, colour):
    """The whole card is the button."""
    ready = [ui.sprite(POOP, at=(-24, 0), scale=0.85), ui.text("+5", at=(28, 0), size=28)]
    received = [ui.icon("check", 38, at=(-31, 0)), ui.text("Photo_Received", at=(23, 0), size=22, width=64)]
    return ui.picture_button(f"name_button_{side}", widgets.row(*CARD, "white"), touch=CARD, at=(x, 130), children=[
        ui.icon(icon, 84, at=(0, 78)),
        ui.text(key, at=(0, 16), size=23, width=CARD[0] - 20),
        ui.node(f"name_{side}_ready", ready, at=(0, -28)),
        ui.node(f"name_{side}_received", received, at=(0, -28), hidden=True),
        ui.sprite(widgets.button(140, 60, colour), at=(0, -90), children=[
            ui.caption("Photo_Share", at=(0, 3), size=24, width=116),
        ]),
    ])


def _gauge_dog(number):
    """Each stands over the third of the gauge that wakes it."""
    place = (GAUGE[0] * (number - 2) // 3, 76)
    return [
        ui.sprite(service.gauge_dog(number, awake=False), name=f"name_gauge_dog_off_{number}", at=place),
        ui.sprite(service.gauge_dog(number, awake=True), name=f"name_gauge_dog_on_{number}", at=place, hidden=True),
    ]


def _extra_face():
    return [
        ui.caption("Photo_Bonus", at=(-58, 3), size=28, width=130),
        ui.sprite(POOP, at=(40, 4), scale=0.9),
        ui.caption("+10", at=(96, 3), size=28),
    ]


def _extra_reward():
    full = ui.gauge_fill("name_gauge_full", GAUGE, "yellow", hidden=True)
    return ui.well((526, 350), at=(0, -196), children=[
        ui.text("Photo_BonusText", at=(0, 140), size=24, width=480),
        ui.gauge("name_gauge_active", GAUGE, at=(0, -22),
                 children=[full, [_gauge_dog(number) for number in (1, 2, 3)]]),
        ui.node(at=(0, -108), children=[
            ui.sprite(widgets.button(*EXTRA_BUTTON, "grey"), name="name_button_extra_disabled", children=_extra_face()),
            ui.picture_button("name_button_extra", widgets.button(*EXTRA_BUTTON, "green"), touch=EXTRA_BUTTON,
                              hidden=True, children=_extra_face()),
            ui.icon("check", 64, name="name_extra_received", at=(156, 32), hidden=True),
        ]),
    ])


BOARD = ui.popup("scene_maskdogking_popup", [
    ui.frame((590, 810), "Photo_BoardTitle", colour="pink", children=[
        ui.text("Photo_BoardText", at=(0, 298), size=24, width=520),
        _channel("left", -179, "chat", "Photo_Friends", "blue"),
        _channel("center", 0, "megaphone", "Photo_Everyone", "teal"),
        _channel("right", 179, "camera", "Photo_Gallery", "pink"),
        _extra_reward(),
    ]),
])

REWARD = ui.popup("scene_photo_reward_result", [
    ui.frame((500, 540), "Photo_RewardTitle", colour="green", children=[
        ui.sprite(widgets.rays(280), at=(0, 62), idle="shine"),
        ui.icon("poop", 140, at=(0, 66), enter="pop_in", delay=0.1),
        ui.pill((104, 56), at=(0, -42), children=[
            ui.text(name="name_reward_text", at=(0, 1), size=36, colour=palette.WHITE, width=76),
        ]),
        ui.text("Photo_RewardText", at=(0, -104), size=24, width=430),
        ui.button("name_button_confirm", "Thanks", at=(0, -186), command=ui.CLOSE),
    ]),
])
