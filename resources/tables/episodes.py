"""The episodes. Each dog level opens a group of two: the dog's story, and a food's story or a star's fairy tale."""

from tables.common import dog_keycode, food_picture, write_table
from tables.dog_stories import DOG_STORIES
from tables.economy import LEVELS, TOP_LEVEL
from tables.foods import FOODS
from tables.tales import TALES

LEVELS_PER_TALE = TOP_LEVEL // len(TALES)


def story(kind, title, text, image):
    return {"type": kind, "title": title, "text": text, "image": image}


def second_story(level):
    tales_told, levels_since = divmod(level, LEVELS_PER_TALE)
    if levels_since == 0:
        tale = TALES[tales_told - 1]
        return story("fairytale", tale.title, tale.line, f"episode/tale{tales_told}")
    food_level = level - 1 - tales_told
    food = FOODS[food_level]
    return story("foodstory", food.story_title, food.story, food_picture(food_level))


def group_rows(level):
    stories = [story("dogstory", *DOG_STORIES[level - 1], f"dog/{dog_keycode(level)}"), second_story(level)]
    for place, row in enumerate(stories, 1):
        yield {"keycode": f"episode{level:02}_{place}", "episode": level, "episode_index": place, "level": level} | row


def build(assets):
    write_table(assets, "_episode", (row for level in LEVELS for row in group_rows(level)))
