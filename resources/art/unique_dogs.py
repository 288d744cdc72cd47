"""The stand-in for a unique dog that is still hiding, and the stage on which the popups show one dog."""

from art import vignettes
from art.dogs import head
from art.kit import palette as c
from art.kit import props, widgets
from art.kit.paint import at, centred, faded, flat, gradient, lettering, matte, silhouette, stroke
from art.kit.shapes import box, circle, fluff

ICON_POINTS = 104
RAY_POINTS = 520  # so long that no ray ends on the stage
SHADOW = c.mix(c.SLATE, c.PURPLE, 0.35)


def mystery_head():
    return silhouette(SHADOW, head(1)) + lettering(0, 2, "?", 50, c.WHITE, line=0)


def stage(size, colour, portrait_x):
    """A lit backdrop, with a medal for a portrait whose middle is `portrait_x` from the left."""
    width, height = size
    rays = at(-RAY_POINTS, -RAY_POINTS, faded(0.6, widgets.rays(2 * RAY_POINTS, c.WHITE).drawing))
    disc = circle(0, 0, 76)
    medal = matte(fluff(0, 0, 88, 88, 18), c.GOLD) + flat(disc, c.CREAM) + stroke(disc, c.INK, 3)
    twinkles = [props.twinkle(-88, -78, 11), props.twinkle(98, -64, 13), props.twinkle(-92, 78, 8)]
    backdrop = gradient(box(0, 0, width, height), colour, c.tint(colour, 0.3))
    return vignettes.framed(size, backdrop, at(portrait_x, height / 2, rays, medal, *twinkles))


def build(assets):
    assets.picture("icon/ui_icon_unique_locked", centred(ICON_POINTS, ICON_POINTS, mystery_head(), scale=0.95).svg())
