"""The copy machine's popup: a pod with its dog, the gauge, three upgrade rows and two pairs of buttons."""

from art.dogs import dog
from art.hotel import machine, rooms
from art.kit import palette as c
from art.kit import widgets
from art.kit.paint import at, cord, faded, ground_shadow, lettering, matte, silhouette
from art.kit.shapes import box

from layouts import ui
from layouts.play import rows

STAGE = (564, 280)
STAGE_Y = 252
POD_FLOOR = (132, 212)  # from the top left of the stage
DOG_AT = (POD_FLOOR[0] - STAGE[0] / 2, STAGE[1] / 2 - POD_FLOOR[1] + 60)
BUBBLE = (306, 156)
BUBBLE_AT = (118, 44)
STATUS_AT = (126, -102)
GAUGE = (500, 46)
GAUGE_AT = (28, -176)
BUTTONS_Y = -404
MESSAGE_AT = (0, 104)  # a message rises from here to the foot of the stage, where it covers no words


def _stage(inside="", glass=machine.LIT_GLASS):
    lamps = "".join(at(x, 38, machine.lamp(colour), scale=0.7) for x, colour in zip((-36, 0, 36), machine.LAMP_COLOURS))
    plinth = ground_shadow(0, 56, 118, 9) + matte(box(-106, 16, 212, 40, 14), c.TEAL) + lamps
    pipe = cord("M0 -180 L0 -230", c.CORAL, 18)
    return rooms.vignette(STAGE, 214, at(*POD_FLOOR, pipe, plinth, machine.pod(inside, glass)))


def _bubble(**options):
    words = ui.text(at=(9, 3), size=24, width=BUBBLE[0] - 54, lines=4, **options)
    return ui.sprite(widgets.bubble(*BUBBLE, "left", 0.6), at=BUBBLE_AT, children=words)


def _status(name, key, colour, children=()):
    tag = ui.pill((220, 44), ui.text(key, at=(0, 1), size=24, colour=colour, width=190), at=STATUS_AT)
    return ui.node(name, [tag, children])


def _empty():
    outline = faded(0.3, silhouette(c.SLATE, at(6, -2, dog(1, "sit", shadow=False), scale=1.25)))
    return ui.node("name_empty_parent", at=(0, STAGE_Y), children=[
        ui.sprite(_stage(outline + lettering(0, -64, "?", 60), machine.DARK_GLASS)),
        _bubble(key="CopyMachine_EmptyText"),
        ui.text("CopyMachine_Hint", at=(0, GAUGE_AT[1]), size=23, colour=c.BROWN, width=550),
    ])


def _ready():
    full = ui.gauge_fill("name_gauge_full", GAUGE, "yellow")
    return ui.node("name_ready_parent", at=(0, STAGE_Y), hidden=True, children=[
        ui.sprite(_stage()),
        ui.sprite(name="name_dog_image", at=DOG_AT, scale=1.15, flip_x=True),
        _bubble(name="name_dog_text"),
        _status("name_dog_waiting", "CopyMachine_Waiting", c.YELLOW),
        _status("name_dog_copying", "CopyMachine_Copying", c.LIME,
                ui.skeleton("hotel_machine_scanner", "animation", at=DOG_AT)),
        ui.icon("clock", 54, at=(-254, GAUGE_AT[1] + 1)),
        ui.gauge("name_gauge", GAUGE, label="name_gauge_text", at=GAUGE_AT, children=full),
    ])


def _row():
    def line(name, y, size, **options):
        return ui.text(name=name, at=(rows.TEXT_X, y), size=size, align="left", width=rows.TEXT_WIDTH, **options)

    moneys = (("bone", rows.BONES), ("shit", rows.POOP), ("foot", rows.FOOT_PRINTS))
    return ui.row("name_upgrade_group", rows.ROW, [
        ui.sprite("popup/ui_popup_list_gray", name="name_bg_ad"),
        ui.sprite(name="name_icon", at=rows.ICON_AT, scale=0.86),
        line("name_name", 34, 26),
        line("name_text_2", 2, 18, colour=c.BROWN),
        line("name_text_1", -30, 22),
        ui.pressable("name_button", rows.BUTTON, at=rows.BUTTON_AT, children=[
            ui.icon("video", 40, name="name_button_ad", at=(0, 20)),
            [ui.sprite(picture, name=f"name_button_{kind}", at=(0, 20), scale=0.72) for kind, picture in moneys],
            ui.caption(name="name_price", at=(0, -16), size=23, width=rows.BUTTON[0] - 20),
        ]),
    ])


COPY_MACHINE = ui.popup("scene_copy_machine_popup", [
    ui.frame((624, 960), "CopyMachine_Title", colour="teal", children=[
        _empty(),
        _ready(),
        ui.scroll_list("name_scrollview", (rows.ROW[0], 3 * rows.ROW[1]), _row(), at=(0, -154), ScrollSetBounceable=0),
        ui.button("name_button_left", "Close", at=(-130, BUTTONS_Y), colour="blue"),
        ui.button("name_button_right", "CopyMachine_Start", at=(130, BUTTONS_Y), colour="green"),
        ui.button("name_button_center", "Close", at=(-130, BUTTONS_Y), colour="blue", hidden=True),
        ui.button("name_button_copycancel", "CopyMachine_Stop", at=(130, BUTTONS_Y), colour="red", hidden=True),
    ]),
    ui.node("name_effect_parent2", at=MESSAGE_AT),
])
