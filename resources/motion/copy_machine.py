"""The copy machine at work and with its work done, and the beam that scans a dog in its popup."""

from art.hotel import machine
from art.kit import palette as c
from art.kit import props, widgets
from art.kit.paint import at, centred, faded, flat, glow, lettering, silhouette, stroke
from art.kit.shapes import ellipse
from motion.flourishes import twinkle
from motion.skeleton import LINEAR, Skeleton

SEAT_Y = machine.POD_FLOOR_Y - 66
SITTER = (170, 150)
PUPPY_SCALE = 1.35


def _place(x, y):
    """The joint of a point of the machine's drawing."""
    return {"x": round(x * machine.IN_HOTEL), "y": round(-y * machine.IN_HOTEL)}


def _puppy(mood):
    return at(0, 0, props.puppy(mood=mood), scale=PUPPY_SCALE)


def _beam():
    ring = ellipse(0, 0, 74, 11)
    return flat(ring, c.MINT, 0.45) + stroke(ring, c.TEAL, 7) + stroke(ring, c.WHITE, 3)


def _blink_lamps(skeleton, loop):
    for index, place in enumerate(machine.LAMPS):
        light = machine.shrunk((70, 70), glow(0, 0, 35, c.WHITE))
        part = skeleton.part(f"lamp{index}", light, hidden=True, **_place(*place))
        start = loop.seconds * index / len(machine.LAMPS)
        loop.flash(part, start, start + loop.seconds / len(machine.LAMPS))


def working():
    """A dog dozes in the left pod while its double takes shape in the right one."""
    body = machine.shrunk(machine.SIZE, machine.machine())
    skeleton = Skeleton(body.width, body.height)
    loop = skeleton.animation("animation", 2.4)
    skeleton.part("body", body)
    sitter = skeleton.part("sitter", machine.shrunk(SITTER, _puppy("asleep")), **_place(-machine.POD_X, SEAT_Y))
    loop.rotate(sitter, loop.swing(-4, 4))
    ghost = machine.shrunk(SITTER, faded(0.8, silhouette(c.BLUE, _puppy("happy"))))
    loop.fade(skeleton.part("double", ghost, **_place(machine.POD_X, SEAT_Y)), loop.swing(0.15, 0.8))
    for side, x in (("left", -machine.POD_X), ("right", machine.POD_X)):
        beam = skeleton.part(f"{side}_beam", machine.shrunk((170, 40), _beam()), **_place(x, SEAT_Y))
        loop.move(beam, loop.swing((0, -27), (0, 27)))
    wheel = skeleton.part("wheel", machine.shrunk((76, 76), machine.emblem()), **_place(0, machine.EMBLEM_Y))
    loop.rotate(wheel, {0: 0, loop.seconds: -360}, LINEAR)
    _blink_lamps(skeleton, loop)
    return skeleton


def done():
    """Lies over the working machine, whose pods it covers with two dogs that want to come out."""
    skeleton = Skeleton(300, 300)
    loop = skeleton.animation("animation", 1.6)
    pod = machine.shrunk((200, 400), machine.pod(glass=(c.YELLOW, c.CREAM)))
    for side, x, heights in (("left", -machine.POD_X, (0, 9)), ("right", machine.POD_X, (9, 0))):
        skeleton.part(f"{side}_pod", pod, **_place(x, machine.POD_FLOOR_Y))
        twin = skeleton.part(f"{side}_twin", machine.shrunk(SITTER, _puppy("happy")), **_place(x, SEAT_Y))
        loop.move(twin, loop.swing(*((0, height) for height in heights), beats=2))
    seal = widgets.rosette(60, "red")
    seal = seal._replace(drawing=seal.drawing + lettering(30, 30, "!", 34, line=2))
    loop.scale(skeleton.part("seal", seal, **_place(0, machine.EMBLEM_Y)), loop.swing(0.92, 1.1, beats=2))
    twinkle(skeleton, loop, "twinkle", [(-118, 70), (120, 40), (-48, 104), (104, 96), (-124, -8), (0, 48)])
    return skeleton


def scanner():
    """Sweeps a pod of full size. The origin is the middle of the dog in it."""
    skeleton = Skeleton(170, 170)
    loop = skeleton.animation("animation", 2.4)
    loop.move(skeleton.part("beam", centred(170, 40, _beam())), loop.swing((0, -44), (0, 48)))
    twinkle(skeleton, loop, "twinkle", [(-56, 50), (60, 10), (-60, -24), (40, 72)])
    return skeleton


def build(assets):
    working().declare(assets, "hotel_machine_working")
    done().declare(assets, "hotel_machine_done")
    scanner().declare(assets, "hotel_machine_scanner")
