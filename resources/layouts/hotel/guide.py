"""The hotel's guide."""

from art import vignettes
from art.backgrounds import indoors
from art.dogs import UNIQUES, dog
from art.guide_marks import hand, sparkles, trail
from art.hotel import furniture, machine, rooms
from art.kit import palette as c
from art.kit import props, scenery, things, widgets
from art.kit.paint import at, clipped, lettering, small, stroke
from art.kit.shapes import box

from layouts.shared import guide

FLOOR_Y = 220
ROOM = rooms.corner(guide.PICTURE, FLOOR_Y)
BELLHOP = UNIQUES[29]


def _welcome():
    return guide.illustration(
        ROOM, at(265, 66, furniture.sign()), at(60, 80, furniture.sconce()), at(470, 80, furniture.sconce()),
        at(280, 196, dog(BELLHOP, "wave", "happy", shadow=False)), at(265, 284, furniture.reception()),
        at(470, 262, indoors.plant()), at(70, 268, furniture.luggage()),
        at(120, 392, dog(5, "rest", "starry"), scale=1.25, flip=True),
        at(420, 394, dog(3, "lie", "asleep"), scale=1.25),
    )


def _checking_in():
    width, height = guide.PICTURE
    yard = vignettes.yard(guide.PICTURE, 170) + at(110, 196, scenery.kennel(), scale=1.1)
    return guide.illustration(
        ROOM, at(420, FLOOR_Y, furniture.door(1, c.TEAL)),
        clipped(box(0, 0, width / 2, height), yard), stroke(f"M{width / 2} 0 L{width / 2} {height}", c.INK, 4),
        at(96, 366, dog(2, "run", "eager"), scale=1.25, flip=True), at(440, 372, dog(6, "run", "happy"), scale=1.25),
        trail("M186 262 Q256 214 318 248", (332, 256), 120), trail("M344 352 Q276 396 212 364", (198, 356), -60),
    )


def _extending():
    doors = [at(x, FLOOR_Y, furniture.door(number, colour), scale=1.1)
             for x, number, colour in ((95, 1, c.TEAL), (265, 2, c.PINK), (435, "+", c.ORANGE))]
    button = at(-55, -55, widgets.icon_button(110, 110, "key").drawing)
    return guide.illustration(
        ROOM, sparkles(430, 130), *doors, at(92, 330, dog(7, "sit", "happy"), scale=1.15, flip=True),
        at(440, 350, dog(1, "jump", "starry"), scale=1.2, flip=True), at(256, 300, button), hand(308, 330),
    )


def _copying():
    return guide.illustration(
        ROOM, small(360, 160, machine.machine(is_lit=False), 0.62),
        at(110, 374, dog(5, "jump", "surprised"), scale=1.35, flip=True), hand(112, 326),
        trail("M136 230 Q170 150 254 146", (272, 146), 90),
    )


def _collecting():
    twin = at(4, -2, dog(5, "sit", "happy", shadow=False), scale=1.25)
    display = lettering(0, machine.DISPLAY_Y, "× 2", 44, c.YELLOW)
    return guide.illustration(
        rooms.corner(guide.PICTURE, 320), sparkles(400, 130), sparkles(130, 130),
        at(265, 212, machine.machine(at(0, 0, twin, flip=True), twin), display, scale=0.92),
        small(478, 60, props.heart(), 0.5), small(52, 60, things.clock(), 0.62),
    )


GUIDE = guide.popup("scene_hotelguide_popup", "HotelGuide_Title", colour="teal", pages=[
    guide.page(1, "HotelGuide_Welcome", _welcome()),
    guide.page(2, "HotelGuide_CheckIn", _checking_in()),
    guide.page(3, "HotelGuide_Extend", _extending()),
    guide.page(4, "HotelGuide_Copy", _copying()),
    guide.page(5, "HotelGuide_Collect", _collecting()),
])
