"""The title: the logo and some of the dogs, in front of whichever landscape was drawn."""

from art.kit import palette, widgets
from layouts import ui

LOGO_AT = (0, 368)

UPDATE_NOTICE = ui.node("name_update_parent", hidden=True, children=[
    ui.box(ui.SCREEN, "#000000", opacity=130),
    ui.frame((520, 440), "TitleUpdateHeading", close=None, at=(0, -140), children=[
        ui.icon("gift", 110, at=(0, 75)),
        ui.text("TitleUpdateMessage", at=(0, -35), width=460, lines=2),
        ui.button("name_update_button", "TitleUpdateButton", colour="green", at=(0, -145)),
    ]),
])

SCENE = ui.scene("scene_title", children=[
    ui.sprite("common/ui_common_bg_01", name="name_background"),
    ui.skeleton("ui_title_light", "animation", at=LOGO_AT),
    ui.skeleton("ui_title_pack", "animation"),
    ui.sprite("title/logo", at=LOGO_AT),
    ui.sprite(widgets.ribbon(560, 68, "pink"), at=(0, 186), children=[
        ui.caption("TitleMotto", at=(0, 6), size=24, width=450),
    ]),
    ui.pill((320, 52), at=(0, -486), children=[
        ui.text("TitleLoading", size=24, colour=palette.WHITE, width=280, idle="blink"),
    ]),
    UPDATE_NOTICE,
])
