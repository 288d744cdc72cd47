"""The story reader. It has a page for each kind of story, of which code shows one."""

from art.kit import palette, props, widgets
from art.kit.paint import at, centred, flat, matte
from art.kit.shapes import box, ellipse
from art.stories import places, tales

from layouts import ui
from layouts.popups.episodes import SIZE

VIEW = (530, 816)
VIEW_AT = (0, -36)
PANEL_STEP = tales.SIZE[1] + 12
PICTURE_Y = -tales.SIZE[1] / 2
DIVIDER = centred(200, 30, flat(props.PAW.scaled(0.2).moved(44, 0).paired() + props.PAW.scaled(0.28), palette.TAN))


def _table():
    cloth = "".join(flat(box(x, -110, 30, 120), palette.CORAL, 0.35) for x in range(-255, 270, 60))
    cloth += "".join(flat(box(-270, y, 540, 22), palette.CORAL, 0.35) for y in (-88, -44))
    plate = matte(ellipse(0, -66, 118, 36), palette.WHITE, flat(ellipse(0, -68, 84, 22), palette.ICE))
    top = matte(box(-270, -110, 540, 120), palette.WHITE, cloth, depth=0)
    return places.framed(tales.SIZE, at(0, 10, places.room()), top, plate)


def _page(kind, height, children):
    """`children` are placed from the middle of the page's top edge."""
    top_edge = ui.node(at=(0, height / 2), children=children)
    sheet = ui.node(size=(VIEW[0], height), at=(0, -height / 2), children=[top_edge])
    bar = ui.scroll_bar((6, VIEW[1]), palette.WOOD, at=(VIEW[0], 0), opacity=170)
    view = ui.scroll(f"name_{kind}_scrollview", VIEW, [sheet, bar], at=VIEW_AT)
    return ui.node(f"name_{kind}_parent", [view], hidden=True)


def _prose_page(kind, backdrop, pictures):
    return _page(kind, VIEW[1], [
        ui.sprite(backdrop, at=(0, PICTURE_Y), children=pictures),
        ui.sprite(widgets.well(tales.SIZE[0], 490, "white"), at=(0, -564)),
        ui.sprite(DIVIDER, at=(0, -366)),
        ui.text(name=f"name_{kind}_text", at=(0, -584), size=32, width=456, lines=8),
    ])


def _dog_page():
    dogs = [ui.sprite(name=f"name_dog_{pose}", at=(x, -42), scale=1.25) for pose, x in zip("abc", (-162, 0, 162))]
    return _prose_page("dog", places.framed(tales.SIZE, places.meadow()), dogs)


def _food_page():
    return _prose_page("food", _table(), [ui.sprite(name="name_food", at=(0, -20), scale=1.4)])


def _tale_page():
    panels = [ui.sprite(name=f"name_story_{index + 1}", at=(0, PICTURE_Y - index * PANEL_STEP)) for index in range(4)]
    foot = -4 * PANEL_STEP
    return _page("story", 150 - foot, [
        panels,
        ui.well((tales.SIZE[0], 140), colour="white", at=(0, foot - 70)),
        ui.text(name="name_story_name", at=(0, foot - 70), size=28, colour=palette.BERRY, width=456, lines=3),
    ])


READER = ui.popup("scene_episode_story_popup", [
    ui.frame(SIZE, "", colour="purple", children=[_dog_page(), _food_page(), _tale_page()]),
])
