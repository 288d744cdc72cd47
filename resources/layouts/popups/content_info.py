"""The hint at a feature. Code shows one of its two pictures."""

from art import row_icons, vignettes
from art.dogs import dog
from art.kit import palette as c
from art.kit import things
from art.kit.paint import at, glow

from layouts import ui

SCENE = (510, 250)


def _picture(name, *drawings):
    picture = vignettes.framed(SCENE, vignettes.yard(SCENE, 130), glow(255, 130, 140, c.YELLOW), *drawings)
    return ui.sprite(picture, name=name, at=(0, 104), hidden=True)


def _twins():
    twin = dog(5, "wave", "happy")
    machine = at(255, 128, row_icons.drawings()["copy"], scale=1.9)
    return machine + at(85, 222, twin, scale=1.2, flip=True) + at(425, 222, twin, scale=1.2)


def _helper():
    return (
        at(255, 128, things.video(), scale=1.7)
        + at(88, 222, dog(2, "sit", "starry"), scale=1.25, flip=True)
        + at(425, 160, things.quest(), scale=1.1, turn=10)
    )


CONTENT_INFO = ui.popup("scene_contentinfo_popup", [
    ui.frame((576, 650), "", colour="teal", children=[
        _picture("name_copy_machine_picture", _twins()),
        _picture("name_quest_picture", _helper()),
        ui.text(name="name_text1", at=(0, -62), size=30, colour=c.BERRY, width=500),
        ui.text(name="name_text2", at=(0, -134), size=25, width=500, lines=2),
        ui.button("name_button_left", at=(-126, -244), colour="blue"),
        ui.button("name_button_right", at=(126, -244)),
    ]),
])
