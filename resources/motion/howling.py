"""The howling concert. Both skeletons fill the screen and have their origin at its middle."""

from art.kit import palette as c
from art.kit import props
from art.kit.paint import at, centred, flat, gradient, ground_shadow, matte, small, solid
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, polygon, tube
from motion.flourishes import SPARKLE, STAR, burst, token
from motion.skeleton import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, Skeleton

# Coat, ears, bow tie, place and size of each singer. The soloist comes last, to stand in front.
CHOIR = (
    (c.WHITE, c.SLATE, c.BLUE, -1, 0.86),
    (c.ORANGE, c.BROWN, c.TEAL, 1, 0.86),
    (c.SAND, c.WOOD, c.RED, 0, 1),
)
NOTES = [token(props.note(colour), 54) for colour in (c.YELLOW, c.PINK, c.SKY, c.LIME)]


def _sitting_body(coat, ears):
    trunk = blob([(0, -36), (24, -26), (33, 16), (22, 34), (-22, 34), (-33, 16), (-24, -26)])
    socks = flat(box(-40, 24, 80, 20), c.WHITE)
    return (
        ground_shadow(0, 36, 50, 8)
        + matte(tube([(26, 22), (46, 10), (50, -10)], 13, 9), ears)
        + matte(ellipse(-31, 22, 14, 15).paired(), coat)
        + matte(trunk, coat, flat(ellipse(0, -8, 16, 26), c.WHITE))
        + matte(tube([(-13, 8), (-13, 30)], 15).paired(), coat, socks, depth=0, line=2.5)
    )


def _add_choir(skeleton, animation, parent, spacing, size, beats):
    """Answers the singers' bones. They are drawn at their full size, to stay crisp."""
    singers = []
    for index, (coat, ears, tie, place, stature) in enumerate(CHOIR):
        scale = size * stature
        singer = skeleton.bone(f"singer{index}", parent, x=place * spacing)
        body = centred(round(124 * scale), round(92 * scale), _sitting_body(coat, ears), scale=scale)
        skeleton.part(f"body{index}", body, offset=(0, 36 * scale), parent=singer)
        face = props.puppy(coat, ears, "singing") + small(0, 41, props.bow(tie), 0.42)
        picture = centred(round(104 * scale), round(104 * scale), face, scale=scale)
        head = skeleton.part(f"head{index}", picture, offset=(0, 30 * scale), parent=singer, y=58 * scale)
        lean = 11 if place else -11
        animation.rotate(head, animation.swing(lean, -lean, beats))
        animation.scale(head, animation.swing(1, (0.97, 1.06), beats * 2))
        singers.append(singer)
    return singers


def _night_banner():
    sky = gradient(box(-400, -150, 800, 300), c.NIGHT, c.PURPLE)
    sky += flat(circle(0, 0, 138), c.CREAM, 0.25) + flat(circle(0, 0, 120), c.YELLOW)
    sky += flat(circle(-66, -58, 15) + circle(62, -70, 11) + circle(88, -26, 7), c.GOLD)
    sky += "".join(props.twinkle(x, y, 10) for x, y in ((-280, -90), (-190, -112), (-270, 20), (200, -104), (286, -60)))
    sky += flat(fluff(-230, 160, 200, 60, 17).paired() + box(-400, 116, 800, 40), c.LILAC)
    bulbs = flat(dots([(x, y) for x in range(-390, 400, 30) for y in (-150, 150)], 4), c.WHITE)
    edges = matte(box(-410, -158, 820, 16) + box(-410, 142, 820, 16), c.GOLD, depth=0)
    return centred(800, 324, matte(box(-410, -150, 820, 300), c.NIGHT, sky), edges, bulbs)


def intro():
    """A banner opens, the choir jumps up and takes a breath. The howling starts when "concert_start" ends."""
    skeleton = Skeleton(800, 400)
    start = skeleton.animation("concert_start", 1.7)
    stage = skeleton.bone("stage")
    skeleton.part("banner", _night_banner(), parent=stage)
    start.scale(stage, {0: (1, 0), 0.2: 1, 1.5: 1, 1.7: (1, 0)}, EASE_OUT)
    burst(skeleton, start, "note", NOTES * 2, 290, 0.5, 1.5, turn=22)
    burst(skeleton, start, "star", [STAR, SPARKLE] * 4, 240, 0.65, 1.5)
    floor = skeleton.bone("floor", stage, y=-128)
    for index, singer in enumerate(_add_choir(skeleton, start, floor, spacing=178, size=1.6, beats=2)):
        entrance = 0.12 + index * 0.12
        start.scale(singer, {entrance: 0, entrance + 0.3: 1}, OVERSHOOT)
    return skeleton


def _beam(colour):
    cones = [flat(polygon([(0, -200), (half, 200), (-half, 200)], half), colour, 0.1) for half in (66, 56, 46)]
    return centred(136, 404, *cones)


def _mirror_ball():
    tiles = "".join(
        flat(box(x, y, 11, 11, 2), (c.WHITE, c.SKY, c.BLUSH)[(x + 2 * y) // 14 % 3])
        for x in range(-42, 42, 14) for y in range(-42, 42, 14)
    )
    return centred(80, 200, flat(box(-1.5, -100, 3, 130), c.INK), at(0, 60, solid(circle(0, 0, 35), c.LILAC, tiles)))


def _add_rising_notes(skeleton, loop):
    span = loop.seconds * 0.6
    for index, x in enumerate((-250, 170, -110, 270, -190, 100, -280, 230)):
        note = skeleton.part(f"note{index}", NOTES[index % len(NOTES)], hidden=True, x=x, y=150 - index % 3 * 170)
        start = (loop.seconds - span) * index / 7
        loop.move(note, {start: (0, 0), start + span: (x / 10, 130)}, LINEAR)
        loop.rotate(note, loop.swing(-14, 14, beats=2))
        loop.scale(note, {start: 1, start + span: 0.6}, EASE_IN)
        loop.flash(note, start, start + span)


def concert():
    """Loops while the howling lasts. The choir sits behind the field, so no dog is hidden."""
    skeleton = Skeleton(640, 1136)
    loop = skeleton.animation("animation", 2)
    for index, (x, colour) in enumerate(((-300, c.YELLOW), (-110, c.PINK), (110, c.SKY), (300, c.YELLOW))):
        beam = skeleton.part(f"beam{index}", _beam(colour), offset=(0, -200), x=x, y=600, rotation=-x / 16, scale=2.6)
        reach = 15 if index % 2 else -15
        loop.rotate(beam, loop.swing(reach, -reach))
    ball = skeleton.part("ball", _mirror_ball(), offset=(0, -100), y=570)
    loop.rotate(ball, loop.swing(-7, 7))
    floor = skeleton.bone("floor", y=170)
    for singer in _add_choir(skeleton, loop, floor, spacing=112, size=1, beats=2):
        loop.move(singer, loop.swing((0, 0), (0, 7), beats=4))
    _add_rising_notes(skeleton, loop)
    return skeleton


def build(assets):
    intro().declare(assets, "ui_howling_intro")
    concert().declare(assets, "ui_howling")
