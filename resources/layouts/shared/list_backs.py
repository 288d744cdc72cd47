"""The backgrounds that code swaps on a list row. They bring the face of the row's button with them."""

from art.kit import widgets
from art.kit.paint import at

from layouts.play.rows import BUTTON, BUTTON_AT, ROW

SIZE = (ROW[0] - 8, ROW[1] - 8)


def _back(colour, has_button=True):
    row = widgets.row(*SIZE, colour, socket=True)
    corner = ((SIZE[0] - BUTTON[0]) / 2 + BUTTON_AT[0], (SIZE[1] - BUTTON[1]) / 2 - BUTTON_AT[1])
    button = at(*corner, widgets.button(*BUTTON, colour).drawing) if has_button else ""
    return row._replace(drawing=row.drawing + button)


def build(assets):
    assets.picture("popup/ui_popup_list_orange", _back("orange").svg())
    assets.picture("popup/ui_popup_list_gray", _back("grey").svg())
    assets.picture("popup/ui_popup_list_orange_nobutton", _back("orange", has_button=False).svg())
    assets.picture("popup/ui_popup_list_plain", _back("white", has_button=False).svg())
