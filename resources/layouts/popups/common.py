"""The common popup. Code moves a lone button to the middle of its parent."""

from art.dogs import dog
from art.kit import props
from art.kit.paint import Picture, at, small

from layouts import ui

SIZE = (570, 480)
PICTURE_Y = -30


def _company():
    """Two dogs that keep a message company when it has no picture of its own."""
    dogs = at(70, 116, dog(1, "sit", "content"), flip=True) + at(230, 116, dog(2, "sit", "content"))
    return Picture(300, 126, dogs + small(150, 100, props.ball(), 0.42))


def _body():
    return [
        ui.text(name="name_text", at=(0, 92), size=27, width=500, lines=3),
        ui.sprite(_company(), name="name_company", at=(0, PICTURE_Y), hidden=True),
        ui.well((440, 116), name="name_reward_plate", at=(0, PICTURE_Y)),
        ui.sprite(name="name_reward_icon", at=(-148, PICTURE_Y)),
        ui.text(name="name_reward_text", at=(52, PICTURE_Y), size=38, width=280, lines=2),
    ]


def _buttons():
    return ui.node(at=(0, -158), children=[
        ui.button("name_button_left", "Close", at=(-126, 0), colour="blue"),
        ui.button("name_button_right", "Confirm", at=(126, 0)),
    ])


COMMON = ui.popup("scene_common_popup", [
    ui.frame(SIZE, "", close="name_close_button", children=[
        ui.icon("bone", 52, name="name_title_ornament", at=(0, SIZE[1] / 2 - 32), rotate=35, hidden=True),
        _body(),  # before the buttons, whose captions have its name
        _buttons(),
    ]),
])
