"""The list of the unique dogs, dressed as one more menu of the yard's bottom bar."""

from art.kit import palette as c
from art.kit import widgets

from layouts import ui
from layouts.play import bottom_bar, sheets
from layouts.play.rows import ICON_AT, ROW, TEXT_X, level_plate

GAUGE = (380, 36)
GAUGE_AT = (TEXT_X + GAUGE[0] / 2, -18)
LINE_Y = -18
STATE_RIGHT = 266


def _locked():
    return ui.text(name="name_previous_state_text", at=(TEXT_X, LINE_Y), size=22, align="left", width=390, lines=2)


def _unlocked():
    full = ui.gauge_fill("name_doing_gauge_full", GAUGE, "yellow")
    return ui.gauge("name_doing_gauge_active", GAUGE, name="name_doing_gauge_bg", colour="pink", at=GAUGE_AT,
                    label="name_doing_gauge_value", children=full)


def _adopted():
    in_yard = ui.caption("Unique_OutInYard", size=19, outline_width=2, width=116)
    return [
        ui.node("name_level_plate", level_plate("name_complete_level", c.YELLOW, at=(STATE_RIGHT - 72, LINE_Y))),
        ui.sprite(name="name_complete_icon", at=(TEXT_X + 18, LINE_Y), scale=0.68),
        ui.text(name="name_complete_text", at=(TEXT_X + 42, LINE_Y), size=22, align="left", width=262),
        ui.sprite(widgets.badge(136, 36, "green"), name="name_equip", at=(STATE_RIGHT - 60, 30), children=in_yard),
    ]


def _row():
    return ui.row("name_group", ROW, ui.pressable("name_button", ROW, [
        ui.sprite("popup/ui_popup_list_plain", name="name_bg_able"),
        ui.sprite("icon/ui_icon_unique_locked", name="name_icon", at=ICON_AT, scale=0.86),
        ui.text("Unique_UnknownName", name="name_text", at=(TEXT_X, 29), size=27, align="left", width=220),
        ui.text(name="name_state_text", at=(STATE_RIGHT, 29), size=20, colour=c.BROWN, align="right", width=200),
        _locked(),
        _unlocked(),
        _adopted(),
        ui.sprite(widgets.arrow(26, "right", "sand"), at=(STATE_RIGHT - 10, LINE_Y)),
    ]))


def _bar_mirrors():
    """They show nothing: the yard's own buttons are seen through them."""
    places = bottom_bar.PLACES
    return [
        ui.pressable("name_push_button", bottom_bar.FOOD_BUTTON, [], at=places["name_push_button"], sound=""),
        ui.pressable("name_menu_1", bottom_bar.MENU_BUTTON, [], at=places["name_menu_1"]),
        ui.pressable("name_menu_store", bottom_bar.MENU_BUTTON, [], at=places["name_right_menu_icon_2"]),
        ui.pressable("name_menu_3", bottom_bar.MENU_BUTTON, [], at=places["name_menu_3"]),
        bottom_bar.exit_button("name_menu_3_exit", "name_menu_2", sound="fx02"),
    ]


DOGS = ui.scroll_list("name_scrollview", sheets.LIST, _row(), at=sheets.LIST_AT, ScrollSetBounceable=0)

LIST = ui.scene("scene_gaevolution", dim=0, children=[
    ui.node(screen="left_bottom", children=[
        sheets.veil(bottom_bar.BAR_HEIGHT, sheets.HEADER_BOTTOM),
        ui.frame(sheets.SHEET, "Unique_ListTitle", DOGS, colour="purple", close="name_menu_3_close",
                 at=sheets.SHEET_AT),
        _bar_mirrors(),
    ]),
])
