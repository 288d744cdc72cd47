"""What all guides share: a frame with two buttons and a counter, and pages of an illustration over a few lines."""

from art import vignettes
from art.kit import palette

from layouts import ui

SIZE = (596, 860)
PICTURE = (530, 420)
PICTURE_AT = (0, 122)
HEADING_AT = (0, -130)
BUTTON = (190, 80)
BUTTONS_Y = -356


def illustration(*drawings):
    """A page's picture with rounded corners, from drawings on a canvas of PICTURE's size."""
    return vignettes.framed(PICTURE, *drawings)


def page(number, key, picture, children=()):
    """A page with the texts KEY_Title and KEY_Text. `children` lie over the picture, placed from its middle."""
    return ui.node(f"name_guide_{number}", hidden=number != 1, children=[
        ui.sprite(picture, at=PICTURE_AT, children=children),
        ui.text(f"{key}_Title", at=HEADING_AT, size=34, colour=palette.BERRY, width=520),
        ui.text(f"{key}_Text", at=(0, -232), size=25, width=520, lines=4, valign="top"),
    ])


def popup(keycode, title, pages, *, colour="orange"):
    """A guide for a PagedGuide scene. `pages` may end with further elements, placed from the frame's middle."""
    return ui.popup(keycode, [
        ui.frame(SIZE, title, colour=colour, children=[
            pages,
            ui.text(name="name_page", at=(0, BUTTONS_Y + 3), size=28, width=120),
            ui.button("name_button_left", "Prev", size=BUTTON, at=(-168, BUTTONS_Y), colour="blue"),
            ui.button("name_button_right", "Next", size=BUTTON, at=(168, BUTTONS_Y)),
        ]),
    ])
