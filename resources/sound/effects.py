"""The sound effects: a few notes on a real instrument, or a puff of shaped noise."""

from dataclasses import dataclass

from sound.rendering import SAMPLE_RATE, perform

CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 11, 12, 13
PIZZICATO, HARP, OCARINA, KALIMBA = 45, 46, 79, 108


@dataclass(frozen=True)
class Phrase:
    instrument: int
    notes: str  # ABC, in which a plain note lasts 1/16 s
    seconds: float
    peak_db: float  # chosen so that all effects sound equally loud


PHRASES = {
    "fx01": Phrase(MARIMBA, "g c'3", 0.30, -9),  # a button, a change of mode
    "fx02": Phrase(MARIMBA, "e G3", 0.30, -9),  # a menu closes
    "fx03": Phrase(CELESTA, "c' e' g' [e'c'']6", 0.75, -7),  # a purchase
    "fx04": Phrase(HARP, "c/ e/ g/ c'/ e'/ [g'c'']6", 0.70, -4),  # two dogs merge
    "fx05": Phrase(KALIMBA, "g d'4", 0.35, -2),  # something is picked up on a stroll
    "fx06": Phrase(PIZZICATO, "G/ c3", 0.25, -5),  # food is put down
    "fx08": Phrase(GLOCKENSPIEL, "e g c'6", 0.55, -4),  # money is collected
    "fx09": Phrase(VIBRAPHONE, "g2 c'2 [e'g']8", 0.95, -1),  # a gauge is full
    "fx10": Phrase(XYLOPHONE, "cege dfaf egbg fac'a [gc'e']8", 1.45, -1),  # a lucky draw
    "fx12": Phrase(OCARINA, "e/a z/ e/c'2", 0.40, -6),  # a unique dog is petted
    "fx13": Phrase(CELESTA, "g' c'' g' c''4", 0.60, -8),  # money turns up
    "fx14": Phrase(MARIMBA, "c2 A2 d5", 0.55, -9),  # "leaving already?"
}

# The two paws of a digging dog, as the pitch of the scraped earth in hertz.
SCRAPES = {"fx07a": 900, "fx07b": 1400}
SCRAPE_SECONDS = 0.14
SCRAPE_PEAK_DB = -6


def score_of(phrase):
    return f"X:1\nM:none\nL:1/32\nQ:1/4=120\nK:C\n%%MIDI program {phrase.instrument}\n{phrase.notes} z16\n"


def finish(seconds, peak_db):
    """Turns played.wav into effect.wav, which starts and ends in silence and so cannot click."""
    fade = ["fade", "h", 0.003, seconds, seconds / 2]
    return ["sox", "played.wav", "-b", 16, "-D", "effect.wav", "channels", 1, *fade, "gain", "-n", peak_db]


def scrape(hertz):
    noise = ["synth", SCRAPE_SECONDS, "pinknoise", "tremolo", 45, 60, "bandpass", hertz, "0.9q"]
    return ["sox", "-R", "-n", "-r", SAMPLE_RATE, "played.wav", *noise]


def build(assets):
    for name, phrase in PHRASES.items():
        commands = [*perform(reverb=15), finish(phrase.seconds, phrase.peak_db)]
        assets.command(f"sound/{name}.wav", {"score.abc": score_of(phrase)}, commands, result="effect.wav")
    for name, hertz in SCRAPES.items():
        assets.command(f"sound/{name}.wav", {}, [scrape(hertz), finish(SCRAPE_SECONDS, SCRAPE_PEAK_DB)],
                       result="effect.wav")
