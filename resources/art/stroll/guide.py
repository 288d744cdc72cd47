"""The illustrations of the stroll's guide, one function for each page."""

from art import money, row_icons
from art.dogs import dog
from art.guide_marks import hand, trail
from art.kit import palette as c
from art.kit import props, things
from art.kit.paint import at, clipped, faded, flat, glow, lettering, small, solid, stroke
from art.kit.shapes import box, circle
from art.stroll import boutique, pickups
from art.stroll.postcards import lawn, view
from art.stroll.stages import STAGES

SIZE = (500, 400)
SCALE = 1.06
SCHOOL, SEASIDE, HAUNT, FAIRYLAND = STAGES


def _page(*drawings):
    return at(0, 0, *drawings, scale=SCALE)


def _pack(x, y, pose="run"):
    places = ((2, -40, -50), (5, 50, -10), (1, -40, 44))
    return "".join(at(x + dx, y + dy, dog(level, pose, "happy"), scale=0.95, flip=True) for level, dx, dy in places)


def _arrow(x, y, turn=90):
    return small(x, y, props.arrow(c.ORANGE), 0.5, turn)


def places():
    def quarter(stage):
        return clipped(box(0, 0, 250, 200), at(-50, 0, view(stage, (350, 200), 124, 0.5)))

    views = [at(index % 2 * 250, index // 2 * 200, quarter(stage)) for index, stage in enumerate(STAGES)]
    badge = solid(circle(250, 200, 50), c.CREAM, shine=False) + at(250, 200, things.stroll(), scale=0.72)
    return _page(*views, stroke("M250 0 L250 400 M0 200 L500 200", c.WHITE, 6), badge)


def steering():
    return _page(lawn(SCHOOL, SIZE), at(90, 130, SCHOOL.sights[2](), scale=0.5),
                 trail("M250 240 Q300 210 336 164", (344, 154), 40),
                 _pack(150, 310), hand(390, 110))


def paw_prints():
    gains = "".join(small(x, y, money.footprint(), 0.42) + lettering(x + 44, y, "+5", 28, c.WHITE)
                    for x, y in ((60, 110), (190, 150)))
    icons = row_icons.drawings()
    upgrades = "".join(solid(circle(410, y, 50), c.CREAM, shine=False) + at(410, y, icons[name], scale=0.72)
                      for y, name in ((80, "leash"), (200, "speed"), (320, "feet_clock")))
    return _page(lawn(SEASIDE, SIZE), _pack(130, 310, "drop"), gains, _arrow(312, 200), upgrades)


def boxes():
    return _page(lawn(FAIRYLAND, SIZE), at(100, 130, FAIRYLAND.sights[2](), scale=0.5),
                 trail("M230 270 Q300 230 346 168", (352, 160), 38), _pack(130, 320),
                 at(290, 220, pickups.box_hint(c.YELLOW)),
                 at(400, 100, pickups.treasure_box(), scale=1.25))


def special_dogs():
    flurry = "".join(small(x, y, money.footprint(), 0.5, turn)
                     for x, y, turn in ((320, 320, -20), (372, 300, 0), (424, 324, 20)))
    return _page(lawn(HAUNT, SIZE), at(130, 150, pickups.electro_dog(), scale=1.3),
                 at(370, 150, pickups.piper_dog(), scale=1.3), at(150, 316, things.clock(), scale=0.8),
                 lettering(84, 316, "+", 56, c.LIME), flurry)


def pieces():
    spots = ((90, 170, -16), (190, 90, -6), (310, 90, 6), (410, 170, 16))
    fan = [at(x, y, pickups.piece(stage), turn=turn) for stage, (x, y, turn) in zip(STAGES, spots)]
    return _page(flat(box(0, 0, *SIZE), c.PEACH), glow(250, 280, 280, c.CREAM), *fan,
                 at(190, 296, pickups.treasure_box(), scale=1.3),
                 at(340, 304, boutique.capsule(c.PINK), scale=1.8, turn=20))


def dressing_up():
    before = faded(0.9, at(110, 320, dog(1, "sit"), scale=1.2, flip=True))
    after = glow(370, 240, 140, c.WHITE, 0.8) + at(380, 330, dog(1, "wave", "starry", "fairytale"), scale=1.7)
    sparkles = props.twinkle(290, 150, 16, c.YELLOW) + props.twinkle(456, 170, 12, c.YELLOW)
    rail = "".join(at(x, 70, things.costume(stage.colour), scale=0.8) for x, stage in zip(range(100, 401, 100), STAGES))
    return _page(flat(box(0, 0, *SIZE), c.MINT), flat(box(0, 290, *SIZE), c.SAND), stroke("M0 34 L500 34", c.WOOD, 6),
                 rail, before, _arrow(226, 260), after, sparkles)


PAGES = (places, steering, paw_prints, boxes, special_dogs, pieces, dressing_up)
