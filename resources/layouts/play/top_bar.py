"""What lies over the yard's sky: the counters, the ticker and the two drawers of buttons."""

from art.kit import icons, props, widgets
from art.kit import palette as c
from art.kit.paint import Picture, at, flat, matte, stroke
from art.kit.shapes import box, circle, path, polygon

from layouts import ui
from layouts.play.bottom_bar import plank
from layouts.play.rows import PLATE
from layouts.play.skills import switches

COUNTER_Y = 1107
TICKER_Y = 1060
TICKER_HEIGHT = 34
HEADER_BOTTOM = 1041
ROWS_Y = (988, 906)
LEFT_X = (44, 123, 202)
RIGHT_X = (438, 517, 596)
BUTTON = (76, 80)
CORNER = (27, 29)
DRAWER_WIDTH = 280
DRAWER_MARGIN = 8
HANDLE_WIDTH = 38


def counter(name, picture, width, **options):
    """A dark plate of that width with an amount on it, and a picture over its left end."""
    return ui.sprite(widgets.badge(width, 44, PLATE), **options, children=[
        ui.sprite(picture, at=(8 - width / 2, 1), scale=0.88),
        ui.text(name=name, at=(width / 2 - 14, 1), size=24, colour=c.WHITE, align="right", width=width - 46),
    ])


def counters(last_picture):
    """The yard's dogs, the bones, the poop, and a fourth that the yard and the hotel each fill in their own way."""
    return [
        counter("name_dog_money1", icons.icon("puppy", 58), 112, at=(78, COUNTER_Y)),
        counter("name_dog_money2", "gamemoney/gamemoney03", 204, at=(256, COUNTER_Y)),
        counter("name_dog_money3", "gamemoney/gamemoney04", 118, at=(437, COUNTER_Y)),
        counter("name_dog_money4", last_picture, 118, at=(574, COUNTER_Y)),
    ]


def _ticker_strip():
    prints = "".join(
        flat(props.PAW.scaled(0.17).turned(90).moved(100 + 34 * step, 12 + 10 * (step % 2)), c.INK, 0.16)
        for step in range(16)
    )
    return Picture(640, TICKER_HEIGHT, flat(box(0, 0, 640, TICKER_HEIGHT, 0), c.BROWN) + prints)


def _ticker_tag():
    """The notices slide in under it."""
    flag = polygon([(-4, -4), (52, -4), (68, TICKER_HEIGHT / 2), (52, TICKER_HEIGHT + 4), (-4, TICKER_HEIGHT + 4)], 2)
    drawing = matte(flag, c.YELLOW, depth=0, line=2.5) + at(12, 0, icons.icon("megaphone", 34).drawing)
    return ui.sprite(Picture(72, TICKER_HEIGHT, drawing), at=(36, TICKER_Y))


def header():
    """The counters over the ticker. Code sets the notices' size and start; a scale and an offset fit them in."""
    greeting = ui.text("Play_Greeting", at=(-30, 0), colour=c.CREAM, width=660)  # until the first notice replaces it
    return ui.node("name_notice_parent", screen="left_bottom", children=ui.node("name_bigpicture_parent_1", [
        ui.sprite(_ticker_strip(), at=(320, TICKER_Y)),
        ui.node("name_notice_bg", greeting, at=(365, TICKER_Y + 1), scale=0.8),
        _ticker_tag(),
        ui.box((640, 3), c.INK, at=(320, HEADER_BOTTOM + 1)),
        ui.sprite(plank(60), at=(320, 1106), flip_y=True),
        counters("gamemoney/gamemoney07"),
    ]))


def _tile(name, emblem, key, place, children=(), **options):
    face = Picture(*BUTTON, widgets.button(*BUTTON, "cream", radius=18).drawing + at(BUTTON[0] / 2, 29, emblem))
    label = ui.text(key, at=(0, -20), size=15, width=BUTTON[0] - 12)
    return ui.picture_button(name, face, touch=BUTTON, at=place, children=[label, children], **options)


def _menu_button(name, icon, key, x, row=0, **options):
    return _tile(name, at(0, 0, icons.ICONS[icon](), scale=0.44), key, (x, ROWS_Y[row]), **options)


def _eye_button(name, key, is_crossed, **options):
    eye = matte(path("M-23 0 Q0 -28 23 0 Q0 28 -23 0Z"), c.WHITE, depth=0, line=2.5)
    eye += flat(circle(0, 0, 10), c.BLUE) + flat(circle(0, 0, 5.5), c.INK) + flat(circle(-3, -3, 2.6), c.WHITE)
    if is_crossed:
        eye += stroke("M-15 16 L15 -16", c.CREAM, 8) + stroke("M-15 16 L15 -16", width=4)
    return _tile(name, eye, key, (RIGHT_X[2], ROWS_Y[1]), **options)


