"""What covers the game while it waits for the server. Most waits are over before it has shown anything."""

from layouts import ui

PATIENCE_SECONDS = 0.3

SCENE = ui.scene("scene_network_loading", dim=0, children=[
    ui.node(enter="fade_in", delay=PATIENCE_SECONDS, children=[
        ui.box(ui.SCREEN, "#000000", opacity=110),
        ui.panel((340, 290), [
            ui.skeleton("ui_loading_indicator", "loading", skin="1", at=(0, 25)),
            ui.text("NetworkLoading", at=(0, -100), width=280),
        ]),
    ]),
])
