"""Turns the sources in resources/ into the files that the game loads."""
