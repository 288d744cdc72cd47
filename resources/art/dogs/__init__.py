"""The dogs: their field pictures, costumes and icons, and any of them as a drawing for another picture."""

from art.dogs import breeds, legends, sea, treats, uniques
from art.dogs.costumes import COSTUMES
from art.dogs.extent import extent
from art.dogs.figure import POSES, figure, portrait
from art.dogs.logo import logo
from art.kit.paint import Picture, at, greyed, ground_shadow

LEVELS = dict(enumerate(breeds.DOGS + treats.DOGS + sea.DOGS + legends.DOGS, 1))
UNIQUES = uniques.DOGS

FIELD_SIZE = 125
GROUND_Y = 116
ICON_SIZE = 104
# Room for the outlines, which `extent` does not measure.
MARGIN = 4
ICON_MARGIN = 7
FIELD_POSES = {"a": "rest", "b": "step", "c": "drop"}


def _cast(who, costume):
    character = LEVELS[who] if isinstance(who, int) else who
    return COSTUMES[costume](character, who if isinstance(who, int) else 1) if costume else character


def _shadow(character):
    return ground_shadow(0, -2, character.build.length + 7, 7)


def dog(who, pose="rest", mood=None, costume=None, shadow=True):
    """A dog facing left and standing on the origin, about 110 wide and 100 high.

    `who` is a level or a `Dog` such as `UNIQUES[3]`; the other arguments are keys of `figure.POSES`, `faces.MOODS`
    and `COSTUMES`.
    """
    character = _cast(who, costume)
    return (_shadow(character) if shadow else "") + figure(character, POSES[pose], mood)


def head(who, mood=None, costume=None):
    """A dog's head alone, around the origin and about 90 wide."""
    return portrait(_cast(who, costume), mood)


def field_pictures(character):
    """The three poses by their letters. They share one scale and place, so that the dog does not jump between them."""
    drawings = {letter: dog(character, pose) for letter, pose in FIELD_POSES.items()}
    left, top, right, _ = extent(*drawings.values())
    scale = min(character.size, (FIELD_SIZE - 2 * MARGIN) / (right - left), (GROUND_Y - MARGIN) / -top)
    x = FIELD_SIZE / 2 - (left + right) / 2 * scale
    return {letter: Picture(FIELD_SIZE, FIELD_SIZE, at(x, GROUND_Y, drawing, scale=scale))
            for letter, drawing in drawings.items()}


def icon(character):
    """The head, or the whole of a dog that is little else."""
    drawing = dog(character, shadow=False) if character.build.all_head else portrait(character)
    left, top, right, bottom = extent(drawing)
    scale = min(1.15, (ICON_SIZE - 2 * ICON_MARGIN) / max(right - left, bottom - top))
    middle = ICON_SIZE / 2
    x, y = middle - (left + right) / 2 * scale, middle - (top + bottom) / 2 * scale
    return Picture(ICON_SIZE, ICON_SIZE, at(x, y, drawing, scale=scale))


def _declare_poses(assets, stem, character):
    for letter, picture in field_pictures(character).items():
        assets.picture(stem + letter, picture.svg())


def build(assets):
    for level, character in LEVELS.items():
        _declare_poses(assets, f"dog/dog{level:02}", character)
        assets.picture(f"icon/ui_icon_dog{level:02}", icon(character).svg())
        for number, dress in enumerate(COSTUMES.values(), 1):
            _declare_poses(assets, f"costume/{number:02}/dog{level:02}", dress(character, level))
    for number, character in UNIQUES.items():
        _declare_poses(assets, f"dog_unique/unique{number:02}", character)
        adopted = icon(character)
        assets.picture(f"icon/ui_icon_unique{number:02}_on", adopted.svg())
        assets.picture(f"icon/ui_icon_unique{number:02}_off", adopted._replace(drawing=greyed(adopted.drawing)).svg())
    assets.picture("title/logo", logo().svg())
