"""The action sets: the small animations that scenes and objects play as they open, close, idle or are pressed."""

from dataclasses import dataclass

BASE = 9999  # in a step: back to the position, scale or opacity of the layout
KEEP = -1  # in a set's start values: no change
FOREVER = -1
STEPS_PER_SET = 5
LINEAR, EASE_IN, EASE_OUT = 0, 3, 4


@dataclass(frozen=True)
class Step:
    """A change over some seconds. Scale (in percent) and opacity count from their values when the set starts."""

    seconds: float
    move: tuple[int, int] = (0, 0)
    scale: int = 0
    opacity: int = 0
    easing: int = EASE_OUT
    shine: bool = False


@dataclass(frozen=True)
class ActionSet:
    """Up to five steps, after a jump to the start values (an offset from its place, a scale, an opacity)."""

    steps: list[Step]
    repeat: int = 1
    offset: tuple[int, int] = (KEEP, KEEP)
    scale: int = KEEP
    opacity: int = KEEP


SETS = {
    "popup_in": ActionSet([Step(0.12, scale=14, opacity=BASE), Step(0.06, scale=BASE)], scale=88, opacity=0),
    "popup_out": ActionSet([Step(0.1, scale=-8, opacity=-255, easing=EASE_IN)]),
    "fade_in": ActionSet([Step(0.2, opacity=BASE)], opacity=0),
    "fade_out": ActionSet([Step(0.15, opacity=-255)]),
    "pop_in": ActionSet([Step(0.18, scale=112), Step(0.1, scale=BASE)], scale=0),
    "rise_in": ActionSet([Step(0.25, move=(BASE, BASE), opacity=BASE)], offset=(0, -40), opacity=0),
    # An object takes no touch until these two are over, so they are kept short.
    "press": ActionSet([Step(0.04, scale=-6)], scale=100),
    "release": ActionSet([Step(0.05, scale=BASE)]),
    "pulse": ActionSet([Step(0.45, scale=10), Step(0.45, scale=BASE, easing=EASE_IN)], FOREVER, scale=100),
    "blink": ActionSet([Step(0.6, opacity=-190, easing=EASE_IN), Step(0.6, opacity=BASE)], FOREVER),
    "bob": ActionSet([Step(0.7, move=(0, 10)), Step(0.7, move=(0, -10), easing=EASE_IN)], FOREVER),
    "shine": ActionSet([Step(0.6, shine=True)]),
}


def is_endless(name):
    return name in SETS and SETS[name].repeat == FOREVER


def set_records():
    return [_set_record(name, action) for name, action in SETS.items()]


def step_records():
    return [
        _step_record(_step_name(name, number), step)
        for name, action in SETS.items()
        for number, step in enumerate(action.steps, start=1)
    ]


def _step_name(set_name, number):
    return f"{set_name}_{number}"


def _set_record(name, action):
    record = {
        "ID": name,
        "RepeatCount": action.repeat,
        "VisibleToggle": 0,
        "ValueX": action.offset[0],
        "ValueY": action.offset[1],
        "ScaleX": action.scale,
        "ScaleY": action.scale,
        "Opacity": action.opacity,
        "SpineAnimation": "",
    }
    for number in range(1, STEPS_PER_SET + 1):
        used = number <= len(action.steps)
        record[f"Name{number}"] = _step_name(name, number) if used else ""
        record[f"Time{number}"] = action.steps[number - 1].seconds if used else 0.0
    return record


def _step_record(name, step):
    return {
        "Name": name,
        "Movetype": step.easing,
        "MoveValue": 200,  # the easing's power, in hundredths
        "Xrange": step.move[0],
        "Yrange": step.move[1],
        "ScaleX": step.scale,
        "ScaleY": step.scale,
        "Opacity": step.opacity,
        "BlinkCount": 0,
        "VisibleToggle": 0,
        "ScreenOjbect": int(step.shine),
    }
