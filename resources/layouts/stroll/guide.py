"""The stroll's guide."""

from art.stroll.guide import PAGES

from layouts.shared import guide
from layouts.shared.coupon_foot import coupon_foot

EXTRAS = {2: coupon_foot(at=(220, -170))}

GUIDE = guide.popup("scene_strollguide_popup", "StrollGuide_Title", colour="green", pages=[
    guide.page(number, f"StrollGuide{number}", guide.illustration(draw()), EXTRAS.get(number, ()))
    for number, draw in enumerate(PAGES, 1)
])
