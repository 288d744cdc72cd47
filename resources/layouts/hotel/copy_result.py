"""How a copy came out: the dog in the machine's left pod, and what it made in the right one."""

from art.hotel import machine, rooms
from art.kit import palette as c
from art.kit import props, widgets
from art.kit.paint import at, soft
from art.kit.shapes import fluff

from layouts import ui

STAGE = (530, 460)
STAGE_Y = 82
MACHINE_AT = (265, 236)  # from the top left of the stage
DOG_Y = STAGE_Y + STAGE[1] / 2 - MACHINE_AT[1] - machine.POD_FLOOR_Y + 60
DISPLAY_Y = STAGE_Y + STAGE[1] / 2 - MACHINE_AT[1] - machine.DISPLAY_Y


def _triumph():
    stars = "".join(props.twinkle(*spot) for spot in ((40, 110, 18), (486, 84, 20), (500, 190, 12), (84, 44, 11)))
    sunburst = at(-85, -150, widgets.rays(700).drawing)
    return rooms.vignette(STAGE, 350, sunburst, at(*MACHINE_AT, machine.machine()), stars)


def _mishap():
    puffs = ((446, 104, 30), (478, 62, 22), (452, 30, 14), (306, 100, 18))
    smoke = "".join(soft(fluff(x, y, radius * 1.2, radius, 7), c.SILVER) for x, y, radius in puffs)
    return rooms.vignette(STAGE, 350, at(*MACHINE_AT, machine.machine(is_lit=False)), smoke)


def _outcome(name, key, picture, colour, children=()):
    return ui.node(name, [
        ui.sprite(picture, at=(0, STAGE_Y)),
        children,
        ui.text(f"{key}Title", at=(0, DISPLAY_Y + 1), size=32, colour=colour, width=250),
        ui.text(f"{key}Text", at=(0, -202), size=26, width=520, lines=2),
    ])


def _fanfare():
    return ui.skeleton("ui_effect_reveal", "action", loop=False, at=(0, DOG_Y + 20), scale=0.9)


COPY_RESULT = ui.popup("scene_copy_result_popup", [
    ui.frame((590, 800), "CopyResult_Title", colour="teal", children=[
        _outcome("name_success_parent", "CopyResult_Success", _triumph(), c.YELLOW, _fanfare()),
        _outcome("name_fail_parent", "CopyResult_Fail", _mishap(), c.WHITE),
        ui.sprite(name="name_dog_left", at=(-machine.POD_X, DOG_Y), scale=1.15, flip_x=True),
        ui.sprite(name="name_dog_right", at=(machine.POD_X, DOG_Y), scale=1.15),
        ui.button("name_button_left", "CopyResult_Later", at=(-130, -314), colour="blue"),
        ui.button("name_button_right", "CopyResult_Take", at=(130, -314)),
    ]),
])
