"""Playing a score on sampled instruments."""

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SAMPLE_RATE = 44100


def perform(reverb):
    """The commands that turn score.abc into the stereo file played.wav."""
    return [
        ["abc2midi", "score.abc", "-o", "score.mid"],
        ["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-C", 0, "-R", 0, "-g", 0.5]
        + ["-r", SAMPLE_RATE, "-O", "float", "-F", "dry.wav", SOUND_FONT, "score.mid"],
        ["sox", "dry.wav", "played.wav", "pad", 0, 2, "reverb", reverb, 60, 70],
    ]
