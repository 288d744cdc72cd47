"""The fairy tales, one for each star. A tale is told in four pictures, with one line beneath them."""

from typing import NamedTuple


class Panel(NamedTuple):
    dog_level: int
    place: str
    prop: str


class Tale(NamedTuple):
    title: str
    line: str
    panels: list


TALES = [
    Tale("The Three Little Kennels", "He huffed and he puffed, but it was only a snore.", [
        Panel(1, "meadow", "straw kennel"), Panel(2, "meadow", "stick kennel"),
        Panel(5, "meadow", "brick kennel"), Panel(3, "night", "brick kennel"),
    ]),
    Tale("The Glass Slipper", "It fitted nobody, once it had been chewed.", [
        Panel(8, "room", "broom"), Panel(8, "night", "pumpkin"),
        Panel(10, "castle", "slipper"), Panel(10, "room", "chewed slipper"),
    ]),
    Tale("The Snow Dog", "The warmest hug makes the shortest friend.", [
        Panel(11, "snow", "snowball"), Panel(11, "snow", "snowman"),
        Panel(14, "snow", "snowman"), Panel(14, "meadow", "puddle"),
    ]),
    Tale("The Gingerbread House", "They could not find the way back. Someone had eaten it.", [
        Panel(16, "forest", "crumbs"), Panel(3, "forest", "crumbs"),
        Panel(17, "forest", "gingerbread house"), Panel(3, "night", "crumbs"),
    ]),
    Tale("The Bonestalk", "Bury a small bone, and think big.", [
        Panel(21, "meadow", "bone"), Panel(21, "night", "sprout"),
        Panel(24, "sky", "beanstalk"), Panel(24, "sky", "giant bone"),
    ]),
    Tale("The Little Merdog", "She gave up the whole sea for one tennis ball.", [
        Panel(30, "sea", "shell"), Panel(26, "beach", "ball"),
        Panel(30, "sea", "ball"), Panel(30, "beach", "ball"),
    ]),
    Tale("The Sword in the Stone", "Whoever pulls it out shall have the best stick in the land.", [
        Panel(32, "forest", "sword in stone"), Panel(35, "forest", "sword in stone"),
        Panel(31, "forest", "sword"), Panel(31, "castle", "crown"),
    ]),
    Tale("The Dog Who Fetched a Star", "However far it is thrown, a good dog brings it home.", [
        Panel(1, "night", "star"), Panel(36, "sky", "star"),
        Panel(38, "night", "star"), Panel(40, "room", "star"),
    ]),
]
