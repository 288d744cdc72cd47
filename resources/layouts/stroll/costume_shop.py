"""The costume shop."""

from art.kit import palette as c
from art.kit import widgets
from art.stroll import boutique

from layouts import ui
from layouts.play.rows import POOP
from layouts.stroll.side_screen import side_screen

BUTTON = (256, 112)
BUTTONS_Y = -306


def _shop():
    looks = {
        "name_bla_dog_left": boutique.keeper("rest", "happy"),
        "name_bla_dog_right": boutique.keeper("wave", "wink"),
        "name_bla_dog_walk_a": boutique.keeper("run", "effort"),
        "name_bla_dog_walk_b": boutique.keeper("step", "effort"),
    }
    keeper = [ui.sprite(look, name=name, at=boutique.KEEPER_AT, hidden=name != "name_bla_dog_right")
              for name, look in looks.items()]
    draw = ui.skeleton("ui_costume_draw", name="name_spine", hidden=True)
    return ui.sprite(boutique.shop(), at=(0, 118), children=[keeper, draw])


def _draw_button(name, x, faces):
    heading = ui.caption("CostumeShop_Draw", at=(0, 26), size=27, width=BUTTON[0] - 30)
    return ui.pressable(name, BUTTON, [faces, heading], at=(x, BUTTONS_Y))


def _price(key="", **options):
    return ui.caption(key, at=(26, -16), size=30, width=110, **options)


def _video_button():
    face = widgets.button(*BUTTON, "blue")
    return _draw_button("name_button_left", -140, [
        ui.sprite(face, name="name_button_on"),
        ui.sprite(face, name="name_button_off", hidden=True),
        ui.icon("video", 48, at=(-52, -16)),
        _price("FreePrice", name="name_text_on"),
        _price("FreePrice_Wait", name="name_text_off", hidden=True),
    ])


def _poop_button():
    return _draw_button("name_button_right", 140, [
        ui.sprite(widgets.button(*BUTTON, "purple")),
        ui.sprite(POOP, at=(-30, -15), scale=0.84),
        _price(name="name_price"),
    ])


SHOP = side_screen("scene_costume_shop", "name_menu_3", "CostumeShop_Title", "teal", [
    _shop(),
    ui.text("CostumeShop_Text", at=(0, -180), size=25, width=540, lines=3),
    _video_button(),
    _poop_button(),
    ui.node("name_cooltime_parent", at=(-140, -388), hidden=True, children=[
        ui.icon("clock", 34, at=(-58, 0)),
        ui.text(name="name_cooltime", at=(-34, 0), size=26, colour=c.RED, align="left", width=140),
    ]),
    ui.node("name_effect_parent", at=(0, -60)),
])
