"""The skills' buttons, which appear one by one as they are bought. They are placed in screen points."""

from typing import NamedTuple

from art import row_icons
from art.kit import palette, widgets
from art.kit.paint import Picture, faded, greyed, small

from layouts import ui

CHARGED_POINTS = 76
SWITCH_POINTS = 56
GAUGE = (70, 16)
CHARGED_X = (167, 269, 371, 473)
SWITCH_X = (36, 104, 172, 240)
CHARGED_Y = 222
SWITCH_Y = 904


class Skill(NamedTuple):
    number: int  # ends the names of its objects
    icon: str
    key: str
    at: tuple
    has_gauge: bool = False
    can_be_active: bool = False
    glows: bool = True


CHARGED = [
    Skill(6, "gift", "Skill_Gift", (CHARGED_X[0], CHARGED_Y), has_gauge=True, can_be_active=True),
    Skill(7, "howl", "Skill_Howl", (CHARGED_X[1], CHARGED_Y), has_gauge=True, can_be_active=True),
    Skill(5, "auto_merge", "Skill_AutoMerge", (CHARGED_X[2], CHARGED_Y), has_gauge=True),
    Skill(4, "auto_food", "Skill_AutoFood", (CHARGED_X[3], CHARGED_Y), has_gauge=True),
]
SWITCHES = [
    Skill(2, "no_merge", "Skill_Friends", (SWITCH_X[0], SWITCH_Y), glows=False),
    Skill(1, "stay", "Skill_Stay", (SWITCH_X[1], SWITCH_Y), glows=False),
    Skill(3, "lucky_merge", "Skill_Lucky", (SWITCH_X[2], SWITCH_Y), can_be_active=True),
    Skill(8, "auto_howl", "Skill_Encore", (SWITCH_X[3], SWITCH_Y), glows=False),
]


def _face(skill, size, colour, is_lit=True):
    emblem = small(size / 2, size * 0.46, row_icons.drawings()[skill.icon], size * 0.0068)
    plate = widgets.round_button(size, colour=colour).drawing
    return Picture(size, size, plate + (emblem if is_lit else faded(0.85, greyed(emblem))))


def _gauge(skill, at):
    full = ui.gauge_fill("name_skill_gauge_full", GAUGE, "yellow", hidden=True)
    name = f"name_left_menu_gauge_bg_{skill.number}"
    return ui.gauge("name_skill_gauge_active", GAUGE, name=name, at=at, hidden=True, children=full)


def _controls(skill):
    size = CHARGED_POINTS if skill.has_gauge else SWITCH_POINTS
    x, y = skill.at
    foot = y - size / 2
    caption_y, text_size = (foot - 25, 16) if skill.has_gauge else (foot - 10, 16)

    def part(kind):
        return {"name": f"name_left_menu_{kind}_{skill.number}", "hidden": True}

    return [
        ui.skeleton("ui_skill_button", at=skill.at, scale=size / 90, **part("spine")) if skill.glows else None,
        ui.picture_button(picture=_face(skill, size, "cream", is_lit=False), at=skill.at, **part("icon_off")),
        ui.picture_button(picture=_face(skill, size, palette.LIME), at=skill.at, **part("icon_on")),
        ui.sprite(_face(skill, size, "yellow"), at=skill.at, **part("icon_active")) if skill.can_be_active else None,
        _gauge(skill, (x, foot - 4)) if skill.has_gauge else None,
        ui.caption(skill.key, at=(x, caption_y), size=text_size, width=size + 16, **part("name")),
    ]


def charged_skills():
    """Those with a gauge, over the food button."""
    return [_controls(skill) for skill in CHARGED]


def switches():
    """Those that are only on or off, under the left drawer."""
    return [_controls(skill) for skill in SWITCHES]
