"""The episode popup: one tab sells stories, the other shows them as books on shelves."""

from art.kit import palette, props, widgets
from art.kit.paint import centred
from art.stories import books, library

from layouts import ui
from layouts.shared.coupon_foot import coupon_foot

SIZE = (596, 940)
TAB = (250, 66)
TABS_Y = 344
TABS = {"buy": ("EpisodeBuyTab", -132), "view": ("EpisodeViewTab", 132)}
BUY_BUTTON = (252, 112)
GROUP = (530, 500)
DOG_AT = (60, -92)
COVERS = {"dog": "dog", "food": "food", "story": "fairytale"}


def _tab(which, selected):
    key, x = TABS[which]
    return ui.sprite(widgets.tab(*TAB, selected, "purple"), at=(x, TABS_Y), children=[ui.caption(key, width=220)])


def _tab_buttons():
    return [[_tab(which, False), ui.pressable(f"name_{which}_tap_button", TAB, [], at=(x, TABS_Y))]
            for which, (_, x) in TABS.items()]


def _talking_dog(side, pose, mood, hidden):
    bubble = ui.sprite(widgets.bubble(420, 136, tail_at=0.55), at=(-60, 205), children=[
        ui.text("EpisodeDogTalk", name="name_text", at=(0, 10), width=380, lines=2),
        ui.text("EpisodeDogSecret", name="name_hide_text", at=(0, 10), width=380, lines=2, hidden=True),
    ])
    picture = library.librarian(pose, mood)
    return ui.sprite(picture, name=f"name_bla_dog_{side}", at=DOG_AT, hidden=hidden, children=[bubble])


def _reading_corner():
    return ui.sprite(library.corner(), at=(0, 58), children=[
        _talking_dog("right", "sit", None, hidden=False),
        _talking_dog("left", "wave", "happy", hidden=True),
        ui.sprite(library.librarian("run", "eager"), name="name_bla_dog_walk_a", at=DOG_AT, hidden=True),
        ui.sprite(library.librarian("jump", "happy"), name="name_bla_dog_walk_b", at=DOG_AT, hidden=True),
        ui.node("name_touch_dog", at=DOG_AT, touch=(220, 220)),
        coupon_foot("name_foot", at=(-150, -192)),
        ui.sprite(centred(110, 100, props.bowl(palette.BERRY)), name="name_bowl", at=(-150, -172)),
        ui.skeleton("ui_episode_buy", name="name_spine", at=(0, 84), hidden=True),
    ])


def _video_button():
    def face(state, colour, key):
        return [
            ui.sprite(widgets.button(*BUY_BUTTON, colour), name=f"name_button_{state}", hidden=state == "off",
                      children=[ui.icon("video", 68, at=(-72, 4))]),
            ui.caption(key, name=f"name_text_{state}", at=(38, 4), size=27, width=140, lines=2, hidden=state == "off"),
        ]

    faces = [face("on", "green", "EpisodeWatch"), face("off", "white", "EpisodeWatchLater")]
    cool_time = ui.pill((180, 40), name="name_cooltime_parent", at=(-138, -424), hidden=True, children=[
        ui.icon("clock", 32, at=(-64, 0)),
        ui.text(name="name_cooltime", at=(16, 0), size=24, colour=palette.WHITE, width=120),
    ])
    return [ui.pressable("name_button_left", BUY_BUTTON, faces, at=(-138, -346)), cool_time]


def _poop_button():
    face = widgets.button(*BUY_BUTTON)
    return ui.picture_button("name_button_right", face, touch=BUY_BUTTON, at=(138, -346), children=[
        ui.sprite("gamemoney/gamemoney04", at=(-42, 4)),
        ui.caption(name="name_price", at=(32, 4), size=42, width=90),
    ])


def _buy_panel():
    return ui.node("name_buy_parent", [
        _tab("buy", True),
        _reading_corner(),
        ui.text("EpisodeBuyHint", at=(0, -244), size=24, width=520, lines=2),
        _video_button(),
        _poop_button(),
    ])


def _covers(name, kind):
    # A tale's pictures are too large for the window, so its book keeps the emblem.
    is_tale = kind == "fairytale"
    return [
        ui.sprite(books.cover(kind, True), name=f"name_bg_{name}_off", hidden=True),
        ui.picture_button(f"name_bg_{name}", books.cover(kind, is_tale), touch=books.COVER_SIZE, hidden=True, children=[
            None if is_tale else ui.sprite(name="name_picture", at=(10, 52)),
            ui.text(name="name_story_title", at=(10, -75), size=22, width=150, lines=2),
        ]),
    ]


def _book(number, x):
    return ui.node(f"name_episode_icon_group_{number}", at=(x, -10), children=[
        [_covers(name, kind) for name, kind in COVERS.items()],
        ui.icon("lock", 66, name="name_lock", at=(10, -74)),
        ui.sprite(widgets.rosette(60, "red"), name="name_number_bg", at=(-84, 128), hidden=True),
        ui.caption(name="name_number", at=(-84, 129), size=24, width=40, hidden=True),
    ])


def _group():
    return ui.row("name_episode_group", GROUP, [
        ui.row_back(GROUP),
        ui.sprite(widgets.pill(300, 54, "purple"), name="name_tap_on", at=(-88, 196)),
        ui.sprite(widgets.pill(300, 54, "grey"), name="name_tap_off", at=(-88, 196), hidden=True),
        ui.caption(name="name_title", at=(-88, 197), size=30, width=260),
        ui.text(name="name_title_rate", at=(232, 197), size=28, align="right", width=150),
        ui.sprite(books.shelf(500), at=(0, -175)),
        _book(1, -120),
        _book(2, 120),
    ])


def _view_panel():
    return ui.node("name_view_parent", hidden=True, children=[
        _tab("view", True),
        ui.well((552, 752), at=(0, -66)),
        ui.scroll_list("name_episode_scrollview", (GROUP[0], 736), _group(), at=(0, -66)),
    ])


EPISODES = ui.popup("scene_episode_popup", [
    ui.frame(SIZE, "EpisodeTitle", colour="purple", title_name="name_popup_title", children=[
        _tab_buttons(),
        _buy_panel(),
        _view_panel(),
    ]),
    ui.node("name_effect_parent"),
])
