"""The drawing kit: the palette, shapes, the house look, props and the widgets of the screens."""
