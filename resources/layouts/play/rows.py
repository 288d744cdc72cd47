"""The sample rows of the yard's lists. The stroll's upgrade list uses the same row."""

from art.dogs import dog
from art.kit import palette as c
from art.kit import widgets
from art.kit.paint import Picture, at, silhouette

from layouts import ui
from layouts.shared.coupon_foot import coupon_foot

ROW = (580, 130)
CELL = (202, 230)
ICON_AT = (-225, 2)
TEXT_X = -160
TEXT_WIDTH = 270
BUTTON = (158, 92)
BUTTON_AT = (196, 2)
GAUGE = (270, 34)
PLATE = "#33201a"  # dark enough for the red in which code writes a limit

BONES, POOP, FOOT_PRINTS = "gamemoney/gamemoney03", "gamemoney/gamemoney04", "gamemoney/gamemoney06"


def _back(name, colour, **options):
    return ui.row_back(ROW, colour, socket=True, name=name, **options)


def row_icon():
    return ui.sprite(name="name_icon", at=ICON_AT, scale=0.86)


def text_line(name, y, size, label=ui.text, width=TEXT_WIDTH, **options):
    return label(name=name, at=(TEXT_X, y), size=size, align="left", width=width, **options)


def level_plate(name, colour=c.WHITE, at=(ICON_AT[0], -40)):
    """A level, by default at the foot of the row's icon."""
    label = ui.text(name=name, at=(0, 1), size=20, colour=colour, width=72)
    return ui.pill((80, 27), label, at=at, colour=PLATE)


def _button_face(colour, picture, name="", scale=0.72, **options):
    emblem = ui.sprite(picture, at=(0, 20), scale=scale)
    return ui.sprite(widgets.button(*BUTTON, colour), name=name, children=emblem, **options)


def _price_button(faces):
    price = ui.caption(name="name_price", at=(0, -16), size=23, width=BUTTON[0] - 20)
    return ui.pressable("name_button", BUTTON, [faces, price], at=BUTTON_AT, sound="")


def upgrade_row(money="bone"):
    """`money` is "bone" or "foot": what the list's everyday upgrades cost."""
    purchase = ui.node("name_bone_parent", [
        text_line("name_text_2", 2, 18, colour=c.BROWN),
        text_line("name_text_1", -30, 22, ui.rich_text),
        level_plate("name_level_text"),
    ])
    video = ui.node("name_ad_parent", hidden=True, children=[
        text_line("name_text", 2, 18, colour=c.BROWN),
        ui.icon("clock", 30, name="name_icon", at=(TEXT_X + 14, -30)),
        ui.text(name="name_cooltime_text", at=(TEXT_X + 34, -30), size=21, colour=c.shade(c.RED), align="left",
                width=236),
    ])
    faces = [
        _button_face("blue", "common/icon_video", "name_button_ad", scale=0.4),
        _button_face("green", BONES if money == "bone" else FOOT_PRINTS, f"name_button_{money}"),
        _button_face("purple", POOP, "name_button_shit"),
    ]
    backs = [("name_bg_disable", "grey"), ("name_bg_ad", c.SKY), ("name_bg_bone", "white"), ("name_bg_shit", c.YELLOW)]
    return ui.row("name_upgrade_group", ROW, [
        [_back(name, colour) for name, colour in backs],
        row_icon(),
        text_line("name_name", 34, 26),
        purchase,
        video,
        _price_button(faces),
    ])


def store_row():
    return ui.row("name_store_group", ROW, [
        _back("name_bg_bone", "white", children=_button_face("green", BONES, at=BUTTON_AT)),
        _back("name_bg_disable", "grey", children=_button_face("grey", BONES, at=BUTTON_AT)),
        row_icon(),
        text_line("name_text_1", 22, 27),
        text_line("name_text_2", -20, 22, ui.rich_text, width=210),
        _price_button([]),
        coupon_foot(at=(84, -24)),
    ])


def mission_row():
    marks = [
        ui.gauge_fill("name_gauge_full", GAUGE, "yellow", hidden=True),
        ui.caption("Play_AllDone", name="name_gauge_done", size=20, outline_width=2, width=240, hidden=True),
    ]
    claim = ui.picture_button("name_button", widgets.button(*BUTTON), at=BUTTON_AT, sound="", hidden=True, children=[
        ui.caption("Play_Claim", at=(0, -18), size=23, width=BUTTON[0] - 20),
    ])
    prize_well = ui.well((BUTTON[0] - 10, BUTTON[1] - 8), at=BUTTON_AT, children=[
        ui.text("Play_Reward", at=(0, -22), size=19, colour=c.BROWN, width=120),
    ])
    return ui.row("name_mission_group", ROW, [
        _back("name_bg_able", "white", children=prize_well),
        _back("name_bg_disable", "grey", children=ui.icon("medal", 84, at=BUTTON_AT)),
        row_icon(),
        text_line("name_text", 26, 25),
        ui.gauge("name_gauge_active", GAUGE, label="name_gauge_value", at=(TEXT_X + GAUGE[0] / 2, -20), children=marks),
        claim,
        ui.node("name_reward_parent", at=(BUTTON_AT[0], 20), children=[
            ui.sprite(name="name_reward_icon", at=(-22, 0), scale=0.72),
            ui.caption(name="name_reward_value", at=(4, -1), size=26, align="left", width=62),
        ]),
    ])


def _unknown_dog():
    return Picture(170, 170, at(92, 160, silhouette(c.SAND, dog(1, "sit", shadow=False)), scale=1.45))


def collection_cell():
    card = (CELL[0] - 14, CELL[1] - 12)
    return ui.row("name_collection_form", CELL, [
        ui.sprite(widgets.row(*card), name="name_bg_able", touch=card),
        ui.well(card, name="name_bg_disable"),
        ui.well((card[0] - 24, 146), name="name_bg", colour=c.tint(c.LIME, 0.45), at=(0, 24)),
        ui.sprite(name="name_dog", at=(0, 26)),
        ui.text(name="name_name", at=(0, -76), size=23, width=card[0] - 22),
        ui.sprite(_unknown_dog(), name="name_question", children=[
            ui.text("?", at=(-18, 4), size=54, colour=c.CREAM),
        ]),
        coupon_foot(at=(62, 76)),
    ])


def shop_row():
    blocks = [
        ui.node(block, hidden=True, children=[
            row_icon(), text_line("name_name", 34, 26), text_line("name_text_2", 2, 18, colour=c.BROWN),
            text_line("name_text_1", -30, 22),
        ])
        for block in ("name_bone_parent", "name_foot_parent", "name_shit_parent")
    ]
    return [_back("", "white"), blocks, _price_button(_button_face("green", "common/icon_coin", scale=0.4))]


def start_kit():
    return [
        _back("", c.YELLOW),
        ui.sprite("icon/ui_icon_startkit", at=ICON_AT, scale=0.86),
        ui.text("Play_StartKit", at=(TEXT_X, 2), align="left", width=TEXT_WIDTH),
        _price_button(_button_face("green", "common/icon_coin", scale=0.4)),
    ]
