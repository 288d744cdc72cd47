"""The plank at the foot of the yard with the food button and the four menus, and what stands just above it."""

from art.kit import icons, widgets
from art.kit import palette as c
from art.kit.paint import Picture, at, flat, stroke
from art.kit.shapes import box

from layouts import ui
from layouts.play.skills import charged_skills

BAR_HEIGHT = 140
MENU_BUTTON = (108, 110)
FOOD_BUTTON = (176, 126)
SIGN = (96, 100)
CAPTION_Y = -30
SIGN_Y = 198

# In screen points.
PLACES = {
    "name_menu_1": (62, 66),
    "name_right_menu_icon_2": (173, 66),
    "name_push_button": (320, 68),
    "name_menu_3": (467, 66),
    "name_menu_2": (578, 66),
}


def plank(height):
    """A board across the screen, with its edge at the top."""
    wood = flat(box(0, 2, 640, height, 0), c.TAN) + flat(box(0, 2, 640, 7, 0), c.tint(c.TAN, 0.35))
    return Picture(640, height, wood + stroke("M0 2 L640 2", width=4))


def _menu_button(name, icon, key, caption_name="", children=(), **options):
    face = widgets.icon_button(*MENU_BUTTON, icon, caption=26)
    caption = ui.text(key, name=caption_name, at=(0, CAPTION_Y), size=19, width=MENU_BUTTON[0] - 20)
    return ui.picture_button(name, face, touch=MENU_BUTTON, at=PLACES[name], children=[caption, children], **options)


def exit_button(name, menu, **options):
    """Lies over the button of a menu that is open, and closes it. Its parent must be at the screen's lower left."""
    face = widgets.icon_button(*MENU_BUTTON, "close", "yellow", caption=26)
    caption = ui.text("Close", at=(0, CAPTION_Y), size=19, width=MENU_BUTTON[0] - 20)
    return ui.picture_button(name, face, touch=MENU_BUTTON, at=PLACES[menu], children=caption, **options)


def _food_buttons():
    place = PLACES["name_push_button"]
    dish = [
        ui.node(at=(0, 20), scale=0.72, children=ui.sprite(name="name_food_icon")),
        ui.caption("Play_Feed", at=(-12, -33), size=22, align="right", width=60),
        ui.caption(name="name_food_count", at=(-4, -33), size=22, align="left", width=84),
    ]
    free = ui.sprite(widgets.badge(80, 32, "pink"), at=(-50, 42), rotate=-14, idle="pulse", children=[
        ui.caption("Play_FreeFood", size=19, outline_width=2, width=70),
    ])
    return [
        ui.picture_button("name_push_button", widgets.button(*FOOD_BUTTON), at=place, sound="", children=dish),
        ui.node("name_push_button2", free, at=place, touch=FOOD_BUTTON, hidden=True),
    ]


def _mission_count():
    return ui.sprite(widgets.badge(36, 36), name="name_menu3_reddot", at=(40, 44), hidden=True, idle="pulse", children=[
        ui.text(name="name_menu3_reddot_value", at=(0, 1), size=21, colour=c.WHITE, width=28),
    ])


def _sign_face(icon, colour):
    width, height = SIGN
    disc = widgets.round_button(width - 8, colour=colour).drawing
    return Picture(width, height, at(4, 0, disc) + at(14, 4, icons.icon(icon, 68).drawing))


def _sign(name, icon, key, x, children=()):
    caption = ui.caption(key, at=(0, -33), size=21, width=SIGN[0])
    return ui.picture_button(
        name, _sign_face(icon, c.ICE), at=(x, SIGN_Y), sound="", hidden=True, children=[children, caption])


def _buff_line():
    """Its plate and text are the icon's children, so that all three go when no unique dog is out."""
    plate = ui.sprite(widgets.pill(560, 72, "dark", 0.8), at=(326, -8), children=[
        ui.text(name="name_buffdog_text", size=36, colour=c.WHITE, width=520),
    ])
    return ui.node(at=(38, 828), scale=0.52, children=ui.sprite(name="name_buffdog_icon", hidden=True, children=plate))


def _first_hint():
    """It keeps below the ground on which the first dog may arrive."""
    bubble = ui.sprite(widgets.bubble(340, 92, colour="yellow"), idle="bob", children=[
        ui.text("Play_FirstHint", at=(0, 11), size=28, width=300),
    ])
    return ui.node("name_arrow", bubble, at=(320, 180))


def bottom_bar():
    hotel_light = ui.sprite(_sign_face("hotel", "yellow"), name="name_hotel_dark_button", hidden=True)
    unique_dogs = ui.push("scene_gaevolution")
    return ui.node("name_bottom_menu_parent", screen="left_bottom", children=ui.node("name_bigpicture_parent_2", [
        ui.sprite(plank(BAR_HEIGHT), at=(320, BAR_HEIGHT / 2)),
        _buff_line(),
        charged_skills(),
        _sign("name_stroll_button", "stroll", "Play_Stroll", 58),
        _sign("name_hotel_button", "hotel", "Play_Hotel", 582, hotel_light),
        _menu_button("name_menu_1", "upgrade", "Play_Upgrades", "name_menu_text_1"),
        _menu_button("name_right_menu_icon_2", "shop", "Play_DogShop"),
        _menu_button("name_menu_2", "crown", "Play_Unique", "name_menu_text_2_gaevolution", command=unique_dogs),
        _menu_button("name_menu_3", "mission", "Play_Missions", "name_menu_text_3", _mission_count()),
        _food_buttons(),
        _first_hint(),
    ]))
