"""The colours of the game. Every picture takes its fills from here, so that all screens belong together."""

INK = "#5b3a29"
WHITE = "#fffdf8"
CREAM = "#fff4dc"
BISCUIT = "#f7e2b8"
SAND = "#efcb8f"
TAN = "#dfa768"
WOOD = "#c4864f"
BROWN = "#9c6644"
COCOA = "#774c36"

YELLOW = "#ffdf6e"
GOLD = "#ffc845"
ORANGE = "#ffa23e"
PEACH = "#ffc9a3"
CORAL = "#ff8a6b"
RED = "#f2635c"
BLUSH = "#ffd3d8"
PINK = "#ffa3b8"
BERRY = "#e56b95"
LILAC = "#d3bdf2"
PURPLE = "#a688dd"
NIGHT = "#4d5596"
BLUE = "#6cb4ee"
SKY = "#a9def7"
ICE = "#e0f4fc"
TEAL = "#5cc8bd"
MINT = "#aee8cb"
LIME = "#c3e583"
GREEN = "#8ccb62"
LEAF = "#5ea95f"
PINE = "#418567"

SILVER = "#e3e1e0"
GREY = "#bdb6b0"
SLATE = "#8b8a99"
CHARCOAL = "#5c5560"


def channels(colour):
    """The red, green and blue of "#rrggbb", each 0 to 255."""
    return tuple(int(colour[start:start + 2], 16) for start in (1, 3, 5))


def from_channels(values):
    return "#" + "".join(f"{round(value):02x}" for value in values)


def mix(first, second, share):
    """`first` with `share` (0 to 1) of `second` stirred in."""
    pairs = zip(channels(first), channels(second))
    return from_channels(a + (b - a) * share for a, b in pairs)


def shade(colour):
    """The colour's one shadow tone: darker, richer and a little warmer, never greyer."""
    warmth = (0.95, 0.91, 0.89)
    pairs = zip(channels(colour), warmth)
    return from_channels(value * factor * (value / 255) ** 0.22 for value, factor in pairs)


def tint(colour, share=0.45):
    """A paler tone of the colour."""
    return mix(colour, WHITE, share)
