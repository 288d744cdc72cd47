"""The two package offers. Nothing is on sale, and they say so."""

from layouts import ui


def _offer(keycode, title, icon, colour):
    return ui.popup(keycode, [
        ui.frame((540, 500), title, colour=colour, children=[
            ui.well((460, 180), at=(0, 66), children=[ui.icon(icon, 140)]),
            ui.text("Package_Text", at=(0, -70), width=450, lines=2),
            ui.button("name_button_center", "Close", at=(0, -170), command=ui.CLOSE),
        ]),
    ])


PACKAGE = _offer("scene_package_popup", "Package_Title", "gift", "orange")
LIMITED_PACKAGE = _offer("scene_limited_package_popup", "Package_LimitedTitle", "chest", "purple")
