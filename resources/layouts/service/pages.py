"""The popups that show web pages: the terms and the notice."""

from art.kit import icons, widgets
from layouts import ui

PAGE_WIDTH = 516
CONSENT_BUTTON = (280, 84)


def _page(name, height, y):
    """Code fills the named node with the page."""
    return ui.well((PAGE_WIDTH + 16, height + 16), at=(0, y), children=[ui.node(name, size=(PAGE_WIDTH, height))])


def _terms_page(number, key, y):
    line = y - 200
    return [
        _page(f"name_view{number}", 324, y),
        ui.picture_button(f"name_check_box{number}", widgets.check_box(54, False), touch=(80, 60), at=(-236, line)),
        ui.sprite(icons.icon("check", 52), name=f"name_check{number}", at=(-233, line + 3), hidden=True),
        ui.text(key, name=f"name_text{number}", align="left", at=(-196, line), size=24, width=450),
    ]


def _consent_button():
    off = ui.sprite(widgets.button(*CONSENT_BUTTON, "grey"), name="name_button_off")
    label = ui.caption("Terms_Accept", name="name_text_on", at=(0, 3), size=28, width=240)
    face = widgets.button(*CONSENT_BUTTON, "green")
    return ui.picture_button("name_button_center", face, touch=CONSENT_BUTTON, at=(0, -440), children=[off, label])


TERMS = ui.popup("scene_terms_popup", [
    ui.frame((590, 1030), "Terms_Title", colour="blue", close=None, children=[
        _terms_page(1, "Terms_AgreeTerms", 255),
        _terms_page(2, "Terms_AgreePrivacy", -147),
        _consent_button(),
    ]),
])

NOTICE = ui.popup("scene_notice_popup", [
    ui.frame((590, 790), "Notice_Title", colour="teal", close="name_close_button", children=[
        _page("name_view", 530, 30),
        ui.round_button("name_refresh_button", "refresh", size=64, colour="teal", at=(-259, 351)),
        ui.button("name_button_left", "Notice_HideToday", size=(196, 78), colour="blue", text_size=23, at=(-168, -311)),
        ui.button("name_button_center", "Notice_More", size=(166, 78), colour="teal", text_size=23, at=(21, -311)),
        ui.button("name_button_right", "Close", size=(154, 78), text_size=23, at=(189, -311)),
    ]),
    ui.node("name_update_parent", at=(0, -450), hidden=True, children=[
        ui.button("name_update_button", "TitleUpdateButton", colour="green"),
    ]),
])
