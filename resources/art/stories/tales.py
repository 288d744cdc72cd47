"""The four pictures of each fairy tale, in the order of tables/tales.py. A picture is its layers, back to front."""

from art.dogs import wardrobe
from art.kit import palette as c
from art.kit import props
from art.kit.paint import faded, glow, small
from art.stories import things
from art.stories.cast import actor, dressed, prop
from art.stories.places import beach, castle, forest, heavens, meadow, night, room, rug, seabed, snowfield

SIZE = (510, 300)


def three_little_kennels():
    yield [meadow(), prop(things.straw_kennel(), -90, -44, 1.9), actor(1, 115, "wave", "happy")]
    yield [meadow(), prop(things.stick_kennel(), 95, -44, 1.8), actor(2, -115, "drop", "cheerful", right=True)]
    yield [meadow(), prop(things.brick_kennel(), -90, -44, 1.9), actor(5, 120, "sit", "smug")]
    yield [
        night(),
        prop(things.brick_kennel(), -125, -50, 1.8),
        actor(1, -205, "sit", "surprised", scale=0.85, right=True),
        actor(2, -45, "sit", "surprised", scale=0.85, right=True),
        prop(things.gust(), 72, -104, 0.8),
        actor(3, 165, "lie", "asleep"),
        prop(things.snore(), 130, -170, 1),
    ]


def glass_slipper():
    prince = dressed(10, hat=wardrobe.crown(), held="")
    yield [room(), prop(things.broom(), -70, turn=12), actor(8, 80, "sit", "sad")]
    yield [
        night(),
        prop(things.pumpkin_coach(), -90, scale=1.8),
        actor(8, 120, "jump", "starry"),
        things.sparkles((-200, -190), (5, -205), (-130, -235), (20, -90)),
    ]
    yield [
        castle(),
        prop(things.cushion(), -125, scale=1.2),
        prop(things.slipper(), -125, -58, 1.1),
        actor(prince, 135, "rest", "love"),
    ]
    yield [
        room(),
        rug(),
        prop(things.slipper(chewed=True), -5, scale=1),
        actor(prince, 140, "lie", "happy"),
        actor(8, -150, "rest", "cross", right=True),
        prop(things.mark("!"), -70, -205, 1),
    ]


def snow_dog():
    yield [snowfield(), prop(things.snowball(), -65, scale=1.5), actor(11, 85, "run", "effort")]
    yield [
        snowfield(),
        prop(things.snow_dog(), -85, scale=1.6),
        actor(11, 105, "wave", "happy"),
        things.sparkles((-165, -180), (-10, -195)),
    ]
    yield [
        snowfield(),
        glow(20, -100, 150, c.PEACH, 0.7),
        prop(things.snow_dog(), -62, scale=1.6, turn=6),
        actor(14, 72, "wave", "love", scale=1.6),
        prop(things.hearts(), -5, -225),
    ]
    yield [
        meadow(),
        prop(things.puddle(), -90, -40, 1.5),
        actor(14, 115, "sit", "surprised"),
        prop(things.mark("?"), 10, -205, 1),
    ]


def gingerbread_house():
    trail = [(-10, -34), (40, -48), (90, -32), (140, -46), (190, -34)]
    yield [forest(), things.crumbs(*trail), actor(16, -95, "step", "cheerful")]
    yield [forest(), things.crumbs(*[(x - 165, y) for x, y in trail[:4]]), actor(3, 95, "dig", "eager")]
    yield [
        forest(),
        prop(things.gingerbread_house(), -85, -44, 1.9),
        actor(17, 75, "jump", "starry", scale=1.2),
        actor(16, 185, "rest", "love", scale=1.1),
    ]
    yield [
        night(),
        actor(16, -190, "rest", "sad", scale=1.1, right=True),
        actor(17, -75, "sit", "surprised", scale=1.1, right=True),
        prop(things.mark("?"), -125, -190, 1),
        actor(3, 135, "sit", "puffed", scale=1.6),
        things.crumbs((45, -26), (200, -18)),
    ]


