"""The unique dogs' half of the album."""

from layouts import ui
from layouts.play import sheets

BOOK = ui.scene("scene_udog_collection", dim=0, children=[
    ui.node(screen="left_bottom", children=[
        sheets.veil(),
        ui.frame(sheets.ALBUM, "Unique_BookTitle", colour="purple", at=sheets.SHEET_AT, children=[
            sheets.album_pages("name_button_left", "Unique_BackToAlbum", "teal"),
        ]),
    ]),
])
