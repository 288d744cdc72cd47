"""The particle effects, and the function that declares one."""

import plistlib

from art.kit import palette as c
from art.kit import props
from art.kit.paint import centred, flat, glow
from art.kit.shapes import circle


def declare_particle(assets, name, picture, **settings):
    """`settings` are the keys of the description file; a value of (middle, spread) also sets the key's variance."""
    description = {"texture": f"{name}.png"}
    for key, value in settings.items():
        if isinstance(value, tuple):
            description[key], description[f"{key}Variance"] = value
        else:
            description[key] = value
    assets.png(f"particle/{name}.png", picture.svg())
    assets.file(f"particle/{name}.plist", plistlib.dumps(description))


def build(assets):
    declare_particle(
        assets, "tap_particle", centred(32, 32, flat(props.STAR.scaled(0.3), c.YELLOW)),
        maxParticles=7, burst=7, duration=0.05, life=(0.45, 0.1), angle=(90, 180), speed=(170, 50), drag=3,
        gravityY=-160, startSize=(20, 5), endSize=5, rotation=(0, 180), spin=(0, 260), endAlpha=0.3,
    )
    # Falls from above the screen, given a parent at the screen's middle.
    declare_particle(
        assets, "particle_snow", centred(32, 32, glow(0, 0, 16, c.WHITE), flat(circle(0, 0, 8), c.WHITE)),
        maxParticles=120, duration=-1, life=(11, 1), x=(0, 380), y=600, angle=(265, 12), speed=(115, 25),
        startSize=(16, 7), startAlpha=0.95, endAlpha=0.5,
    )
