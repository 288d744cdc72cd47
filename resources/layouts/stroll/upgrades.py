"""The stroll's upgrade list."""

from layouts import ui
from layouts.play.rows import upgrade_row
from layouts.play.sheets import LIST, LIST_AT
from layouts.stroll.side_screen import side_screen

UPGRADES = side_screen("scene_stroll_upgrade", "name_menu_1", "Stroll_UpgradesTitle", "green", [
    ui.scroll_list("name_upgrade_scrollview", LIST, upgrade_row("foot"), at=LIST_AT),
])
