"""The choice of a stage, two to a page."""

from art.kit import palette as c
from art.kit import widgets
from art.kit.paint import centred
from art.stroll import pickups, postcards
from art.stroll.stages import STAGES

from layouts import ui
from layouts.shared.coupon_foot import coupon_foot

SIZE = (596, 920)
CARD = (540, 350)
UPPER_Y, LOWER_Y = 196, -160


def _card(number, y, *, hidden=False, children=()):
    stage = STAGES[number - 1]
    return ui.node(f"name_parent_{number}", at=(0, y), hidden=hidden, children=[
        ui.sprite(widgets.row(*CARD)),
        ui.sprite(postcards.card(stage, (516, 238)), at=(0, 45)),
        ui.sprite(centred(72, 72, pickups.piece(stage), scale=0.68), at=(-220, -118)),
        ui.text(f"Stroll_Stage{number}", at=(-178, -103), size=30, align="left", width=260),
        ui.text(f"Stroll_Stage{number}_Finds", at=(-178, -137), size=20, colour=c.BROWN, align="left", width=260),
        ui.picture_button("name_start_button", pickups.go_button("green", "Go!"), at=(172, -120)),
        children,
    ])


STAGE_SELECT = ui.popup("scene_stroll_select_popup", [
    ui.frame(SIZE, "Stroll_SelectTitle", colour="green", children=[
        _card(1, UPPER_Y, children=coupon_foot(at=(222, -48))),
        _card(4, LOWER_Y),
        _card(2, UPPER_Y, hidden=True),
        _card(3, LOWER_Y, hidden=True),
        ui.button("name_back_button", "Prev", size=(250, 72), at=(-140, -388), colour="blue", hidden=True),
        ui.button("name_next_button", "Stroll_MorePlaces", size=(250, 72), at=(140, -388)),
    ]),
])
