"""The card of a dog, ordinary or unique, and the popup that shares it."""

from art.kit import palette as c
from art.kit import scenery, widgets
from art.kit.paint import Picture, at, clipped, flat, gradient
from art.kit.shapes import box, ellipse

from layouts import ui
from layouts.shared.coupon_foot import coupon_foot

STAGE = (510, 310)
STAGE_AT = (0, 176)
BUBBLE = (190, 96)
BUBBLE_AT = (-110, 84)
FACTS = {"name_text_2": (0, 0), "name_text_3": (0, 1), "name_text_4": (0, 2), "name_text_5": (1, 0),
         "name_text_6": (1, 1)}


def _meadow():
    width, height = STAGE
    shape = box(0, 0, width, height, 22)
    land = flat(ellipse(width / 2, height + 40, 420, 135), c.LIME)
    flowers = at(52, 296, scenery.tulip()) + at(472, 296, scenery.daisy()) + at(380, 294, scenery.tuft(c.GREEN))
    rays = at(width / 2 - 300, -130, widgets.rays(600, c.WHITE).drawing)
    home = at(424, 250, scenery.kennel(), scale=0.9) + at(74, 246, scenery.bush())
    return Picture(width, height, clipped(shape, gradient(shape, c.SKY, c.ICE), rays, land, home, flowers))


def _speech(key, **options):
    return ui.text(key, size=21, width=BUBBLE[0] - 26, lines=2, **options)


def _stage():
    bubble = widgets.bubble(*BUBBLE, tail_at=0.72)
    words_at = (BUBBLE_AT[0], BUBBLE_AT[1] + 10)
    return ui.sprite(_meadow(), at=STAGE_AT, children=[
        ui.skeleton("ui_effect_reveal", name="name_spine"),
        ui.sprite(name="name_dog_img", at=(0, -44), scale=1.3),
        ui.sprite(bubble, name="name_dog_chat_img", at=BUBBLE_AT),
        _speech("DogCard_Guess", name="name_dog_chat_1", at=words_at),
        ui.sprite(bubble, name="name_dog_chat_2", at=BUBBLE_AT, hidden=True,
                  children=_speech("DogCard_Hello", at=(0, 10))),
        coupon_foot(at=(222, 122)),
    ])


def _facts():
    return ui.well((STAGE[0], 124), at=(0, -232), children=[
        ui.text(name=name, at=(-236 + 256 * column, 35 - 37 * row), size=20, align="left", width=240 - 16 * column)
        for name, (column, row) in FACTS.items()
    ])


CARD = ui.popup("scene_collection_info_popup", dim=190, children=[
    ui.frame((580, 860), "", title_name="name_text_1", children=[
        _stage(),
        ui.text(name="name_dog_name", at=(0, -18), size=38, width=500),
        ui.text(name="name_text_description", at=(0, -104), size=24, colour=c.BROWN, width=490, lines=3),
        _facts(),
        ui.button("name_button", at=(-130, -352), size=(230, 80), colour="blue", text_name="name_button_text",
                  command=ui.CLOSE),
        ui.button("name_button2", at=(122, -352), size=(250, 80), text_name="name_button2_text"),
    ]),
])


def _network_button(name, key, icon, colour, x):
    size = (200, 190)
    return ui.picture_button(name, widgets.icon_button(*size, icon, colour, caption=52), at=(x, -56), children=[
        ui.caption(key, at=(0, -56), size=27, width=size[0] - 24),
    ])


SHARE = ui.popup("scene_sns_select_popup", [
    ui.frame((540, 400), "InfoShare_Share", colour="blue", children=[
        ui.text("DogShare_Text", at=(0, 80), size=25, width=440),
        _network_button("name_weibo_button", "DogShare_Weibo", "megaphone", "teal", -112),
        _network_button("name_local_button", "DogShare_Instagram", "camera", "pink", 112),
    ]),
    ui.node("name_effect_parent"),
])
