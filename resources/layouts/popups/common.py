"""The common popup. Code moves a body without a picture, and a lone button, to the origin of its parent."""

from layouts import ui

SIZE = (570, 460)


def _body():
    return ui.node(at=(0, 14), children=[
        ui.text(name="name_text", at=(0, 76), size=27, width=500, lines=3),
        ui.well((440, 112), name="name_reward_plate", at=(0, -42), colour="white"),
        ui.sprite(name="name_reward_icon", at=(-140, -42)),
        ui.text(name="name_reward_text", at=(62, -42), size=30, width=280, lines=2),
    ])


def _buttons():
    return ui.node(at=(0, -158), children=[
        ui.button("name_button_left", "Close", at=(-126, 0), colour="blue"),
        ui.button("name_button_right", "Confirm", at=(126, 0)),
    ])


COMMON = ui.popup("scene_common_popup", [
    ui.frame(SIZE, "", close="name_close_button", children=[
        ui.icon("paw", 44, name="name_title_ornament", at=(0, SIZE[1] / 2 - 32), hidden=True),
        _body(),  # before the buttons, whose captions have its name
        _buttons(),
    ]),
])
