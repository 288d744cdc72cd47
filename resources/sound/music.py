"""The music: one MP3 for each score in scores/."""

import re
from fractions import Fraction
from pathlib import Path

from sound.rendering import perform

PEAK_DB = -7
# A piano's sharp attacks reach the peak long before the tune is as loud as the others.
PEAK_DB_OF = {"bgm07": -4}
PLAYED_ONCE = {"bgmfever"}


def length_seconds(score):
    """How long the score takes. Its parts are written out in whole bars, without repeat signs."""
    header, *bodies = re.split(r"^P:(?=[A-Z]$)", score, flags=re.MULTILINE)
    fields = dict(re.findall(r"^([A-Z]):(.*)$", header, re.MULTILINE))
    bars_of_part = {body[0]: body.count("|") for body in bodies}
    bars = sum(bars_of_part[part] for part in fields["P"])
    beat, beats_a_minute = fields["Q"].split("=")
    return float(bars * Fraction(fields["M"]) / Fraction(beat) * 60 / int(beats_a_minute))


def as_loop(seconds, peak_db):
    """What rings on after the last bar is mixed into the first, so that the seam cannot be heard."""
    return [
        ["sox", "played.wav", "body.wav", "trim", 0, seconds],
        ["sox", "played.wav", "ringing.wav", "trim", seconds],
        ["sox", "-m", "body.wav", "ringing.wav", "-b", 16, "-D", "track.wav", "gain", "-n", peak_db],
    ]


def as_ending(seconds, peak_db):
    return [["sox", "played.wav", "-b", 16, "-D", "track.wav", "fade", 0, seconds + 1, 1, "gain", "-n", peak_db]]


def build(assets):
    for file in sorted(Path(__file__).with_name("scores").glob("*.abc")):
        score = file.read_text()
        finish = as_ending if file.stem in PLAYED_ONCE else as_loop
        encode = ["lame", "--quiet", "-V", 5, "track.wav", "track.mp3"]
        commands = [*perform(reverb=35), *finish(length_seconds(score), PEAK_DB_OF.get(file.stem, PEAK_DB)), encode]
        assets.command(f"sound/{file.stem}.mp3", {"score.abc": score}, commands, result="track.mp3")
