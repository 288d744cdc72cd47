"""The paw prints that are tucked away on many screens, each giving a coupon to whoever notices it."""

from art.kit import palette, props
from art.kit.paint import centred, flat
from layouts import ui


def coupon_foot(name="name_foot", *, colour=palette.TAN, rotate=20, **options):
    """A faint print, 44 across, that takes touches in 64. It is hidden until code binds it to its coupon."""
    mark = centred(44, 44, flat(props.PAW, colour), scale=0.4)
    return ui.picture_button(name, mark, touch=(64, 64), rotate=rotate, hidden=True, **options)
