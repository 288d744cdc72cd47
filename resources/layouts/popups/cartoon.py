"""The cartoon maker and its text entry. The whole screen becomes the picture, so each button belongs to one page."""

from art.dogs.logo import logo
from art.kit import palette, props, scenery, widgets
from art.kit.paint import Picture, centred, flat, stroke
from art.kit.shapes import box
from art.stories import cartoons

from layouts import ui
from layouts.shared.text_field import text_field

PANEL_PLACES = ((-152, 132), (152, 132), (-152, -206), (152, -206))
BUBBLE_Y = 104
CHOICE = (580, 290)
FIELD = (430, 58)
FIELD_X = 80
FIELDS = {"title": ("CartoonTitle", 424), "writer": ("CartoonWriter", 352)}


def _paper():
    paw = flat(props.PAW.scaled(0.32), palette.BISCUIT, 0.55)
    prints = scenery.scatter(1, (0, 0, 640, 1136), 96, paw)
    border = stroke(box(0, 0, 640, 1136), palette.PINK, 14)
    return ui.sprite(Picture(640, 1136, flat(box(0, 0, 640, 1136), palette.CREAM) + prints + border))


def _heading(key):
    return [
        ui.sprite(widgets.ribbon(440, 76, "pink"), at=(0, 510)),
        ui.caption(key, at=(0, 516), size=32, width=340),
        ui.close_button(at=(270, 514)),
    ]


def _choice(number):
    strip = [ui.sprite(f"cartoon/toon{number}_{panel}", at=(-335 + panel * 134, -36), scale=0.44)
             for panel in range(1, 5)]
    return ui.pressable(f"name_button_{number}", CHOICE, at=(0, CHOICE[1] * (0.5 - number)), children=[
        ui.sprite(widgets.row(CHOICE[0] - 8, CHOICE[1] - 20)),
        ui.text(f"CartoonName{number}", at=(-256, 84), size=32, align="left", width=420),
        ui.icon("pencil", 56, at=(232, 84)),
        strip,
    ])


def _menu():
    return ui.node("name_menu_parent", [
        _heading("CartoonMenuTitle"),
        ui.text("CartoonMenuText", at=(0, 420), size=27, width=560, lines=2),
        ui.scroll("name_menu_scrollview", (CHOICE[0], 900), [_choice(number) for number in (1, 2, 3)], at=(0, -85)),
    ])


def _toon(number):
    return ui.node(f"name_toon_{number}_parent", hidden=True, children=[
        ui.sprite(f"cartoon/toon{number}_{panel}", at=place, children=[
            ui.sprite(widgets.bubble(264, 104), at=(0, BUBBLE_Y - 2)),
            ui.text(name=f"name_text_{panel}", at=(0, BUBBLE_Y + 8), size=28, width=232, lines=2),
        ])
        for panel, place in enumerate(PANEL_PLACES, 1)
    ])


def _name_fields():
    # One picture for both fields, white so that code can give it its colour.
    backs = centred(FIELD[0], 140, *(flat(box(-FIELD[0] / 2, y, *FIELD, 20), "#ffffff") for y in (-65, 7)))
    return [ui.sprite(backs, name="name_label_bg", at=(FIELD_X, 388))] + [
        [
            ui.text(key, at=(-290, y), size=28, align="left", width=145),
            ui.text(name=f"name_text_{name}", at=(-112, y), size=28, colour=palette.WHITE, align="left", width=330),
            ui.pressable(f"name_input_{name}", FIELD, [ui.icon("pencil", 42, at=(180, 0))], at=(FIELD_X, y)),
        ]
        for name, (key, y) in FIELDS.items()
    ]


def _entry_page():
    pencil = ui.sprite(widgets.round_button(52, "pencil", "white"), at=(112, 58))
    return ui.node("name_input_parent", hidden=True, children=[
        _heading("CartoonInputTitle"),
        _name_fields(),
        [ui.pressable(f"name_cut_{panel}", cartoons.SIZE, [pencil], at=place)
         for panel, place in enumerate(PANEL_PLACES, 1)],
        ui.text("CartoonInputHint", at=(0, -404), size=24, width=560),
        ui.button("name_confirm_button", "CartoonFinish", size=(300, 88), text_size=32, colour="green", at=(0, -486)),
    ])


def _credits():
    return ui.node("name_finish_parent", hidden=True, children=[
        ui.sprite(widgets.ribbon(580, 96, "pink"), at=(0, 470)),
        ui.caption(name="name_text_title", at=(0, 478), size=40, width=420),
        ui.text(name="name_text_writer", at=(0, 394), size=28, width=560),
        ui.sprite(logo(), at=(0, -436), scale=0.6),
    ])


def _result_page():
    return ui.node("name_finish_button_parent", hidden=True, children=[
        _heading("CartoonDoneTitle"),
        ui.box((492, 864), palette.INK, at=(0, 24)),
        ui.node("name_screenshot", at=(0, 24)),
        ui.button("name_save_button", "CartoonSave", size=(236, 88), colour="blue", at=(-128, -486)),
        ui.button("name_share_button", "CartoonShare", size=(236, 88), at=(128, -486)),
    ])


MAKER = ui.scene("scene_cartoon_popup", [
    _paper(),
    _menu(),
    [_toon(number) for number in (1, 2, 3)],
    _entry_page(),
    _credits(),
    _result_page(),
], enter="fade_in")

TEXT_ENTRY = ui.popup("scene_cartoon_input_popup", [
    ui.frame((570, 380), "CartoonTypeTitle", colour="pink", at=(0, 120), children=[
        ui.text("CartoonTypeName", name="name_text1", at=(0, 72), size=25, width=500),
        ui.text("CartoonTypeLine", name="name_text2", at=(0, 72), size=25, width=500, hidden=True),
        text_field("CartoonTypeHint", at=(0, -6)),
        ui.button("name_button", "Confirm", at=(0, -116)),
    ]),
])
