"""The stroll: the ground and the pack, under either the menu or the display of a walk."""

from art.kit import icons, widgets
from art.kit import palette as c
from art.kit.paint import centred, flat, stroke
from art.kit.shapes import circle
from art.stroll import pickups, tiles
from art.stroll.stages import STAGES

from layouts import ui
from layouts.play.bottom_bar import BAR_HEIGHT, FOOD_BUTTON, plank
from layouts.play.rows import FOOT_PRINTS, POOP
from layouts.play.top_bar import COUNTER_Y, counter
from layouts.stroll.side_screen import OPTIONS_AT, TABS, bar_button

HUD_Y = 1074


def _screen(name="", children=(), **options):
    """A node whose children count in screen points."""
    return ui.node(name, children, screen="left_bottom", **options)


def _ground():
    """The first piece has its crossroads under the pack."""
    left, bottom = (ui.SCREEN[0] - tiles.WIDTH) // 2, (ui.SCREEN[1] - tiles.HEIGHT) // 2
    places = [(left + column * tiles.WIDTH, bottom + row * tiles.HEIGHT) for row in range(3) for column in range(3)]
    return [
        [ui.box(ui.SCREEN, stage.ground, name=f"name_background_layer_{number}", hidden=True)
         for number, stage in enumerate(STAGES, 1)],
        _screen(children=[ui.sprite(name=f"name_background_{number}", at=place, anchor="left_bottom")
                          for number, place in enumerate(places, 1)]),
    ]


def _counters():
    return [
        ui.sprite(plank(60), at=(320, 1106), flip_y=True),
        counter("name_dog_money1", icons.icon("puppy", 58), 120, at=(82, COUNTER_Y)),
        counter("name_dog_money2", FOOT_PRINTS, 232, at=(278, COUNTER_Y)),
        counter("name_dog_money3", POOP, 150, at=(490, COUNTER_Y)),
    ]


def _start_button():
    return ui.picture_button("name_push_button", widgets.button(*FOOD_BUTTON, "green"), at=(320, 68), children=[
        ui.icon("stroll", 50, at=(-52, 20)),
        ui.caption("Stroll_Start", at=(26, 20), size=29, width=104),
        ui.pill((140, 34), at=(0, -28), children=ui.text(name="name_cooltime", size=23, colour=c.WHITE, width=124)),
    ])


def _menu():
    shop_mark = {"name_menu_3": ui.red_dot("name_menu3_reddot", at=(32, 34), scale=0.85)}
    post_mark = ui.red_dot("name_option_reddot", at=(-20, 12), scale=0.7)
    return _screen("name_menu_parent", [
        _counters(),
        ui.round_button("name_topmenu_config_icon", "gear", size=54, at=OPTIONS_AT, colour="blue", children=post_mark),
        ui.sprite(plank(BAR_HEIGHT), at=(320, BAR_HEIGHT / 2)),
        bar_button("name_base_button", "kennel", "Stroll_Yard", x=62),
        [bar_button(name, *tab, children=shop_mark.get(name, ())) for name, tab in TABS.items()],
        _start_button(),
        ui.button("name_auto_stroll_button", "Stroll_AutoStroll", size=(240, 70), at=(320, 204), colour="blue",
                  hidden=True),
        ui.caption(name="name_auto_cooltime", at=(320, 190), size=27, width=400, hidden=True),
    ])


def _finger():
    ring = centred(96, 96, flat(circle(0, 0, 40), c.WHITE, 0.4), stroke(circle(0, 0, 40), c.WHITE, 6))
    return ui.node("name_finger", [ui.sprite(ring, name="name_finger_effect"), ui.icon("paw", 40)], hidden=True)


def _box_hints():
    """Code sets them up to 300 from the middle, where the screen's sides would cut them, so they are drawn in a bit."""
    hints = [ui.sprite(centred(112, 112, pickups.box_hint(colour), scale=scale), name=name, hidden=True)
             for name, colour, scale in (("name_navi_1", c.YELLOW, 0.88), ("name_navi_2", c.WHITE, 0.8))]
    x, y = ui.SCREEN[0] / 2, ui.SCREEN[1] / 2
    return ui.node(at=(x, y), scale=0.92, children=ui.node(at=(-x, -y), children=hints))


def _walk():
    clock = ui.sprite(widgets.badge(176, 68, "cream"), at=(112, HUD_Y), children=[
        ui.icon("clock", 72, at=(-70, 2)),
        ui.text(name="name_remain_time", at=(26, 1), size=40, width=108),
    ])
    return _screen("name_stroll_parent", hidden=True, children=[
        ui.node("name_dog_chat_parent"),
        _box_hints(),
        _finger(),
        clock,
        counter("name_footprint_value", FOOT_PRINTS, 196, at=(324, HUD_Y)),
        counter("name_box_value", centred(64, 64, pickups.CHEST, scale=0.64), 88, at=(494, HUD_Y)),
        ui.round_button("name_stroll_exit_button", "close", size=72, colour="red", at=(590, HUD_Y)),
        ui.pill((400, 44), at=(320, 50), children=ui.text("Stroll_Hint", size=22, colour=c.WHITE, width=376)),
    ])


STROLL = ui.scene("scene_stroll", [
    _ground(),
    ui.sprite(name="name_bg"),
    _screen("name_object_parent"),
    ui.node("name_dog_parent"),
    _screen("name_effect_parent"),
    _menu(),
    _walk(),
    ui.node("name_effect_parent2", at=(0, 180)),
])
