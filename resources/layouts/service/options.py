"""The options: three switches over a grid of services."""

from art.kit import icons, palette, widgets
from art.kit.paint import Picture, greyed
from layouts import ui
from layouts.shared.coupon_foot import coupon_foot

SIZE = (590, 930)
SWITCH_ROW = (526, 86)
SWITCH = (112, 56)
TILE = (168, 132)
TILE_STEP = (179, 142)
TILE_ICON = 76
TILE_ICON_AT = (0, 21)
FOOTER_Y = -405


def _switch_row(index, stem, icon, key):
    buttons = [
        ui.picture_button(f"name_{stem}_{state}_button", widgets.switch(*SWITCH, state == "on"), touch=(160, 80),
                          at=(186, 0))
        for state in ("on", "off")
    ]
    return ui.well(SWITCH_ROW, at=(0, 328 - index * 96), children=[
        ui.icon(icon, 58, at=(-214, 0)),
        ui.text(key, align="left", at=(-168, 0), size=28, width=280),
        buttons,
    ])


def _tile(index, name, key, face):
    row, column = divmod(index, 3)
    place = ((column - 1) * TILE_STEP[0], 10 - row * TILE_STEP[1])
    label = ui.text(key, at=(0, -34), size=22, width=TILE[0] - 20)
    return ui.picture_button(name, widgets.button(*TILE, "white"), touch=TILE, at=place, children=[label, face])


def _icon(kind):
    return ui.icon(kind, TILE_ICON, at=TILE_ICON_AT)


def _game_service_icons(stem, kind):
    """The first is the look of a service that is out of reach."""
    lit = icons.icon(kind, TILE_ICON)
    dull = Picture(TILE_ICON, TILE_ICON, greyed(lit.drawing))
    return [ui.sprite(picture, name=f"name_{stem}_icon_{number}", at=TILE_ICON_AT)
            for number, picture in enumerate((dull, lit), 1)]


def _post_count():
    count = ui.text(name="name_reddot_text", size=22, colour=palette.WHITE, width=40)
    return ui.sprite(widgets.badge(50, 38), name="name_reddot", at=(48, 44), hidden=True, idle="pulse",
                     children=[count])


def _sign_in_mark(name, key, colour, **options):
    label = ui.text(key, size=19, colour=palette.WHITE, width=196)
    return ui.pill((220, 38), [label], colour=colour, name=name, at=(0, FOOTER_Y), hidden=True, **options)


SWITCHES = [("music", "music", "Option_Music"), ("effect", "bell", "Option_Effects"),
            ("fillrect", "cloud", "Option_Dim")]

# The coupon button can be hidden, so it comes last.
TILES = [
    ("name_post_button", "Option_Post", [_icon("post"), _post_count()]),
    ("name_notice_button", "Option_Notice", _icon("megaphone")),
    ("name_guide_button", "Option_Guide", _icon("book")),
    ("name_rank_button", "Option_Scores", _game_service_icons("rank", "trophy")),
    ("name_achieve_button", "Option_Achievements", _game_service_icons("achieve", "medal")),
    ("name_facebook_button", "Option_Share", _icon("chat")),
    ("name_browser_button", "Option_Help", _icon("globe")),
    ("name_terms_button", "Option_Terms", _icon("pencil")),
    ("name_coupon_button", "Option_Coupon", _icon("ticket")),
]

SCENE = ui.popup("scene_option_popup", [
    ui.frame(SIZE, "Option_Title", colour="blue", children=[
        [_switch_row(index, *switch) for index, switch in enumerate(SWITCHES)],
        [_tile(index, *tile) for index, tile in enumerate(TILES)],
        ui.text(name="name_version_text", align="left", at=(-256, FOOTER_Y + 22), size=20, colour=palette.BROWN,
                width=140),
        ui.text(name="name_id_text", align="left", at=(-256, FOOTER_Y - 6), size=20, colour=palette.BROWN, width=140),
        _sign_in_mark("name_googleplay_on", "Option_SignedIn", "green"),
        _sign_in_mark("name_googleplay_off", "Option_SignIn", "dark", touch=(220, 56)),
        coupon_foot(at=(166, FOOTER_Y + 12)),
    ]),
])
