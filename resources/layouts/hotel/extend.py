"""The offer of more rooms."""

from art.dogs import UNIQUES, dog
from art.hotel import furniture, rooms
from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, glow

from layouts import ui

BELLHOP = UNIQUES[29]
FIGURE = (160, 104)


def _corridor():
    shine = "".join(props.twinkle(*spot) for spot in ((352, 50, 13), (474, 74, 15), (466, 28, 9), (344, 120, 9)))
    return rooms.vignette(
        (510, 250), 186,
        at(90, 186, furniture.door(1, c.TEAL)), at(250, 186, furniture.door(2, c.PINK)),
        glow(410, 110, 130, c.YELLOW), at(410, 186, furniture.door("+", c.ORANGE)), shine,
        at(300, 234, dog(BELLHOP, "wave", "happy"), scale=1.15, flip=True),
    )


def _figure(x, key, children):
    label = ui.text(key, at=(0, 28), size=20, colour=c.BROWN, width=FIGURE[0] - 16)
    return ui.well(FIGURE, [label, children], at=(x, -124), colour="white")


EXTEND = ui.popup("scene_hotel_extend_popup", [
    ui.frame((570, 660), "Hotel_ExtendTitle", colour="teal", children=[
        ui.sprite(_corridor(), at=(0, 112)),
        ui.text("Hotel_ExtendText", at=(0, -42), size=26, width=510),
        _figure(-174, "Hotel_RoomsNow", ui.text(name="name_current_value", at=(0, -14), size=42, width=130)),
        _figure(0, "Hotel_RoomsAdded", [
            ui.text("+", at=(-16, -14), size=42, colour=c.LEAF),
            ui.text(name="name_extend_value", at=(0, -14), size=42, colour=c.LEAF, align="left", width=70),
        ]),
        _figure(174, "Hotel_Price", [
            ui.sprite("gamemoney/gamemoney04", at=(-40, -15), scale=0.9),
            ui.text(name="name_shit_value", at=(28, -14), size=42, width=80),
        ]),
        ui.button("name_button_left", "Close", at=(-126, -250), colour="blue"),
        ui.button("name_button_right", "Hotel_Extend", at=(126, -250)),
    ]),
])
