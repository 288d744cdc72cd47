"""Describes a skeleton and writes its data, its atlas and its page.

Unlike a drawing, a skeleton has y upward and angles counter-clockwise, as the game does. Times are seconds.
"""

from art.kit.paint import Picture

LINEAR = None
STEP = "step"
SMOOTH = [0.42, 0, 0.58, 1]
EASE_IN = [0.5, 0, 0.9, 0.6]
EASE_OUT = [0.15, 0.6, 0.4, 1]
OVERSHOOT = [0.3, 1.6, 0.6, 1]

PAGE_WIDTH = 1024
GAP_PIXELS = 2


class Animation:
    """Keyframes. `keys` is always {time: value}, and `curve` leads from each key to the next."""

    def __init__(self, seconds):
        self.seconds = seconds
        self.timelines = []
        self.events = []

    def move(self, bone, keys, curve=SMOOTH):
        """Values are (x, y) from the bone's place."""
        self._add({"bone": bone, "property": "move"}, keys, curve)

    def rotate(self, bone, keys, curve=SMOOTH):
        self._add({"bone": bone, "property": "rotate"}, keys, curve)

    def scale(self, bone, keys, curve=SMOOTH):
        """Values are one factor or (x, y)."""
        pairs = {time: value if isinstance(value, tuple) else (value, value) for time, value in keys.items()}
        self._add({"bone": bone, "property": "scale"}, pairs, curve)

    def fade(self, part, keys, curve=LINEAR):
        """Values are opacities from 0 to 1."""
        self._add({"slot": part, "property": "alpha"}, keys, curve)

    def flash(self, part, start, end):
        """The part appears quickly at `start` and has faded away by `end`."""
        span = end - start
        self.fade(part, {start: 0, start + span * 0.1: 1, start + span * 0.6: 1, end: 0})

    def swing(self, first, second, beats=1):
        """Keys that go from `first` to `second` and back, `beats` times over the animation, so that it loops."""
        steps = beats * 2
        return {self.seconds * step / steps: (first, second)[step % 2] for step in range(steps + 1)}

    def event(self, time, name, text=""):
        self.events.append({"time": time, "name": name, "text": text})

    def data(self):
        return {"duration": self.seconds, "timelines": self.timelines, "events": self.events}

    def _add(self, target, keys, curve):
        easing = {"curve": curve} if curve else {}
        frames = [{"time": round(time, 4), "value": value} | easing for time, value in sorted(keys.items())]
        self.timelines.append(target | {"keys": frames})


class Skeleton:
    def __init__(self, width, height):
        self.size = {"width": width, "height": height}
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skins = {"default": {}}
        self.animations = {}
        self.regions = {}

    def bone(self, name, parent="root", x=0, y=0, rotation=0, scale=1):
        """Adds a joint and answers its name."""
        place = {"x": x, "y": y, "rotation": rotation, "scaleX": scale, "scaleY": scale}
        self.bones.append({"name": name, "parent": parent} | place)
        return name

    def part(self, name, picture, hidden=False, offset=(0, 0), blend="normal", **joint):
        """Adds a picture on a bone of its own, in front of the earlier parts, and answers its name.

        `picture` is a Picture, or {skin: Picture}. Its centre lies `offset` from the joint. A hidden part is
        transparent until an animation fades it in. `joint` holds the options of `bone`.
        """
        self.bone(name, **joint)
        colour = [1, 1, 1, 0 if hidden else 1]
        self.slots.append({"name": name, "bone": name, "attachment": name, "color": colour, "blend": blend})
        looks = picture if isinstance(picture, dict) else {"default": picture}
        for skin, look in looks.items():
            region = self.regions.setdefault(look, f"region{len(self.regions)}")
            attachment = {"type": "region", "region": region, "x": offset[0], "y": offset[1]}
            self.skins.setdefault(skin, {})[name] = {name: attachment}
        return name

    def animation(self, name, seconds):
        """One named "animation" loops by itself from the moment that the skeleton is shown."""
        self.animations[name] = Animation(seconds)
        return self.animations[name]

    def data(self):
        animations = {name: animation.data() for name, animation in self.animations.items()}
        return self.size | {"bones": self.bones, "slots": self.slots, "skins": self.skins, "animations": animations}

    def declare(self, assets, key):
        places = pack(self.regions)
        records = [f"region {self.regions[picture]} {x} {y} {picture.width} {picture.height}\n"
                   for picture, (x, y) in places.items()]
        assets.json(f"spine/{key}.json", self.data())
        assets.file(f"spine/{key}.atlas", f"page {key}.png\n" + "".join(records))
        assets.png(f"spine/{key}.png", _page(places).svg())


def pack(pictures):
    """{picture: (left, top)} on shelves, the tallest pictures first."""
    places = {}
    x = y = next_shelf = GAP_PIXELS
    for picture in sorted(pictures, key=lambda picture: -picture.height):
        if x + picture.width > PAGE_WIDTH:
            x, y = GAP_PIXELS, next_shelf
        places[picture] = x, y
        x += picture.width + GAP_PIXELS
        next_shelf = max(next_shelf, y + picture.height + GAP_PIXELS)
    return places


def _page(places):
    width = max(x + picture.width for picture, (x, _) in places.items()) + GAP_PIXELS
    height = max(y + picture.height for picture, (_, y) in places.items()) + GAP_PIXELS
    # A nested svg element clips its content, so no picture spills into its neighbour.
    cells = [f'<svg x="{x}" y="{y}" width="{picture.width}" height="{picture.height}">{picture.drawing}</svg>'
             for picture, (x, y) in places.items()]
    return Picture(width, height, "".join(cells))
