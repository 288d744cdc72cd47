"""A bot that plays the game through tessel-drive, to measure its pacing. `tools/play_bot.py` runs it."""
