"""The place where a TextPrompt scene shows what is typed."""

from art.kit import palette, widgets
from art.kit.paint import Picture, stroke
from art.kit.shapes import box
from layouts import ui

SIZE = (470, 84)


def text_field(hint, **options):
    """Code shows the ring, the caret and the text of `hint` as the keyboard comes and goes."""
    width, height = SIZE
    ring = Picture(width, height, stroke(box(3, 3, width - 6, height - 6, 16), palette.ORANGE, 5))
    parts = [
        ui.sprite(ring, name="name_input_focus", hidden=True),
        ui.box((3, 44), palette.INK, name="name_input_caret", hidden=True, idle="blink"),
        ui.text(hint, name="name_input_hint", size=26, colour=palette.TAN, width=width - 40, hidden=True),
        ui.text(name="name_input_text", size=38, width=width - 40),
    ]
    return ui.sprite(widgets.row(*SIZE, "white"), name="name_input_bg", touch=SIZE, children=parts, **options)
