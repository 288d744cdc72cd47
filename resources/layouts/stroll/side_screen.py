"""What the three screens over the stroll's menu share. They leave its counters in view, and repeat its three tabs."""

from art.kit import widgets
from art.kit.paint import centred, flat
from art.kit.shapes import circle

from layouts import ui
from layouts.play.bottom_bar import CAPTION_Y, MENU_BUTTON
from layouts.play.sheets import SHEET

COUNTERS_BOTTOM = 1076
OPTIONS_AT = (604, 1107)
BAR_Y = 66
# The icon, the caption and the x of each.
TABS = {
    "name_menu_1": ("upgrade", "Play_Upgrades", 173),
    "name_menu_2": ("costume", "Stroll_Costumes", 467),
    "name_menu_3": ("shop", "Stroll_Shop", 578),
}


def bar_button(name, icon, key, x, *, colour="cream", children=()):
    face = widgets.icon_button(*MENU_BUTTON, icon, colour, caption=26)
    caption = ui.text(key, at=(0, CAPTION_Y), size=19, width=MENU_BUTTON[0] - 14)
    return ui.picture_button(name, face, touch=MENU_BUTTON, at=(x, BAR_Y), children=[caption, children])


def side_screen(keycode, own_tab, title, colour, children):
    """`children` are placed from the middle of a frame of the size SHEET."""
    tabs = [bar_button(name, "close", "Close", x, colour="yellow") if name == own_tab
            else bar_button(name, icon, key, x) for name, (icon, key, x) in TABS.items()]
    return ui.scene(keycode, dim=0, children=ui.node(screen="left_bottom", children=[
        ui.box((ui.SCREEN[0], COUNTERS_BOTTOM), "#000000", at=(320, COUNTERS_BOTTOM / 2), opacity=140),
        ui.sprite(centred(60, 60, flat(circle(0, 0, 27), "#000000")), at=OPTIONS_AT, opacity=140),
        ui.frame(SHEET, title, children, colour=colour, at=(320, 600)),
        tabs,
    ]))
