"""The title: the logo and some of the dogs, in front of whichever landscape was drawn."""

from layouts import ui

UPDATE_NOTICE = ui.node("name_update_parent", hidden=True, children=[
    ui.box(ui.SCREEN, "#000000", opacity=130),
    ui.frame((520, 440), "TitleUpdateHeading", close=None, at=(0, -140), children=[
        ui.icon("gift", 110, at=(0, 75)),
        ui.text("TitleUpdateMessage", at=(0, -35), width=440, lines=3, size=24),
        ui.button("name_update_button", "TitleUpdateButton", colour="green", at=(0, -145)),
    ]),
])

SCENE = ui.scene("scene_title", children=[
    ui.sprite("common/ui_common_bg_01", name="name_background"),
    ui.caption("TitleLoading", at=(0, -480), width=560, idle="blink"),
    UPDATE_NOTICE,
])
