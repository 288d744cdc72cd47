"""The fairy tales, one for each star. A tale is four pictures (art/stories/tales.py) with one line beneath them."""

from typing import NamedTuple


class Tale(NamedTuple):
    title: str
    line: str


TALES = [
    Tale("The Three Little Kennels", "He huffed and he puffed, but it was only a snore."),
    Tale("The Glass Slipper", "It fitted nobody, once it had been chewed."),
    Tale("The Snow Dog", "The warmest hug makes the shortest friend."),
    Tale("The Gingerbread House", "They could not find the way back. Someone had eaten it."),
    Tale("The Bonestalk", "Bury a small bone, and think big."),
    Tale("The Little Merdog", "She gave up the whole sea for one tennis ball."),
    Tale("The Sword in the Stone", "Whoever pulls it out shall have the best stick in the land."),
    Tale("The Dog Who Fetched a Star", "However far it is thrown, a good dog brings it home."),
]
