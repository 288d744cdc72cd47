"""The guide to the unique dogs, from hiding to training."""

from art import money, unique_dogs, vignettes
from art.dogs import UNIQUES, dog
from art.guide_marks import hand, sparkles
from art.kit import palette as c
from art.kit import props, scenery, things, widgets
from art.kit.paint import at, glow, ground_shadow, inked, lettering, silhouette, small

from layouts.shared import guide

YARD = vignettes.yard(guide.PICTURE, 130)
DUSK = vignettes.yard(guide.PICTURE, 130, sky=(c.LILAC, c.PEACH))


def _meeting():
    return guide.illustration(
        YARD, at(20, 14, scenery.bunting(490, 30)),
        at(100, 250, dog(UNIQUES[13], "sit"), scale=1.15, flip=True),
        at(435, 250, dog(UNIQUES[22], "rest"), scale=1.15),
        glow(265, 200, 120, c.YELLOW), at(268, 262, dog(UNIQUES[28], "sit"), scale=1.35),
        at(160, 398, dog(UNIQUES[23], "wave", "happy"), scale=1.25, flip=True),
        at(375, 398, dog(UNIQUES[27], "jump", "howl"), scale=1.25),
    )


def _hiding():
    stranger = silhouette(unique_dogs.SHADOW, at(0, 0, dog(UNIQUES[5], "sit", shadow=False), scale=1.9))
    wish = at(48, 62, widgets.bubble(170, 140, tail="right", tail_at=0.6).drawing) + at(124, 130, things.camera())
    return guide.illustration(
        DUSK, at(350, 310, stranger), lettering(318, 196, "?", 64, c.WHITE, line=0),
        at(360, 352, inked(scenery.bush(blossom=c.PINK), 1.5), scale=2.1), wish,
        at(105, 385, dog(1, "rest", "surprised"), scale=1.2, flip=True),
    )


def _trusting():
    bar = at(85, 46, widgets.bar_frame(360, 44).drawing) + at(89, 50, widgets.bar_fill(270, 36, "pink").drawing)
    gifts = [
        at(x - 48, 304, widgets.panel(96, 96, radius=22, stitched=False).drawing) + small(x, 349, gift, 0.68)
        for x, gift in ((145, things.video()), (265, money.tin()), (385, props.poop()))
    ]
    return guide.illustration(
        YARD, bar, small(86, 68, props.heart(), 0.72), at(272, 286, dog(UNIQUES[5], "wave", "love"), scale=1.55),
        small(150, 180, props.heart(c.PINK), 0.42, -15), small(390, 160, props.heart(c.PINK), 0.34, 15), *gifts,
    )


def _playing():
    gain = small(-34, 0, props.bone(), 0.6) + lettering(38, 0, "+25", 40, c.YELLOW)
    return guide.illustration(
        YARD, at(70, 236, dog(3, "sit", "starry"), flip=True), at(462, 240, dog(2, "rest", "happy")),
        at(265, 290, sparkles(0, 0), scale=1.4), at(270, 376, dog(UNIQUES[1], "drop", "happy"), scale=1.75),
        hand(318, 318), at(265, 132, gain),
    )


def _training():
    tins = [small(x, y, money.tin(), 0.78) for x, y in ((72, 346), (136, 346), (104, 298))]
    return guide.illustration(
        YARD, ground_shadow(104, 376, 76), *tins, at(320, 260, sparkles(0, 0), scale=1.4),
        at(325, 360, dog(UNIQUES[24], "jump", "starry"), scale=1.7),
        at(96, 176, props.arrow(), scale=0.8), lettering(290, 92, "Lv.10", 52, c.YELLOW),
    )


GUIDE = guide.popup("scene_gaevolutionguide_popup", "UniqueGuide_Title", colour="purple", pages=[
    guide.page(1, "UniqueGuide_Meet", _meeting()),
    guide.page(2, "UniqueGuide_Find", _hiding()),
    guide.page(3, "UniqueGuide_Trust", _trusting()),
    guide.page(4, "UniqueGuide_Play", _playing()),
    guide.page(5, "UniqueGuide_Train", _training()),
])