def _tray(width, rows):
    """Of a drawer that comes out of the left edge."""
    height = (rows - 1) * (ROWS_Y[0] - ROWS_Y[1]) + BUTTON[1] + 2 * DRAWER_MARGIN
    return Picture(width, height, matte(box(-30, 2, width + 28, height - 4, 24), c.TAN, depth=0))


def _drawer(name, side, rows, is_open):
    """A tray with the handle `name`, which pushes it in or pulls it out. `side` is "left" or "right"."""
    width = DRAWER_WIDTH if is_open else HANDLE_WIDTH
    tray = _tray(width, rows)
    is_right = side == "right"
    y = (ROWS_Y[0] + ROWS_Y[rows - 1]) / 2

    def place(from_edge):
        return (ui.SCREEN[0] - from_edge if is_right else from_edge, y)

    arrow = icons.icon("forward" if is_right == is_open else "previous", 34)
    grip = (HANDLE_WIDTH + 8, tray.height)
    if not is_open:
        return ui.pressable(name, grip, [ui.sprite(tray, flip_x=is_right), ui.sprite(arrow)], at=place(width / 2),
                            hidden=True)
    return [
        ui.sprite(tray, at=place(width / 2), flip_x=is_right),
        ui.picture_button(name, arrow, touch=grip, at=place(width - HANDLE_WIDTH / 2 - 2)),
    ]


def _quest_marks():
    return [
        ui.gauge("name_quest_gauge_active", (64, 14), name="name_quest_gauge_bg", at=(0, -39), hidden=True),
        ui.skeleton("ui_quest_marker", "animation", name="name_quest_spine", at=(26, 12), scale=0.45, hidden=True),
        ui.red_dot("name_quest_reddot", at=CORNER),
    ]


def _left_menu():
    post_mark = ui.red_dot("name_post_reddot", at=CORNER)
    return ui.node("name_left_menu_parent", [
        _drawer("name_left_menu_close_button", "left", rows=1, is_open=True),
        _menu_button("name_topmenu_maskdogking_icon", "camera", "Play_Photo", LEFT_X[2]),
        _menu_button("name_topmenu_post_icon", "post", "Play_Post", LEFT_X[1], children=post_mark),
        _menu_button("name_topmenu_quest_icon", "quest", "Play_Quest", LEFT_X[0], children=_quest_marks()),
        switches(),
    ])


def _right_menu():
    story_mark = ui.red_dot("name_episode_reddot", at=CORNER)
    cartoons = ui.push("scene_cartoon_popup")
    return ui.node("name_right_menu_parent", [
        _drawer("name_right_menu_close_button", "right", rows=2, is_open=True),
        _menu_button("name_right_menu_icon_6", "gear", "Play_Options", RIGHT_X[2]),
        _menu_button("name_right_menu_icon_5", "puppy", "Play_Album", RIGHT_X[1]),
        _menu_button("name_right_menu_icon_3", "book", "Play_Stories", RIGHT_X[0], children=story_mark),
        _menu_button("name_cartoon_button", "pencil", "Play_Cartoons", RIGHT_X[0], row=1, command=cartoons),
        _menu_button("name_right_menu_icon_4", "star", "Play_Stars", RIGHT_X[1], row=1),
        _eye_button("name_right_menu_icon_1", "Play_HideButtons", is_crossed=True),
    ])


def _closed_shop():
    """Nothing is sold for real money, so none of this is shown."""
    texts = [
        ui.caption("Play_Package", name="name_package_text1", at=(0, -30), size=15, width=BUTTON[0]),
        ui.caption("Play_PackageOffer", name="name_package_text2", at=(0, 34), size=15, width=BUTTON[0]),
    ]
    return [
        ui.sprite(name="name_topmenu_shop_icon", at=(RIGHT_X[2], 810), hidden=True),
        ui.icon_button("name_package_button", "gift", size=BUTTON, at=(RIGHT_X[1], 810), hidden=True, children=texts),
    ]


def top_menu():
    return ui.node("name_top_menu_parent", screen="left_bottom", children=[
        _left_menu(),
        _right_menu(),
        _closed_shop(),
        _drawer("name_left_menu_open_button", "left", rows=1, is_open=False),
        _drawer("name_right_menu_open_button", "right", rows=2, is_open=False),
        _eye_button("name_all_button_show", "Play_ShowButtons", is_crossed=False, hidden=True),
    ])
