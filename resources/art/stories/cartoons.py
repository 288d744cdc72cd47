"""The three cartoons. The top third of each panel stays free for the player's line."""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import small
from art.stories import things
from art.stories.cast import actor, prop
from art.stories.places import beach, meadow, room, rug

SIZE = (296, 330)


def dinner():
    def bowl(x, food=None):
        return prop(props.bowl(c.BLUE, food), x, -52, 0.8)

    yield [room(), bowl(-85), actor(3, 55, "sit", "starry", scale=1.3)]
    yield [room(), bowl(-85), actor(3, 45, "lie", "asleep", scale=1.3), prop(things.snore(), 110, -140, 0.6)]
    yield [
        room(),
        actor(3, 80, "lie", "asleep", y=-62, scale=0.95),
        actor(6, -78, "step", "smug", scale=1.15, right=True),
        prop(props.bowl(c.BLUE), 12, -40, 0.7),
    ]
    yield [
        room(),
        bowl(-85, food=""),
        actor(3, 55, "rest", "surprised", scale=1.3),
        prop(things.mark("?!"), -80, -135, 1),
    ]


def fetch():
    yield [beach(), small(-85, -52, props.ball(), 0.55), actor(2, 45, "drop", "eager", scale=1.3)]
    yield [
        beach(),
        things.trail("M40 -175 Q-30 -205 -80 -180"),
        small(-105, -165, props.ball(), 0.4),
        actor(2, 50, "run", "bold", scale=1.3),
    ]
    yield [beach(), prop(things.mound(), -75, scale=1.1), actor(2, 50, "dig", "effort", scale=1.3)]
    yield [
        beach(),
        prop(props.chest(), -78, -68, 1.05),
        things.sparkles((-120, -130), (-60, -140)),
        actor(2, 68, "sit", "sad", scale=1.25),
    ]


def present():
    yield [meadow(), prop(props.gift(), -78, -75, 1.1), actor(5, 65, "rest", "surprised", scale=1.25)]
    yield [
        meadow(),
        actor(1, -72, "wave", "cheerful", scale=1.15, right=True),
        actor(5, 78, "jump", "love", scale=1.15),
    ]
    yield [
        room(),
        rug(),
        prop(things.basket(), -62, scale=1),
        things.sparkles((-110, -95), (-45, -105)),
        actor(5, 78, "sit", "grumpy", scale=1.15),
    ]
    yield [
        room(),
        actor(5, 30, "sit", "happy", y=-76, scale=1.2),
        prop(things.open_box(), 20, -22, 1.3),
        prop(things.hearts(), -100, -140, 1.1),
    ]


CARTOONS = (dinner, fetch, present)
