"""Small pictures and movements that many effects are put together from."""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import centred, glow, small, soft, stroke
from art.kit.shapes import circle, fluff, polar
from motion.skeleton import EASE_OUT


def token(drawing, size):
    """A prop as a picture of `size` points square."""
    return centred(size, size, small(0, 0, drawing, size / 108))


def ring(size, colour=c.WHITE):
    return centred(size, size, stroke(circle(0, 0, size / 2 - 6), colour, 7))


def halo(size, colour=c.YELLOW):
    return centred(size, size, glow(0, 0, size / 2, colour))


PUFF = centred(64, 60, soft(fluff(0, 0, 28, 25, 7), c.WHITE))
STAR = token(props.gold_star(), 36)
HEART = token(props.heart(c.PINK), 32)
SPARKLE = token(props.sparkle(c.CREAM), 32)


def ripple(skeleton, animation, name, picture, start, end):
    """One picture that swells from the origin and fades."""
    skeleton.part(name, picture, hidden=True)
    animation.scale(name, {start: 0.25, end: 1}, EASE_OUT)
    animation.flash(name, start, end)


def burst(skeleton, animation, name, pictures, reach, start, end, turn=0):
    """The pictures fly apart evenly from the origin, turning and fading."""
    for index, picture in enumerate(pictures):
        part = skeleton.part(f"{name}{index}", picture, hidden=True)
        x, y = polar(reach, turn + index * 360 / len(pictures))
        animation.move(part, {start: (round(x / 4), round(-y / 4)), end: (round(x), round(-y))}, EASE_OUT)
        animation.scale(part, {start: 0.4, start + (end - start) * 0.35: 1.05, end: 0.55})
        animation.rotate(part, {start: 0, end: 20 if x < 0 else -20}, EASE_OUT)
        animation.flash(part, start, end)


def twinkle(skeleton, animation, name, places):
    """Sparkles that light up one after another at the places, for an animation that loops."""
    span = animation.seconds * 0.45
    for index, (x, y) in enumerate(places):
        part = skeleton.part(f"{name}{index}", SPARKLE, hidden=True, x=x, y=y)
        start = (animation.seconds - span) * index / (len(places) - 1)
        animation.scale(part, {start: 0.1, start + span / 2: 1, start + span: 0.1})
        animation.flash(part, start, start + span)
