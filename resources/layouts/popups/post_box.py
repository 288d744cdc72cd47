"""The post box."""

from art.dogs import UNIQUES, dog
from art.kit import palette, widgets
from art.kit.paint import Picture, at

from layouts import ui

SIZE = (596, 800)
ROW = (536, 130)
BUTTON = (176, 100)
POSTIE = Picture(300, 270, at(160, 254, dog(UNIQUES[31], "sit", "asleep"), scale=1.9))


def _reward(letter):
    return [
        ui.sprite(name=f"name_icon_{letter}", at=(-44, 4), hidden=True),
        ui.caption(name=f"name_price_{letter}", at=(34, 20), size=26, width=92, hidden=True),
    ]


def _row():
    receive = ui.picture_button("name_button", widgets.button(*BUTTON, "green"), touch=BUTTON, at=(164, 0), children=[
        [_reward(letter) for letter in "bsf"],
        ui.caption("PostGet", at=(34, -12), size=22, width=92),
    ])
    return ui.row("name_post_group", ROW, [
        ui.row_back(ROW),
        ui.icon("post", 64, at=(-218, 2)),
        ui.text(name="name_text_2", at=(-174, 18), size=24, align="left", width=240, lines=2),
        ui.text(name="name_title_right", at=(66, 18), align="right"),
        ui.text(name="name_text_1", at=(-174, -32), size=20, colour=palette.BROWN, align="left", width=240),
        receive,
    ])


def _empty_notice():
    return ui.text("PostEmpty", name="name_center_text", at=(0, -50), size=28, width=480, lines=2, hidden=True,
                   children=[ui.sprite(POSTIE, at=(0, 186))])


POST_BOX = ui.popup("scene_post_popup", [
    ui.frame(SIZE, "PostTitle", colour="blue", children=[
        ui.well((552, 586), at=(0, 12)),
        _empty_notice(),
        ui.scroll_list("name_post_scrollview", (ROW[0], 570), _row(), at=(0, 12)),
        ui.button("name_button_right", "PostGetAll", size=(280, 80), at=(0, -332)),
    ]),
    ui.node("name_effect_parent", at=(0, -250)),  # a notice stops rising below the empty box's text
])
