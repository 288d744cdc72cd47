"""The two binary tables of the skeletal animations, and what they name."""

import struct
from itertools import accumulate

from art.kit import palette as c
from art.kit import props
from art.kit.paint import centred, flat, glow
from motion.flourishes import token
from motion.particles import declare_particle

# Auras, which an animation's events name by their place in this list, counted from 1. An aura's layers play together.
AURAS = {
    "sparkle": [
        (centred(64, 64, glow(0, 0, 32, c.YELLOW)),
         {"maxParticles": 4, "startSize": 70, "endSize": 130, "fadeIn": 0.3}),
        (
            centred(32, 32, flat(props.SPARKLE.scaled(0.3), c.WHITE)),
            {"maxParticles": 10, "x": (0, 45), "y": (0, 30), "angle": 90, "speed": (45, 15), "startSize": (22, 6),
             "endSize": 6},
        ),
    ],
}

# By character: the folder of its costumes, and the picture that a costume has for each slot.
WARDROBES = {"loading_puppy": ("loading/", {"bone": "toy"})}
COSTUME_PICTURES = {"loading/ball/toy": token(props.ball(), 60)}


def _number(value):
    return struct.pack("<h", value)


def _texts(*texts):
    return b"".join(text.encode() + b"\0" for text in texts)


def _table(records, with_end_offset):
    """The record count, the offset of each record, then the records. Records of no fixed length need the end too."""
    offset_count = len(records) + with_end_offset
    offsets = list(accumulate(map(len, records), initial=2 * (1 + offset_count)))
    header = [len(records), *offsets[:offset_count]]
    return b"".join([*map(_number, header), *records])


def _wardrobe_record(character, folder, pictures):
    return _texts(character, folder) + b"".join(_texts(slot, picture) for slot, picture in pictures.items())


def build(assets):
    auras = [_texts(name) + _number(len(layers)) for name, layers in AURAS.items()]
    assets.file("dat/particlelist.dat", _table(auras, with_end_offset=False))
    for name, layers in AURAS.items():
        for number, (picture, settings) in enumerate(layers, start=1):
            declare_particle(assets, f"{name}_{number}", picture, life=(0.9, 0.2), endAlpha=0, **settings)

    wardrobes = [_wardrobe_record(character, *wardrobe) for character, wardrobe in WARDROBES.items()]
    assets.file("dat/spine_character_costume.dat", _table(wardrobes, with_end_offset=True))
    for name, picture in COSTUME_PICTURES.items():
        assets.picture(name, picture.svg())
