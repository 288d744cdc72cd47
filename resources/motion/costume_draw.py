"""The draw that plays over the costume shop's picture: the capsules tumble, and one rolls out and bursts."""

from art.kit import palette as c
from art.kit import widgets
from art.kit.paint import centred
from art.stroll import boutique
from motion.flourishes import HEART, SPARKLE, STAR, burst, ring, ripple
from motion.skeleton import EASE_IN, EASE_OUT, OVERSHOOT, Skeleton

SECONDS = 2.8
DROP_TIME = 1.5
BURST_TIME = 2.3


def _tumble(skeleton, action):
    size = 2 * boutique.GLOBE_RADIUS + 10
    x, y = boutique.GLOBE_AT
    skeleton.part("globe", centred(size, size, boutique.globe()), x=x, y=y)
    action.rotate("globe", {0: 0, DROP_TIME: -1080})


def _prize(skeleton, action):
    x, y = boutique.CHUTE_AT
    skeleton.part("rays", widgets.rays(440, "yellow"), hidden=True)
    action.flash("rays", DROP_TIME + 0.4, SECONDS)
    action.rotate("rays", {DROP_TIME: 0, SECONDS: -60})
    skeleton.part("prize", centred(160, 160, boutique.capsule(c.GOLD), scale=3), hidden=True, x=x, y=y)
    action.fade("prize", {DROP_TIME - 0.1: 0, DROP_TIME: 1, BURST_TIME + 0.1: 1, BURST_TIME + 0.3: 0})
    action.move("prize", {DROP_TIME + 0.15: (0, 0), BURST_TIME - 0.2: (-x, -y)}, EASE_OUT)
    action.rotate("prize", {DROP_TIME: 0, BURST_TIME: -360}, OVERSHOOT)
    sizes = {DROP_TIME + 0.15: 0.33, BURST_TIME - 0.2: 1, BURST_TIME: 0.9, BURST_TIME + 0.3: 1.6}
    action.scale("prize", sizes, EASE_IN)


def build(assets):
    skeleton = Skeleton(*boutique.SHOP_SIZE)
    action = skeleton.animation("action", SECONDS)
    _tumble(skeleton, action)
    _prize(skeleton, action)
    ripple(skeleton, action, "ring", ring(360), BURST_TIME, SECONDS)
    burst(skeleton, action, "confetti", [STAR, HEART, SPARKLE] * 4, 210, BURST_TIME, SECONDS)
    skeleton.declare(assets, "ui_costume_draw")
