"""The rows of the popups about one dog: the ways to earn its trust, and its skills."""

from art.kit import palette as c
from art.kit import widgets

from layouts import ui
from layouts.play.rows import BUTTON, BUTTON_AT, ROW, TEXT_X, level_plate, row_icon, text_line

VERB_Y = 22
PRICE_Y = -13
MARK_X = -44


def _verb(key, at, **options):
    return ui.caption(key, at=at, size=22, width=BUTTON[0] - 24, **options)


def _level():
    return ui.node("name_level_plate", level_plate("name_level_text"))


def _button(face=()):
    return ui.pressable("name_button", BUTTON, at=BUTTON_AT, children=[
        face,
        ui.sprite(name="name_button_bone", at=(MARK_X, PRICE_Y), scale=0.64),
        ui.caption(name="name_price", at=(20, PRICE_Y), size=25, width=84),
    ])


def _offer(verb_key, button, extra=()):
    """What a row with a button has. The verb comes last, to lie over the button."""
    return [
        row_icon(),
        text_line("name_name", 34, 26),
        button,
        ui.node("name_bone_parent", [
            text_line("name_text_2", 2, 18, colour=c.BROWN),
            text_line("name_text_1", -30, 23, ui.rich_text),
            _verb(verb_key, (BUTTON_AT[0], BUTTON_AT[1] + VERB_Y), name="name_title_2"),
            extra,
        ]),
    ]


def condition_row():
    backs = [("name_bg_bone", "white"), ("name_bg_ad", c.SKY), ("name_bg_disable", "grey")]
    face = [
        ui.sprite(widgets.button(*BUTTON, "green")),
        ui.sprite(widgets.button(*BUTTON, "grey"), name="name_button_off", hidden=True),
        ui.node("name_button_ad", [ui.icon("video", 36, at=(MARK_X, PRICE_Y)), _verb("Unique_Free", (0, VERB_Y))]),
    ]
    return ui.row("name_group", ROW, [
        [ui.row_back(ROW, colour, socket=True, name=name) for name, colour in backs],
        _offer("Unique_Give", _button(face)),
        ui.node("name_ad_parent", hidden=True, children=[
            ui.icon("clock", 30, at=(TEXT_X + 14, -30)),
            ui.text(name="name_cooltime_text", at=(TEXT_X + 34, -30), size=21, colour=c.shade(c.RED),
                    align="left", width=236),
        ]),
    ])


def skill_panel(name, **options):
    return ui.node(name, **options, children=[
        ui.sprite(name="name_bg_bone"),
        row_icon(),
        text_line("name_name", 24, 27, width=420),
        ui.node("name_bone_parent", [text_line("name_text_1", -18, 23, ui.rich_text, width=420), _level()]),
    ])


def training_panel(name, **options):
    """Its backgrounds have the button's face painted on."""
    return ui.node(name, **options, children=[
        ui.sprite(name="name_bg_bone"),
        ui.sprite("popup/ui_popup_list_gray", name="name_bg_disable", hidden=True),
        _offer("Upgrade", _button(), _level()),
    ])
