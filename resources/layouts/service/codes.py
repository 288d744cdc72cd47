"""The popups that take a code: coupons and the anti-macro prompt."""

from art import service
from art.kit import palette, widgets
from layouts import ui
from layouts.shared.coupon_foot import coupon_foot
from layouts.shared.text_field import text_field

SIZE = (570, 640)
FIELD_Y = -88
BUTTON_Y = -238


def _title(name, key):
    return ui.caption(key, name=name, at=(0, SIZE[1] / 2 - 32), size=32, width=320)


def _explanation(key, **options):
    return ui.text(key, at=(0, 2), size=25, width=490, lines=2, **options)


def _failure(name, key):
    return ui.text(key, name=name, at=(0, -162), size=23, colour=palette.shade(palette.RED), width=490, hidden=True)


COUPON = ui.popup("scene_coupon_popup", [
    ui.frame(SIZE, "", colour="pink", children=[
        _title("name_title1", "Coupon_FoundTitle"),
        _title("name_title2", "Coupon_EnterTitle"),
        ui.sprite(service.coupon_dog(), at=(0, 142)),
        _explanation("Coupon_FoundText", name="name_text1"),
        _explanation("Coupon_EnterText", name="name_text2"),
        text_field("Code_Hint", at=(0, FIELD_Y)),
        _failure("name_fail_text", "Coupon_Unknown"),
        _failure("name_fail_text2", "Coupon_Used"),
        ui.button("name_button_left", "CouponPaste", colour="blue", at=(-124, BUTTON_Y)),
        ui.button("name_button_right", "GetIt", at=(124, BUTTON_Y)),
        coupon_foot(at=(220, 80)),
    ]),
    ui.node("name_effect_parent"),
])

MACRO = ui.popup("scene_macro_popup", [
    ui.frame(SIZE, "", colour="purple", close=None, children=[
        _title("name_title1", "Macro_Title"),
        ui.sprite(service.sentry_dog(), at=(-110, 142)),
        ui.sprite(widgets.bubble(220, 110, tail="left"), at=(110, 156), children=[
            ui.text(name="name_text1", at=(8, 0), size=56, width=170),
        ]),
        _explanation("Macro_Text"),
        text_field("Code_Hint", at=(0, FIELD_Y)),
        _failure("name_fail_text", "Macro_Wrong"),
        ui.button("name_button_right", "Close", at=(0, BUTTON_Y)),
    ]),
])
