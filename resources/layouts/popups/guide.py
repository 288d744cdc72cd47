"""The yard's guide: three pages, and a fourth that is only ever shown alone."""

from art import vignettes
from art.dogs import dog
from art.guide_marks import hand, sparkles, trail
from art.kit import props, scenery, things, widgets
from art.kit import palette as c
from art.kit.paint import at, ground_shadow, lettering, small, stroke

from layouts import ui
from layouts.shared import guide
from layouts.shared.coupon_foot import coupon_foot

YARD = vignettes.yard(guide.PICTURE, 130)


def _feeding():
    food_button = at(-110, -52, widgets.button(220, 104).drawing) + small(-36, -8, props.bowl(), 0.8)
    return guide.illustration(
        YARD, at(70, 150, scenery.kennel(), scale=0.95),
        ground_shadow(215, 236, 40) + small(215, 208, props.bowl(), 0.7),
        stroke("M470 176 L505 176 M478 198 L520 198 M468 220 L498 220", c.WHITE, 6),
        at(370, 250, dog(1, "run", "eager"), scale=1.5),
        at(265, 340, food_button), hand(316, 322),
    )


def _merging():
    return guide.illustration(
        YARD, sparkles(265, 128), at(268, 200, dog(2, "wave", "happy"), scale=1.45),
        at(105, 362, dog(1, "jump", "surprised"), scale=1.3, flip=True),
        at(425, 378, dog(1, "rest", "love"), scale=1.3),
        trail("M190 330 Q260 296 322 322", (336, 328), 112), hand(112, 322),
        small(265, 262, props.heart(), 0.5),
    )


def _earning():
    def earner(x, y, level, income, flip=False):
        gain = small(-24, 0, props.bone(), 0.46) + lettering(22, 0, income, 30, c.YELLOW)
        return at(x, y, dog(level, "drop"), scale=1.25, flip=flip) + at(x, y - 148, gain)

    menus = (things.upgrade(), things.shop(), things.mission())
    buttons = [at(x - 44, 316, widgets.panel(88, 88, radius=20, stitched=False).drawing) + small(x, 357, menu, 0.64)
               for x, menu in zip((160, 265, 370), menus)]
    return guide.illustration(YARD, earner(95, 270, 2, "+2", True), earner(265, 240, 5, "+9"),
                              earner(435, 276, 3, "+4"),
                              *buttons)


def _crowded():
    return guide.illustration(
        YARD,
        at(85, 226, dog(3, "sit", "puffed"), scale=1.05, flip=True), at(265, 204, dog(1, "lie", "sleepy"), scale=1.05),
        at(450, 226, dog(4, "rest", "sad"), scale=1.05),
        at(110, 374, dog(2, "jump", "eager"), scale=1.25, flip=True), at(440, 390, dog(2, "rest", "love"), scale=1.25),
        trail("M195 336 Q260 304 318 328", (332, 334), 112), hand(116, 326),
        small(265, 268, props.heart(), 0.5),
    )


def _first_play_cover():
    rosette = ui.sprite(widgets.rosette(116, "red"), children=[ui.caption("Guide_Tip", size=28, width=84)])
    return ui.node("name_page_cover", [rosette], at=(-208, 270), rotate=-12, hidden=True)


GUIDE = guide.popup("scene_guide_popup", "Guide_Title", [
    guide.page(1, "Guide_Feed", _feeding()),
    guide.page(2, "Guide_Merge", _merging()),
    guide.page(3, "Guide_Earn", _earning()),
    guide.page(4, "Guide_Full", _crowded()),
    _first_play_cover(),
    coupon_foot(at=(246, -290)),
])
