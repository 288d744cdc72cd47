"""The screens that stand in for a phone's own: the rewarded video's cover, the game services' sheet and a toast."""

from art.kit import palette as c
from art.kit import props, widgets
from art.kit.icons import icon
from art.kit.paint import Picture, at, centred, cord, faded, flat, gradient, greyed, ground_shadow, matte, solid
from art.kit.shapes import box, circle, ellipse

WIDTH, HEIGHT = 640, 1136


def _placed(x, y, picture):
    """A picture's drawing, centred on the point."""
    return at(x - picture.width / 2, y - picture.height / 2, picture.drawing)


def _wallpaper():
    wall = gradient(box(0, 0, WIDTH, HEIGHT), c.PEACH, c.CREAM)
    paws = (
        at(column * 160 + row % 2 * 80, 40 + row * 120, flat(props.PAW, c.WHITE, 0.45), scale=0.42, turn=row * 37)
        for row in range(6)
        for column in range(5)
    )
    floor = flat(box(0, 690, WIDTH, HEIGHT - 690), c.SAND) + flat(box(0, 678, WIDTH, 16), c.WHITE)
    return wall + "".join(paws) + floor


def _meadow():
    sky = gradient(box(-230, -170, 460, 340), c.SKY, c.ICE)
    hills = flat(ellipse(-130, 170, 260, 110), c.LIME) + flat(ellipse(110, 190, 300, 110), c.GREEN)
    clouds = at(-150, -95, props.cloud(), scale=0.8) + at(155, -70, props.cloud(), scale=0.6)
    flowers = at(-160, 110, props.flower(), scale=0.42) + at(165, 118, props.flower(c.WHITE), scale=0.36)
    return sky + hills + clouds + flowers + ground_shadow(0, 122, 80)


def _television():
    aerial = "".join(
        cord(f"M0 -190 L{x} {y}", c.SILVER, 5) + solid(circle(x, y, 11), c.RED) for x, y in ((-78, -262), (62, -274))
    )
    feet = "".join(matte(box(x - 24, 180, 48, 60, 14), c.WOOD) for x in (-170, 170))
    cabinet = matte(ellipse(0, -190, 46, 30), c.WOOD) + solid(box(-256, -192, 512, 396, 56), c.TEAL, shine=False)
    screen = matte(box(-222, -162, 444, 318, 36), c.SKY, _meadow(), depth=0)
    knobs = "".join(solid(circle(x, 179, 10), colour) for x, colour in ((140, c.YELLOW), (176, c.CORAL)))
    return ground_shadow(0, 240, 250, 22) + aerial + feet + cabinet + screen + knobs


def _video_backdrop():
    drawing = (
        _wallpaper()
        + at(WIDTH / 2, 486, _television())
        + _placed(WIDTH / 2, 140, widgets.ribbon(420, 92))
        + _placed(WIDTH / 2, 820, widgets.panel(552, 128, "white"))
        + _placed(WIDTH / 2, 990, widgets.round_button(124))
        + at(130, 1000, props.bone(), turn=-12)
        + at(515, 990, props.ball(), scale=0.8)
    )
    return Picture(WIDTH, HEIGHT, drawing)


def _record_sheet():
    width, height = 572, 720
    popup = widgets.popup(width, height, ribbon_width=400)
    return Picture(width, height, popup.drawing + _placed(width - 36, 44, widgets.close_button()))


def _record_row(earned):
    width, height = 500, 94
    trophy = _placed(54, height / 2 - 1, icon("trophy", 66))
    row = widgets.row(width, height, "white" if earned else "grey")
    return Picture(width, height, row.drawing + (trophy if earned else faded(0.6, greyed(trophy))))


def build(assets):
    pictures = {
        "video_backdrop": _video_backdrop(),
        "video_puppy": centred(240, 240, props.puppy(), scale=2.2),
        "record_sheet": _record_sheet(),
        "record_earned": _record_row(earned=True),
        "record_open": _record_row(earned=False),
        "toast": widgets.badge(580, 68, "dark"),
        "toast_tall": widgets.badge(580, 136, "dark", radius=34),
    }
    for name, picture in pictures.items():
        # The host reads plain files, so these lie outside image/, which is enciphered for shipping.
        assets.png(f"host/{name}.png", picture.svg())
