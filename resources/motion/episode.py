"""The effect of getting a story: a book drops in, shakes, and springs open."""

from art.kit import palette as c
from art.kit import widgets
from art.stories import books
from motion.flourishes import HEART, SPARKLE, STAR, burst, halo, ripple
from motion.skeleton import EASE_OUT, LINEAR, OVERSHOOT, STEP, Skeleton

SECONDS = 2.2
OPENS_AT = 1.3


def build(assets):
    skeleton = Skeleton(440, 440)
    action = skeleton.animation("action", SECONDS)

    rays = skeleton.part("rays", widgets.rays(440), hidden=True)
    action.scale(rays, {OPENS_AT: 0.2, OPENS_AT + 0.3: 1}, EASE_OUT)
    action.rotate(rays, {OPENS_AT: 0, SECONDS: -50}, LINEAR)
    action.flash(rays, OPENS_AT, SECONDS)
    ripple(skeleton, action, "light", halo(340, c.CREAM), 0.2, OPENS_AT + 0.3)

    closed = skeleton.part("closed", books.closed_book(c.BERRY), hidden=True)
    action.move(closed, {0: (0, 130), 0.4: (0, 0)}, OVERSHOOT)
    action.scale(closed, {0: 0.3, 0.4: 1, OPENS_AT: 1.3})
    action.rotate(closed, {0.45: 0, 0.6: 9, 0.75: -9, 0.88: 12, 1: -12, 1.1: 14, 1.2: -14, OPENS_AT: 0})
    action.fade(closed, {0: 1, OPENS_AT: 0}, STEP)

    opened = skeleton.part("opened", books.open_book(c.BERRY), hidden=True)
    action.scale(opened, {OPENS_AT: (0.5, 1.2), OPENS_AT + 0.3: 1.25}, OVERSHOOT)
    action.fade(opened, {OPENS_AT - 0.03: 0, OPENS_AT: 1, SECONDS - 0.15: 1, SECONDS: 0})
    burst(skeleton, action, "joy", [STAR, SPARKLE, HEART] * 4, 200, OPENS_AT, SECONDS)
    skeleton.declare(assets, "ui_episode_buy")
