"""The yard's menus. Those of the bottom bar leave the bar and the counters in view; the others cover all."""

import random

from art.dogs import UNIQUES, dog
from art.kit import palette as c
from art.kit import props, widgets
from art.kit.paint import Picture, at, clipped, flat, gradient, stroke
from art.kit.shapes import box, curve

from layouts import ui
from layouts.play import rows
from layouts.play.bottom_bar import BAR_HEIGHT, exit_button
from layouts.play.top_bar import HEADER_BOTTOM
from layouts.shared.coupon_foot import coupon_foot

SHEET = (624, 880)
SHEET_AT = (320, 590)
LIST = (584, 756)
LIST_AT = (0, -32)
ALBUM = (640, 980)
SKY = (572, 750)
STAR_PLACES = [(-185, 250), (0, 280), (185, 240), (105, 20), (-105, 10), (-185, -220), (0, -250), (185, -215)]


def veil(bottom=0, top=ui.SCREEN[1]):
    size = (ui.SCREEN[0], top - bottom)
    return ui.box(size, "#000000", at=(320, (bottom + top) / 2), opacity=140, touch=size)


def _group(name, children):
    return ui.node(name, children, screen="left_bottom", hidden=True)


def _frame(size, title, colour, close, children):
    """The scene's code closes these menus, with a sound of its own."""
    closer = ui.close_button(close, at=(size[0] / 2 - 36, size[1] / 2 - 44), command=None, sound="")
    return ui.frame(size, title, [children, closer], colour=colour, title_name="", close=None, at=SHEET_AT)


def _foot(name):
    return coupon_foot(name, at=(50 - SHEET[0] / 2, SHEET[1] / 2 - 70))


def _list(name, sample):
    return ui.scroll_list(name, LIST, sample, at=LIST_AT)


def _bar_menu(group, number, button, title, colour, children):
    return _group(group, [
        veil(BAR_HEIGHT, HEADER_BOTTOM),
        _frame(SHEET, title, colour, f"name_menu_{number}_close", children),
        exit_button(f"name_menu_{number}_exit", button, sound=""),
    ])


def _upgrades():
    content = [_list("name_upgrade_scrollview", rows.upgrade_row()), _foot("name_upgrade_foot")]
    return _bar_menu("name_menu_upgrade_group", 1, "name_menu_1", "Play_Upgrades", "green", content)


def _store():
    shelf, shelf_at = (LIST[0], LIST[1] - 104), (0, LIST_AT[1] + 52)
    keeper = Picture(130, 130, at(60, 124, dog(UNIQUES[4], "wave", "happy"), scale=0.95, flip=True))
    content = [
        ui.well(shelf, at=shelf_at),
        ui.scroll_list("name_store_scrollview", shelf, rows.store_row(), at=shelf_at),
        ui.sprite(keeper, at=(-222, -354)),
        ui.sprite(widgets.bubble(440, 88, "left"), at=(60, -364), children=[
            ui.text("Play_DogShopHint", at=(10, 2), size=21, width=380, lines=2),
        ]),
    ]
    return _bar_menu("name_menu_store_group", 2, "name_right_menu_icon_2", "Play_DogShop", "red", content)


def _missions():
    content = [_list("name_mission_scrollview", rows.mission_row()), _foot("name_mission_foot")]
    return _bar_menu("name_menu_mission_group", 3, "name_menu_3", "Play_Missions", "blue", content)


def album_pages(button, key, colour):
    """The grid of either half of the album, over the button that turns to the other."""
    size = (3 * rows.CELL[0], 770)
    return [
        ui.scroll_list("name_collection_scrollview", size, rows.collection_cell(), columns=3, at=(0, 12)),
        ui.button(button, key, size=(320, 72), at=(0, -422), colour=colour),
    ]


def _album():
    pages = album_pages("name_button_right", "Play_UniqueAlbum", "purple")
    album = _frame(ALBUM, "Play_AlbumTitle", "teal", "name_collection_close", pages)
    return _group("name_collection_group", [veil(), album])


def _night_sky():
    width, height = SKY
    shape = box(0, 0, width, height, 22)
    dice = random.Random(8)
    twinkles = "".join(
        flat(props.SPARKLE.scaled(dice.uniform(0.05, 0.16)).moved(dice.uniform(0, width), dice.uniform(0, height)),
             c.CREAM, dice.uniform(0.3, 0.9))
        for _ in range(70)
    )
    route = curve([(width / 2 + x, height / 2 - y) for x, y in STAR_PLACES])
    sky = gradient(shape, c.mix(c.NIGHT, "#000000", 0.35), c.NIGHT, c.PURPLE)
    return Picture(width, height, clipped(shape, sky, twinkles, stroke(route, c.LILAC, 4, dash=(2, 12))))


def _stars():
    planets = [
        [
            ui.node(at=(x, y), scale=0.9,
                    children=ui.picture_button(f"name_star_image_{number}", "", touch=(170, 170))),
            ui.caption(name=f"name_star_name_{number}", at=(x, y - 92), size=22, width=176),
        ]
        for number, (x, y) in enumerate(STAR_PLACES, start=1)
    ]
    sky = ui.sprite(_night_sky(), at=LIST_AT, children=planets)
    return _group("name_star_group", [veil(), _frame(SHEET, "Play_StarsTitle", "purple", "name_star_close", sky)])


def _shop():
    first, second = (0, -rows.ROW[1] / 2), (0, -rows.ROW[1] * 1.5)
    products = ui.scroll("name_inapp_scrollview", LIST, at=LIST_AT, children=[
        ui.node("name_startkit_parent", rows.start_kit(), size=rows.ROW, at=first),
        ui.group("name_inapp_form", rows.ROW, rows.shop_row(), at=second, hidden=True),
        ui.group("name_inapp_form2", rows.ROW, rows.shop_row(), at=first, hidden=True),
    ])
    sheet = ui.frame(SHEET, "Play_Shop", [products, _foot("name_inapp_foot")], title_name="", close=None, at=SHEET_AT)
    return _group("name_inapp_group", sheet)


def sheets():
    return [_upgrades(), _store(), _missions(), _shop(), _album(), _stars()]
