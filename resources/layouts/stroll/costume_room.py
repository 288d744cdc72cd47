"""The costume room: a banner or the fitting room, over the list of dogs."""

from dataclasses import replace

from art.kit import palette as c
from art.kit import widgets
from art.kit.paint import Picture, flat
from art.kit.shapes import box
from art.stroll import boutique

from layouts import ui
from layouts.shared.coupon_foot import coupon_foot
from layouts.stroll.side_screen import side_screen

PICTURE_AT = (0, 164)
CELL = (118, 110)
LIST = (590, 396)  # ends in the middle of a row, to show that it scrolls
LIST_SCALE = 0.92
LIST_AT = (0, -224)
WELL = (552, 372)
STATE_AT = (0, -140)


def _pager():
    return [
        ui.sprite(widgets.badge(280, 50, "cream"), at=(0, 154), children=[
            ui.text(name="name_set_name", at=(0, 1), size=28, width=250),
        ]),
        ui.round_button("name_left_page_button", "previous", size=72, at=(-256, 0), hidden=True),
        ui.round_button("name_right_page_button", "forward", size=72, at=(256, 0)),
    ]


def _banners():
    never_shown = [ui.node(name) for name in ("name_set_price", "name_buy_button", "name_recovery")]
    hint = ui.pill((320, 38), ui.text("Costume_Hint", at=(0, 1), size=22, colour=c.WHITE, width=296), at=(0, -186))
    return ui.node("name_set_parent", [ui.sprite(name="name_set_bg"), _pager(), hint, never_shown], at=PICTURE_AT)


def _plate(width, children):
    return ui.sprite(widgets.row(width, 80), children=children)


def _states():
    states = {
        "name_state_equip": _plate(230, [
            ui.icon("check", 44, at=(-74, 2)),
            ui.text("Costume_Worn", at=(24, 2), size=28, width=140),
        ]),
        "name_state_have": ui.button("name_equip_button", "Costume_Wear", size=(230, 76), colour="green"),
        "name_state_collect": _plate(480, [
            ui.sprite(name="name_item_icon", at=(-194, 3), scale=0.44),
            ui.text(name="name_text_1", at=(-148, 17), size=23, align="left", width=372),
            ui.text(name="name_text_2", at=(-148, -13), size=23, colour=c.BERRY, align="left", width=372),
        ]),
        "name_state_money": _plate(440, [
            ui.sprite(name="name_money_icon", at=(-178, 2)),
            ui.text(name="name_price", at=(-140, 2), size=30, align="left", width=190),
            ui.button("name_costume_buy_button", "Costume_Buy", size=(146, 62), at=(136, 1)),
        ]),
    }
    return [ui.node(name, content, at=STATE_AT, hidden=True) for name, content in states.items()]


def _fitting_room():
    dog = [ui.sprite(name="name_dog_image"), ui.sprite(name="name_dog_image_off", hidden=True)]
    return ui.node("name_dog_parent", at=PICTURE_AT, hidden=True, children=[
        ui.sprite(boutique.fitting_room()),
        ui.node(children=dog, at=(0, 18), scale=1.5),
        _pager(),
        _states(),
        coupon_foot(at=(-180, -130)),
    ])


def _dog_list():
    card = (CELL[0] - 12, CELL[1] - 10)
    portrait = ui.sprite(name="name_portrait", at=(0, 2), scale=0.8)
    level = ui.sprite(widgets.badge(40, 30, "pink"), at=(33, -34), children=[
        ui.caption(name="name_level", at=(0, 1), size=20, outline_width=2, width=34),
    ])
    button = ui.picture_button("name_button", widgets.row(*card), children=[portrait, level])
    cell = ui.row("name_dog_icon", CELL, button)
    halo = ui.sprite(Picture(*CELL, flat(box(0, 0, *CELL, 24), c.BERRY)), name="name_dog_select", hidden=True)
    cells = ui.scroll_list("name_dog_scrollview", LIST, cell, columns=5)
    return ui.node(at=LIST_AT, scale=LIST_SCALE, children=replace(cells, children=[halo, *cells.children]))


ROOM = side_screen("scene_stroll_costume", "name_menu_2", "Stroll_Costumes", "pink", [
    ui.well(WELL, at=LIST_AT),
    _dog_list(),
    _banners(),
    _fitting_room(),
])
