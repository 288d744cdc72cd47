"""The common icons by name."""

from art.kit import glyphs, props, things
from art.kit.paint import centred, small

GLYPHS = (
    glyphs.previous, glyphs.forward, glyphs.close, glyphs.check, glyphs.refresh, glyphs.share, glyphs.gear,
    glyphs.forbidden,
)
THINGS = (
    things.video, things.camera, things.post, things.lock, things.key, things.clock, things.book, things.shop,
    things.upgrade, things.mission, things.hotel, things.stroll, things.quest, things.costume, things.trophy,
    things.medal, things.chat, things.bell, things.megaphone, things.ticket, things.pencil, things.magnifier,
    things.globe, things.shovel, things.finger,
)
PROPS = (
    props.bone, props.heart, props.paw, props.sparkle, props.poop, props.coin, props.bowl, props.ball, props.gift,
    props.crown, props.flower, props.leaf, props.cloud, props.bolt, props.puppy, props.kennel, props.chest,
)

ICONS = {draw.__name__: draw for draw in GLYPHS + THINGS + PROPS}
ICONS.update(help=glyphs.question, music=props.note, star=props.gold_star)


def icon(name, size=100):
    """The picture of a common icon, `size` points square."""
    return centred(size, size, small(0, 0, ICONS[name](), size / 102))
