"""The quit prompt, over a card that leads to the publisher's page."""

from art.dogs import dog
from art.kit import palette, widgets
from art.kit.paint import Picture, at
from layouts import ui
from layouts.shared.coupon_foot import coupon_foot

BUTTON = (220, 84)
CARD = (540, 124)


def farewell():
    """One dog waves, one has not noticed, and one would rather you stayed."""
    waving = at(90, 170, dog(2, "wave", "eager"), scale=1.15, flip=True)
    asleep = at(365, 170, dog(3, "lie", "asleep"), scale=1.1)
    return Picture(460, 200, waving + asleep + at(228, 182, dog(1, "sit", "sad"), scale=1.5))


PROMPT = ui.frame((540, 540), "QuitHeading", name="name_old_base", at=(0, 80), children=[
    ui.well((460, 200), at=(0, 75), children=[ui.sprite(farewell())]),
    ui.text("QuitMessage", name="name_message", at=(0, -80), width=450, lines=2),
    ui.button("name_button_quit", "QuitLeave", size=BUTTON, colour="red", at=(-120, -190), command=ui.run("exit_game")),
    ui.button("name_button_stay", "QuitStay", size=BUTTON, colour="green", at=(120, -190), command=ui.CLOSE),
    coupon_foot(at=(200, 146)),
])

PROMOTION = ui.node("name_ad_base", at=(0, -272), children=[
    ui.picture_button("name_ad_image", widgets.panel(*CARD, "white"), touch=CARD, children=[
        ui.icon("kennel", 84, at=(-202, 2)),
        ui.text("QuitPromotion", align="left", at=(-144, 20), size=28, width=330),
        ui.text("QuitPromotionHint", align="left", at=(-144, -16), size=20, colour=palette.BROWN, width=330),
    ]),
    coupon_foot(at=(222, 0)),
])

SCENE = ui.popup("scene_exit_popup", [PROMPT, PROMOTION])