def bonestalk():
    yield [
        meadow(),
        prop(props.bone(), -80, -78, 0.7, turn=-30),
        prop(things.mound(), -80),
        actor(21, 85, "dig", "eager"),
    ]
    yield [night(), prop(things.sprout(), -95), actor(21, 100, "lie", "asleep"), prop(things.snore(), 40, -170, 0.9)]
    yield [
        heavens(),
        prop(things.bonestalk(), -80, 0, 1.1),
        things.trail("M190 -50 Q230 -110 165 -120"),
        actor(24, 105, "jump", "bold", y=-85, turn=10),
    ]
    yield [
        heavens(),
        glow(-70, -140, 170, c.YELLOW, 0.8),
        prop(props.bone(), -70, -135, 2.9, turn=12),
        actor(24, 160, "jump", "starry", y=-50, scale=1.2),
        things.sparkles((-190, -215), (-100, -245), (30, -70)),
    ]


def little_merdog():
    yield [seabed(), prop(things.shell(), -95), actor(30, 85, "sit", "sleepy")]
    yield [
        beach(),
        things.trail("M20 -130 Q-50 -260 -125 -205"),
        small(-150, -180, props.ball(), 0.55),
        actor(26, 105, "wave", "surprised"),
    ]
    yield [
        seabed(),
        glow(-95, -185, 90, c.WHITE, 0.8),
        things.trail("M-110 -290 L-100 -225"),
        small(-95, -185, props.ball(), 0.7),
        actor(30, 70, "jump", "love", y=-60, turn=12),
    ]
    yield [
        beach(),
        small(-10, -56, props.ball(), 0.6),
        actor(30, -125, "drop", "happy", right=True),
        actor(26, 115, "sit", "cheerful", scale=1.3),
        prop(things.hearts(), -20, -175),
    ]


def sword_in_the_stone():
    king = dressed(31, hat=wardrobe.crown())
    yield [
        forest(),
        prop(things.sword_in_stone(), -80),
        actor(32, 100, "wave", "effort"),
        things.sparkles((-10, -150), (-30, -200), (-135, -170)),
    ]
    yield [
        forest(),
        prop(things.sword_in_stone(), -70, turn=3),
        actor(35, 62, "wave", "puffed", turn=8),
        prop(things.mark("!"), 150, -215, 1),
    ]
    yield [
        forest(),
        prop(things.stone(), -115),
        glow(-45, -190, 110, c.WHITE),
        prop(things.sword(), -95, -255, 1.2, turn=150),
        actor(31, 85, "jump", "starry"),
    ]
    yield [
        castle(),
        actor(32, -195, "wave", "happy", scale=0.95, right=True),
        actor(35, 195, "drop", "happy", scale=0.95),
        actor(king, 10, "run", "happy"),
        prop(things.sword(), -130, -84, 1.05, turn=96),
    ]


def fetched_star():
    star = things.shining_star()
    yield [
        night(),
        things.trail("M60 -290 Q-50 -280 -110 -228", c.YELLOW),
        prop(star, -145, -200, 0.6, turn=-15),
        actor(1, 70, "run", "starry"),
    ]
    yield [
        heavens(),
        prop(star, -175, -180, 0.7, turn=-20),
        actor(36, 95, "run", "cheerful", y=-40, scale=1.6),
        actor(1, -45, "jump", "bold", y=-85, scale=1, turn=10),
    ]
    yield [
        night(),
        actor(38, 150, "wave", "serene"),
        prop(star, 5, -150, 0.85),
        actor(1, -135, "jump", "happy", right=True),
    ]
    yield [
        room(),
        faded(0.8, glow(0, -120, 230, c.YELLOW)),
        rug(c.PURPLE),
        prop(things.basket(), -150, scale=1.2),
        prop(star, -150, -105, 0.95),
        actor(1, 15, "lie", "asleep", scale=1.2),
        actor(40, 170, "sit", "happy", scale=1.3),
    ]


TALES = (
    three_little_kennels, glass_slipper, snow_dog, gingerbread_house, bonestalk, little_merdog, sword_in_the_stone,
    fetched_star,
)
