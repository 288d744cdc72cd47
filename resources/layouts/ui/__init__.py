"""The layout language: `from layouts import ui`. CONTRIBUTING.md has the guide, layouts/gallery.py an example."""

from .elements import (
    CLOSE, action, bar, box, grid, group, node, push, rich_text, run, scroll, scroll_bar, show_state, skeleton, sprite,
    state, text,
)
from .pieces import (
    button, caption, close_button, frame, gauge, gauge_fill, icon, icon_button, page_bar, panel, picture_button, pill,
    pressable, red_dot, round_button, row, row_back, scroll_list, tab, well,
)
from .scenes import SCREEN, popup, scene
