"""The developer console's log: one scrolling pane for each kind of line."""

from art.kit import palette
from layouts import ui

KINDS = ("hero_log", "hero_status", "crew_log", "monster_log", "skill_log", "battle_log", "etc_log")
PANE = (600, 112)
PANE_STEP = 144
MOST_LINES = 151


def _pane(index, kind):
    lines = ui.text(name=f"name_{kind}_text", size=16, colour=palette.WHITE, align="left", anchor="left_top",
                    at=(8 - PANE[0] / 2, 0), valign="top", width=PANE[0] - 16, lines=MOST_LINES)
    return ui.node(at=(0, 470 - index * PANE_STEP), children=[
        ui.text(kind.replace("_", " "), align="left", at=(-PANE[0] / 2, 70), size=18, colour=palette.YELLOW),
        ui.box(PANE, palette.CHARCOAL),
        ui.scroll(f"name_{kind}_scrollview", PANE, [lines]),
    ])


SCENE = ui.scene("scene_combat_log", dim=220, children=[
    [_pane(index, kind) for index, kind in enumerate(KINDS)],
    ui.button("name_log_clear_button", "Clear", colour="red", at=(-124, -510)),
    ui.button("name_button_close", "Close", at=(124, -510), command=ui.CLOSE),
])
