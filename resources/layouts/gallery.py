"""Every object type and shared piece on two scenes: the model to copy, and the tests' ground.

They are left out of the game's scene list, so no player can reach them.
"""

from art.kit import palette

from layouts import ui

ROW = (540, 110)
LONG_TEXT = "A label wraps between words and shrinks when even that is not enough to keep it inside its box."
TAGGED_TEXT = "Rich text wraps between words too, and obeys <d_color_red>colour tags<d_color_black> as it goes along."


def _buttons():
    return [
        ui.button("name_button_popup", "Open", at=(-180, 470), command=ui.push("scene_gallery_popup")),
        ui.button("name_button_long", "A caption that is too long", at=(50, 470), colour="green"),
        ui.icon_button("name_button_shop", "shop", "Shop", at=(230, 470), children=[
            ui.red_dot("name_new", at=(40, 40), hidden=False),
        ]),
        ui.page_bar("name_previous", "name_page", "name_next", at=(-130, 375)),
        ui.gauge("name_gauge", (240, 36), label="name_gauge_text", at=(170, 375)),
    ]


def _tabs(chosen):
    return [
        ui.tab(f"name_tab_{page}", page.title(), (180, 56), at=(x, 140), selected=page == chosen,
               command=ui.show_state(page))
        for page, x in (("texts", -170), ("pictures", 20))
    ]


def _pages():
    return ui.node(at=(0, 160), children=[
        ui.panel((590, 230), [
            ui.state("texts", [
                _tabs("texts"),
                ui.text(LONG_TEXT, name="name_long_text", at=(0, 48), size=30, width=520, lines=2),
                ui.rich_text(TAGGED_TEXT, name="name_rich_text", at=(0, -48), width=520, lines=2),
            ]),
            ui.state("pictures", hidden=True, children=[
                _tabs("pictures"),
                ui.sprite("common/icon_puppy", name="name_picture", at=(-200, 30), idle="bob"),
                ui.box((90, 90), palette.TEAL, name="name_box", at=(-70, 30)),
                ui.sprite("common/icon_heart", at=(45, 30), rotate=20, flip_x=True, tint=palette.PINK),
                ui.skeleton("ui_loading_indicator", "loading", skin="1", name="name_skeleton", at=(190, 30), scale=0.5),
                ui.icon("star", 48, name="name_star", at=(-100, -60), **ui.grid(5, step=(50, 0))),
            ]),
        ]),
    ])


def _row():
    return ui.row("name_row", ROW, [
        ui.row_back(ROW, socket=True),
        ui.sprite(name="name_icon", at=(-215, 0), scale=0.65),
        ui.text(name="name_name", at=(-160, 0), align="left", width=250),
        ui.button("name_button", "Take", size=(140, 68), at=(180, 0), colour="blue"),
    ])


GALLERY = ui.scene("scene_gallery", [
    ui.box(ui.SCREEN, palette.SKY),
    _buttons(),
    _pages(),
    ui.well((580, 540), at=(0, -260)),
    ui.scroll_list("name_list", (550, 510), _row(), at=(0, -260)),
    # Runs while the scene is built, after the states that it chooses between.
    ui.action(ui.show_state("texts")),
])

POPUP = ui.popup("scene_gallery_popup", closes_on_outside_tap=True, children=[
    ui.frame((540, 420), "A popup", [
        ui.text(LONG_TEXT, name="name_message", at=(0, 10), width=460, lines=4),
        ui.button("name_button_left", "Cancel", at=(-120, -135), colour="grey", command=ui.CLOSE),
        ui.button("name_button_right", "Accept", at=(120, -135)),
    ]),
])

SCENES = [GALLERY, POPUP]
