"""The card of one star, with its dogs."""

from art import service
from art.kit import palette
from layouts import ui
from layouts.shared.coupon_foot import coupon_foot

DOG_COUNT = 5
DOG_STEP = 104


def _dog(number):
    x = (number - (DOG_COUNT + 1) / 2) * DOG_STEP
    return ui.well((98, 104), at=(x, -172),
                   children=[ui.sprite(name=f"name_dog_icon_{number}", scale=0.86, hidden=True)])


SCENE = ui.popup("scene_star_info_popup", [
    ui.frame((590, 740), "", colour="purple", children=[
        ui.sprite(service.night_sky(), at=(0, 158)),
        ui.sprite(name="name_icon", at=(0, 158), scale=1.2, idle="bob"),
        coupon_foot(at=(216, 76), colour=palette.LILAC),
        # Before the button, whose caption has the same name.
        ui.text(name="name_text", at=(0, -40), size=24, width=510, lines=4),
        [_dog(number) for number in range(1, DOG_COUNT + 1)],
        ui.button("name_button_left", "Close", colour="grey", at=(-124, -290), command=ui.CLOSE, sound="fx02"),
        ui.button("name_button_right", "Photo_Share", at=(124, -290)),
    ]),
])
