"""The four places to stroll in. Each has a costume set of its own."""

from dataclasses import dataclass

from art.kit import palette as c
from art.stroll import fairyland, haunt, school, seaside


@dataclass(frozen=True)
class Stage:
    costume: str
    colour: str
    sky: tuple
    hills: str
    ground: str
    road: str
    sights: tuple
    litter: tuple
    # The levels of the dogs that show off the costume.
    models: tuple


STAGES = (
    Stage("school", c.YELLOW, (c.SKY, c.ICE), "#a9d99b", "#bfe48b", "#f6e7c1",
          school.SIGHTS, school.LITTER, (2, 1, 5)),
    Stage("summer", c.SKY, ("#86d3f7", c.ICE), "#6fcbe9", "#fcebbd", "#ebc48e",
          seaside.SIGHTS, seaside.LITTER, (7, 3, 10)),
    Stage("ghost", c.LILAC, (c.NIGHT, "#b48fd0"), "#7d72b5", "#a99ed6", "#cdc3e6",
          haunt.SIGHTS, haunt.LITTER, (6, 1, 4)),
    Stage("fairytale", c.PINK, ("#d9ccf7", "#ffeaf0"), "#fbd3df", "#b9ebcd", "#ffe9a8",
          fairyland.SIGHTS, fairyland.LITTER, (8, 5, 11)),
)
