"""Expressions. A face is drawn around the point between the eyes."""

from art.dogs.pen import line
from art.kit import palette as c
from art.kit.paint import at, clipped, flat, matte, stroke
from art.kit.props import HEART, twinkle
from art.kit.shapes import blob, box, circle, ellipse, path

PUPIL = "#38221a"
EYE_X = 14
EYE = ellipse(0, 1, 5.4, 6.3)
LIPS = path("M0 10 C0 16 6 17 8.5 13").paired()


def _open_eye(iris):
    light = flat(path("M-3.7 2.6 Q0 4.4 3.7 2.6 C2.6 7 -2.6 7 -3.7 2.6Z"), iris)
    return flat(EYE, PUPIL) + light + flat(circle(-1.5, -1.4, 2.2) + circle(2.2, 2.4, 1), c.WHITE)


def _lidded_eye(lid):
    """An eye cut off by a straight lid, from (-7, lid[0]) on the nose's side to (7, lid[1])."""
    def eye(side, iris):
        edge = f"M{-6 * side} {lid[0]} L{6 * side} {lid[1]}"
        below = path(f"{edge} L{7 * side} 9 L{-7 * side} 9Z")
        return clipped(below, at(0, 0.6, _open_eye(iris))) + line(edge, PUPIL, 2.2)

    return eye


def _shut_eye(data):
    return lambda side, iris: at(0, 0, line(data, PUPIL, 2.8), flip=side < 0)


def _bright(side, iris):
    return _open_eye(iris)


def _keen(side, iris):
    return _open_eye(iris) + line(f"M{-3 * side} -9.5 Q0 -12 {4 * side} -11.5", PUPIL, 2.2)


def _wide(side, iris):
    return matte(ellipse(0, 0, 5.6, 6.6), c.WHITE, flat(circle(0, 0.5, 3), PUPIL), line=1.6, depth=0)


def _tearful(side, iris):
    tear = flat(ellipse(3 * side, 8, 3.6, 2.4), c.SKY)
    return _open_eye(iris) + tear + line(f"M{-4 * side} -11 Q0 -8 {5 * side} -8")


def _smitten(side, iris):
    return matte(HEART.scaled(0.16).moved(0, 1), c.RED, line=1.2)


def _starry(side, iris):
    return flat(EYE.scaled(1.15), PUPIL) + twinkle(0, 1, 6, c.YELLOW)


_smiling = _shut_eye("M-5 3 Q0 -5 5 3")
_closed = _shut_eye("M-5 1 Q0 7 5 1")
_squeezed = _shut_eye("M4 -3 L-4 1.5 L4 5")


def _winking(side, iris):
    return _squeezed(side, iris) if side > 0 else _open_eye(iris)


def _open_mouth(shape, tongue_y):
    return matte(shape, "#a8423f", flat(ellipse(0, tongue_y, 5.5, 4.5), c.PINK), line=1.6, depth=0)


SMILE = line(LIPS)
PANT = matte(path("M-4 15.5 L0 13 L4 15.5 C5.5 25 -5.5 25 -4 15.5Z"), c.PINK, line=1.5, depth=1.5) + SMILE
LAUGH = _open_mouth(path("M-6 15.5 Q-2 16 0 13 Q2 16 6 15.5 C6 26 -6 26 -6 15.5Z"), 23) + SMILE
GASP = line("M0 10 L0 14") + _open_mouth(ellipse(0, 18.5, 3.4, 4), 24)
POUT = line("M0 10 L0 14 M-6 18 Q0 11 6 18")
SMIRK = line("M0 10 C0 15 -4 16 -6 14 M0 10 C0 17 9 16 11 10")
UNDERBITE = matte(path("M5 17 L7.5 11.5 L10 19Z").paired(), c.WHITE, line=1.2, depth=0) + line(
    "M0 10 L0 15 M-12 20 Q0 12 12 20")

# Each mood's eyes and mouth.
MOODS = {
    "content": (_bright, SMILE),
    "eager": (_bright, PANT),
    "cheerful": (_bright, LAUGH),
    "happy": (_smiling, LAUGH),
    "serene": (_smiling, SMILE),
    "sleepy": (_lidded_eye((0, 1)), GASP),
    "asleep": (_closed, SMILE),
    "surprised": (_wide, GASP),
    "sad": (_tearful, POUT),
    "smug": (_lidded_eye((-2, -2)), SMIRK),
    "grumpy": (_lidded_eye((-2.5, -4)), UNDERBITE),
    "cross": (_lidded_eye((-1, -5)), POUT),
    "bold": (_keen, LAUGH),
    "wink": (_winking, PANT),
    "love": (_smitten, LAUGH),
    "starry": (_starry, LAUGH),
    "effort": (_squeezed, SMILE),
    "howl": (_closed, GASP),
    "puffed": (_bright, GASP),
}

CHEEKS = flat(ellipse(22, 11, 5.5, 3.6).paired(), "#ff8d8d", 0.6)
NOSE = flat(blob([(0, 4.6), (4.6, 6), (3, 9.6), (0, 11), (-3, 9.6), (-4.6, 6)]), PUPIL) + flat(
    box(-2.6, 5.6, 3.4, 1.5, 1), c.WHITE, 0.75)


def eyes(mood, iris, rim=None):
    """`rim` is a pale edge that keeps the eyes from sinking into a dark coat."""
    eye = MOODS[mood][0]
    rims = flat(EYE.scaled(1.32, 1.24).moved(EYE_X, -0.2).paired(), rim) if rim else ""
    return rims + "".join(at(EYE_X * side, 0, eye(side, iris)) for side in (-1, 1))


def snout(mood):
    return at(-1, 0, MOODS[mood][1], NOSE)


def muzzle(colour):
    return flat(ellipse(-1, 13, 13.5, 10.5), colour)


def lashes():
    return stroke(path(f"M{EYE_X + 4} 0.5 Q{EYE_X + 7} 0.5 {EYE_X + 8.5} -2").paired(), PUPIL, 1.8)
