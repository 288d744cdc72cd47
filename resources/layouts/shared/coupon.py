"""The coupons that are tucked away on the screens."""

from art.kit import palette, props
from art.kit.paint import centred, flat

from layouts import ui


def coupon_foot(at, name="name_foot", **options):
    """A faint paw print that opens a coupon for whoever notices it."""
    print_mark = centred(44, 44, flat(props.PAW, palette.TAN), scale=0.4)
    return ui.picture_button(name, print_mark, touch=(64, 64), at=at, rotate=20, **options)
