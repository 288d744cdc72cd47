"""The hotel, from the back to the front. It is placed in screen points, from the lower left corner."""

from art.hotel import machine
from art.kit import icons, widgets
from art.kit import palette as c
from art.kit.paint import Picture, greyed

from layouts import ui
from layouts.hotel.desk import desk
from layouts.play.top_bar import counters

# Dogs keep 50 from each edge. That leaves y 335 to 715, out of the machine's reach of 140, so no mere tap loads it.
FIELD = (640, 480)
FIELD_MIDDLE_Y = 525
MACHINE_AT = (488, 858)
MACHINE_TOUCH = (250, 220)
DISPLAY = (166, 34)
DISPLAY_Y = -machine.DISPLAY_Y * machine.IN_HOTEL
MENU_Y = 1016
BUTTON = (92, 96)


def _machine():
    idle = [
        ui.sprite(machine.shrunk(machine.SIZE, machine.machine(is_lit=False))),
        ui.text("Hotel_MachineIdle", at=(0, DISPLAY_Y + 1), size=19, colour=c.YELLOW, width=146, idle="blink"),
    ]
    full = ui.node("name_copy_gauge_full", hidden=True, children=[
        ui.gauge_fill("", DISPLAY, "yellow"),
        ui.text("Hotel_MachineDone", at=(0, 1), size=21, width=140),
    ])
    return ui.node(screen="left_bottom", at=MACHINE_AT, children=[
        ui.pressable("name_copy_machine_off", MACHINE_TOUCH, idle),
        ui.node("name_copy_machine", ui.skeleton("hotel_machine_working", "animation"), touch=MACHINE_TOUCH,
                sound="fx01", hidden=True),
        ui.skeleton("hotel_machine_done", "animation", name="name_copy_machine_spine", hidden=True),
        ui.gauge("name_copy_gauge_active", DISPLAY, name="name_copy_gauge_bg", at=(0, DISPLAY_Y), children=full),
    ])


def _menu():
    spent = Picture(*BUTTON, greyed(widgets.icon_button(*BUTTON, "key", caption=24).drawing))
    extend_at = (158, MENU_Y)
    return [
        ui.icon_button("name_base_button", "kennel", "Hotel_Yard", size=BUTTON, at=(58, MENU_Y), sound=""),
        ui.icon_button("name_hotel_extend_button", "key", "Hotel_Extend", size=BUTTON, at=extend_at),
        ui.sprite(spent, name="name_hotel_extend_button_off", at=extend_at, hidden=True, children=[
            ui.text("MAX", at=(0, -24), size=17, width=70),
        ]),
        ui.round_button("name_topmenu_config_icon", "gear", size=68, colour="blue", at=(592, MENU_Y + 10)),
        ui.red_dot("name_option_reddot", at=(616, MENU_Y + 34)),
    ]


HOTEL = ui.scene("scene_hotel", [
    ui.sprite(name="name_bg"),
    _machine(),
    ui.node("name_field", size=FIELD, screen="left_bottom", at=(FIELD[0] / 2, FIELD_MIDDLE_Y)),
    ui.node("name_dog_parent"),
    ui.node("name_effect_parent"),
    ui.node(screen="left_bottom", children=[counters(icons.icon("hotel", 54)), _menu(), desk()]),
])
