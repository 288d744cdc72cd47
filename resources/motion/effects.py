"""The short effects of the field and the screens."""

from art import row_icons
from art.kit import palette as c
from art.kit import props, widgets
from art.kit.paint import at, centred, flat, lettering, matte
from art.kit.shapes import box
from motion.flourishes import HEART, PUFF, SPARKLE, STAR, burst, halo, ring, ripple, token, twinkle
from motion.skeleton import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, Skeleton


def tap():
    skeleton = Skeleton(96, 96)
    action = skeleton.animation("action", 0.4)
    ripple(skeleton, action, "ring", ring(96), 0, 0.36)
    paw = skeleton.part("paw", token(props.paw(c.WHITE), 40), hidden=True, rotation=12)
    action.scale(paw, {0: 0.4, 0.2: 1}, OVERSHOOT)
    action.flash(paw, 0, 0.4)
    return skeleton


def _sunburst(skeleton, animation, size):
    rays = skeleton.part("rays", widgets.rays(size), hidden=True)
    animation.scale(rays, {0: 0.2, 0.35: 1}, EASE_OUT)
    animation.rotate(rays, {0: 0, animation.seconds: -60}, LINEAR)
    animation.flash(rays, 0, animation.seconds)


def merge():
    """An ordinary merge plays "basic", and the lucky one that skips a level plays "skill"."""
    skeleton = Skeleton(300, 300)
    skill = skeleton.animation("skill", 1.2)
    _sunburst(skeleton, skill, 300)
    ripple(skeleton, skill, "gold_ring", ring(240, c.YELLOW), 0, 0.55)
    burst(skeleton, skill, "cloud", [PUFF] * 8, 84, 0, 0.55)
    burst(skeleton, skill, "luck", [STAR, SPARKLE] * 5, 136, 0.08, 0.9, turn=18)
    angel = skeleton.part("angel", token(row_icons.lucky_merge(), 110), hidden=True)
    skill.move(angel, {0.1: (0, 20), 1.2: (0, 125)}, EASE_OUT)
    skill.scale(angel, {0.1: 0.3, 0.45: 1}, OVERSHOOT)
    skill.rotate(angel, skill.swing(-8, 8, beats=2))
    skill.flash(angel, 0.1, 1.2)

    basic = skeleton.animation("basic", 0.6)
    ripple(skeleton, basic, "light", halo(190, c.CREAM), 0, 0.35)
    ripple(skeleton, basic, "ring", ring(170), 0, 0.4)
    burst(skeleton, basic, "puff", [PUFF] * 7, 60, 0, 0.46)
    burst(skeleton, basic, "joy", [STAR, HEART] * 3, 98, 0.04, 0.6, turn=30)
    return skeleton


def food():
    """A new dog pops up where its food lay."""
    skeleton = Skeleton(160, 160)
    basic = skeleton.animation("basic", 0.5)
    ripple(skeleton, basic, "light", halo(150, c.CREAM), 0, 0.3)
    burst(skeleton, basic, "puff", [PUFF] * 5, 44, 0, 0.42, turn=36)
    burst(skeleton, basic, "sparkle", [SPARKLE] * 5, 70, 0.05, 0.5)
    return skeleton


def skill_button():
    """Lies over a button of about 90 points. "touch" has its own parts, as it plays on top of "basic"."""
    skeleton = Skeleton(150, 150)
    basic = skeleton.animation("basic", 1.4)
    pulse = skeleton.part("pulse", ring(128, c.YELLOW), hidden=True)
    basic.scale(pulse, {0: 0.72, 1.1: 1}, EASE_OUT)
    basic.flash(pulse, 0, 1.1)
    twinkle(skeleton, basic, "twinkle", [(-36, 34), (40, -22), (34, 38), (-38, -26)])

    touch = skeleton.animation("touch", 0.45)
    ripple(skeleton, touch, "light", halo(150, c.CREAM), 0, 0.3)
    ripple(skeleton, touch, "ring", ring(136), 0, 0.4)
    burst(skeleton, touch, "star", [STAR] * 6, 66, 0, 0.45)
    return skeleton


def reveal():
    """Fanfare around something newly won."""
    skeleton = Skeleton(560, 560)
    action = skeleton.animation("action", 1.4)
    _sunburst(skeleton, action, 480)
    ripple(skeleton, action, "light", halo(420, c.WHITE), 0, 0.5)
    colours = (c.CORAL, c.TEAL, c.YELLOW, c.PURPLE, c.GREEN)
    confetti = [centred(22, 30, matte(box(-6, -10, 12, 20, 3), colour, line=2)) for colour in colours]
    burst(skeleton, action, "confetti", confetti * 3, 260, 0, 1.2)
    burst(skeleton, action, "star", [token(props.gold_star(), 56), HEART] * 5, 205, 0.08, 1.1, turn=12)
    burst(skeleton, action, "late", confetti[::-1] * 2, 160, 0.3, 1.4, turn=25)
    return skeleton


def sparkles():
    """Glitter over anything of about 120 points that is busy or ready."""
    skeleton = Skeleton(140, 140)
    places = [(-46, 36), (48, 8), (-30, -30), (22, 52), (40, -38)]
    twinkle(skeleton, skeleton.animation("animation", 1.6), "twinkle", places)
    return skeleton


def quest_marker():
    """A hopping exclamation mark, whose tail points at the origin."""
    skeleton = Skeleton(60, 90)
    bubble = widgets.bubble(58, 72, colour="yellow")
    picture = bubble._replace(drawing=bubble.drawing + lettering(29, 27, "!", 40, c.RED, line=2))
    mark = skeleton.part("mark", picture, offset=(0, 36))
    loop = skeleton.animation("animation", 1.1)
    loop.move(mark, {0.12: (0, 0), 0.38: (0, 16), 0.62: (0, 0)})
    loop.scale(mark, {0: 1, 0.12: (1.12, 0.86), 0.3: (0.94, 1.08), 0.58: 1, 0.68: (1.1, 0.9), 0.85: 1})
    return skeleton


def notice():
    """The plate of a short message. The game shows and hides the text at the two events."""
    skeleton = Skeleton(560, 72)
    wait = skeleton.animation("wait", 2.2)
    prints = "".join(at(x, 0, flat(props.PAW, c.WOOD), scale=0.3, turn=x / 12) for x in (-246, 246))
    plate = skeleton.part("plate", centred(560, 72, matte(box(-276, -32, 552, 64, 32), c.COCOA), prints), hidden=True)
    skeleton.bone("effect")
    wait.scale(plate, {0: (0.5, 0.3), 0.25: 1}, OVERSHOOT)
    wait.fade(plate, {0: 0, 0.12: 1, 1.95: 1, 2.2: 0})
    wait.move(plate, {1.95: (0, 0), 2.2: (0, 24)}, EASE_IN)
    wait.event(0.2, "effect")
    wait.event(1.95, "effect")
    return skeleton


SKELETONS = {
    "ui_tap_effect": tap,
    "ui_effect_crossdog": merge,
    "ui_effect_food": food,
    "ui_skill_button": skill_button,
    "ui_effect_reveal": reveal,
    "ui_effect_sparkles": sparkles,
    "ui_quest_marker": quest_marker,
    "ui_common_message": notice,
}


def build(assets):
    for key, describe in SKELETONS.items():
        describe().declare(assets, key)
