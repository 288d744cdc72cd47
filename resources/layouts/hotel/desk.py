"""The desk at the foot of the hotel, and the grid of dogs that rises behind it. In screen points."""

from dataclasses import replace

from art.kit import palette as c
from art.kit import widgets
from art.kit.paint import Picture, flat, matte, stroke
from art.kit.shapes import box

from layouts import ui

DESK = (640, 236)
CARD = (204, 96)
CARD_Y = 156
PORTRAIT = (150, 138)
PORTRAIT_AT = (320, 140)
TAB = (290, 62)
TAB_AT = (320, DESK[1] + TAB[1] / 2 - 3)

SHEET = (624, 650)
SHEET_AT = (320, 531)
CELL = (118, 119)
COLUMNS = 5
GRID = (COLUMNS * CELL[0], 530)  # ends in the middle of a row, to show that it scrolls


def _counter_top():
    width, height = DESK
    front = flat(box(0, 10, width, height), c.WOOD) + flat(box(0, 10, width, 16), c.shade(c.WOOD))
    trim = stroke(f"M0 {height - 7} L{width} {height - 7}", c.GOLD, 4)
    return Picture(width, height, front + trim + matte(box(-9, 3, width + 18, 16), c.CREAM, depth=4))


def _side(x, icon, key, count_name, button):
    """How many dogs of the chosen kind are in one place, over the button that sends one of them to the other."""
    card = ui.sprite(widgets.row(*CARD, "cream"), at=(0, CARD_Y), children=[
        ui.icon(icon, 66, at=(-58, 3)),
        ui.text(key, at=(34, 24), size=19, colour=c.BROWN, width=116),
        ui.text(name=count_name, at=(38, -11), size=40, width=110),
    ])
    return ui.node(at=(x, 0), children=[card, button])


def _move_button(name, key, colour, arrow, arrow_x):
    return ui.picture_button(name, widgets.button(CARD[0], 84, colour), at=(0, 58), children=[
        ui.caption(key, at=(-arrow_x / 4, 3), size=27, width=146),
        ui.icon(arrow, 36, at=(arrow_x, 3)),
    ])


def _chosen_dog():
    return [
        ui.sprite(widgets.panel(*PORTRAIT, "white", stitched=False), at=PORTRAIT_AT),
        ui.sprite(name="name_select_dog_icon", at=(PORTRAIT_AT[0], PORTRAIT_AT[1] + 3), scale=1.1),
        ui.pill((184, 44), at=(320, 42), children=[
            ui.text(name="name_select_dog_name", at=(0, 1), size=23, colour=c.WHITE, width=164),
        ]),
    ]


def _openers():
    tab = ui.picture_button("name_select_open_button", widgets.tab(*TAB, True, "teal"), at=TAB_AT, children=[
        ui.sprite(name="name_select_small_icon", at=(-108, -2), scale=0.44),
        ui.caption("Hotel_ChooseDog", at=(4, -2), size=24, width=170),
        ui.icon("forward", 30, at=(114, -2), rotate=-90),
    ])
    return ui.node("name_select_parent", [tab, ui.pressable("name_select_open_button2", PORTRAIT, [], at=PORTRAIT_AT)])


def _cell():
    face = (CELL[0] - 14, CELL[1] - 14)
    tag_at = (32, -35)
    return ui.row("name_select_dog_group", CELL, [
        ui.sprite(widgets.row(*face)),
        ui.picture_button("name_icon", "", touch=CELL, at=(0, 4), scale=0.86),
        ui.sprite(widgets.badge(42, 32, "teal"), name="name_text_bg", at=tag_at),
        ui.sprite(widgets.badge(42, 32, "grey"), name="name_text_bg_off", at=tag_at),
        ui.caption(name="name_text", at=(tag_at[0], tag_at[1] + 1), size=20, outline_width=2, width=36),
    ])


def _grid():
    view = ui.scroll_list("name_select_scrollview", GRID, _cell(), columns=COLUMNS, at=(0, -30))
    first = view.children[0]
    halo = Picture(*CELL, flat(box(0, 0, *CELL, 25), c.ORANGE))
    highlight = ui.sprite(halo, name="name_select_bg", at=(first["X"], first["Y"]))
    return replace(view, children=[highlight, *view.children])


def _sheet():
    return ui.node("name_select_dog_parent", at=SHEET_AT, hidden=True, children=[
        ui.frame(SHEET, "Hotel_ChooseDog", _grid(), colour="teal", close="name_select_close_button"),
    ])


def desk():
    check_in = _move_button("name_check_in_button", "Hotel_CheckIn", "green", "forward", 76)
    check_out = _move_button("name_check_out_button", "Hotel_CheckOut", "blue", "previous", -76)
    return [
        _sheet(),
        ui.sprite(_counter_top(), at=(320, DESK[1] / 2), touch=DESK),
        _side(116, "kennel", "Hotel_InYard", "name_dog_count_field", check_in),
        _side(524, "hotel", "Hotel_InHotel", "name_dog_count_hotel", check_out),
        _chosen_dog(),
        _openers(),
    ]
