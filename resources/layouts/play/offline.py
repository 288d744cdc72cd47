"""The reminder that the game has no server to save to."""

from art.dogs import dog
from art.kit import palette as c
from art.kit.icons import ICONS
from art.kit.paint import Picture, at, small

from layouts import ui


def _waiting_dog():
    cloud = at(290, 70, ICONS["cloud"](), scale=1.3) + small(334, 104, ICONS["forbidden"](), 0.55)
    return Picture(400, 210, cloud + at(130, 196, dog(2, "sit", "sad"), scale=1.6, flip=True))


OFFLINE = ui.popup("scene_offline_popup", [
    ui.frame((550, 600), "OfflinePopup_Title", colour="blue", children=[
        ui.well((470, 220), colour=c.ICE, at=(0, 92), children=ui.sprite(_waiting_dog())),
        ui.text("OfflinePopup_Text", at=(0, -96), size=24, width=460, lines=4),
        ui.button("name_button", "OfflinePopup_Continue", size=(260, 80), at=(0, -222), command=ui.CLOSE),
    ]),
])
