"""The foods, from level 0 up, each with its story. A food of level n calls a dog of level n + 1 at best."""

from typing import NamedTuple

from tables.common import food_picture, write_table


class Food(NamedTuple):
    name: str
    story_title: str
    story: str


FOODS = [
    Food(
        "Kibble", "The Usual",
        "It was kibble yesterday and it will be kibble tomorrow. Every single time, it is the best surprise that has "
        "ever happened.",
    ),
    Food(
        "Biscuit", "False Advertising",
        "It is shaped like a bone, but it is not a bone. The dogs have eaten four hundred so far, and the inquiry "
        "continues.",
    ),
    Food(
        "Carrot", "The Orange Stick",
        "Someone threw it, so it was fetched. Someone bit it, and it was lunch. No other stick has been safe since.",
    ),
    Food(
        "Apple", "A Ball That Crunches",
        "An apple a day keeps the vet away. The dogs heard this once and have been guarding the tree ever since.",
    ),
    Food(
        "Milk", "The Moustache",
        "Nobody knows who drank the milk. Six dogs with white moustaches are helping with the search.",
    ),
    Food(
        "Fried Egg", "Sunny Side Down",
        "It slid off the plate at eight o'clock exactly. It never reached the floor. The floor is still waiting.",
    ),
    Food(
        "Cheese", "The Wrapper",
        "A dog cannot hear her own name from across the room. She can hear cheese being unwrapped in the next town.",
    ),
    Food(
        "Sausage", "The Missing Link",
        "There were twelve sausages on the string. Then there were eleven. Then there was a very happy dog with a "
        "string.",
    ),
    Food(
        "Drumstick", "Band Practice",
        "The band ordered drumsticks for the big concert. There was a mix-up, and everyone agrees it was their finest "
        "show.",
    ),
    Food(
        "Fish", "Peace Talks",
        "The cat next door left a fish on the fence as a sign of peace. That is what the dogs say, anyway. The cat "
        "says it was cooling.",
    ),
    Food(
        "Rice Ball", "Roll Over",
        "The rice ball rolled down the hill and nine dogs rolled after it. It is the only time they have all done a "
        "trick together.",
    ),
    Food(
        "Sweet Potato", "Buried Treasure",
        "They dug for a bone and found a snack that someone had buried already. They would like to meet this genius.",
    ),
    Food(
        "Watermelon", "Seed Money",
        "Pip buried one seed and sat on the spot all summer. He is now the richest dog in the garden, and the "
        "stickiest.",
    ),
    Food(
        "Pretzel", "Three Leashes",
        "The baker once walked three dogs past one lamp post. He came home late, with a wonderful idea.",
    ),
    Food(
        "Pancakes", "What Goes Up",
        "The cook flipped five pancakes and four came down. A dog on the stairs is looking very hard at the wall.",
    ),
    Food(
        "Meatballs", "Fetch, Revised",
        "The rules of fetch say that the ball must be brought back. The rules were written before meatballs.",
    ),
    Food(
        "Sandwich", "Sharing",
        "The dogs split the sandwich fairly. You may have both slices of bread and all of the lettuce.",
    ),
    Food(
        "Dumplings", "A Family Likeness",
        "They are round, warm and wrinkled on top. The pug has been put in the steamer basket twice, and liked it.",
    ),
    Food(
        "Pizza", "The Doorbell",
        "The doorbell is a terrible enemy and must be barked at. But once a week it brings pizza. It is all very "
        "confusing.",
    ),
    Food(
        "Burger", "Tall Order",
        "It was taller than the dog who ordered it. He walked round it twice, took a deep breath, and became a legend.",
    ),
    Food(
        "Noodles", "The Long Dinner",
        "One dog began at each end of the bowl. It turned out to be one noodle. They have been best friends since "
        "Tuesday.",
    ),
    Food(
        "Sushi", "The Little Train",
        "The plates go round and round on a belt. The dog in the last seat thinks this restaurant serves only plates.",
    ),
    Food(
        "Pie", "The Windowsill",
        "No dog can reach the windowsill. Three dogs in a stack can. This is how teamwork was discovered.",
    ),
    Food(
        "Ice Cream", "Brain Freeze",
        "He ate it in one gulp and stood very still for a whole minute. Then he asked for another, to check.",
    ),
    Food(
        "Steak", "Good Manners",
        "For steak she sat, stayed, shook hands, rolled over and tidied her basket. Nobody had asked for anything yet.",
    ),
    Food(
        "Roast", "The Night Watch",
        "Someone had to watch the oven for four hours. Eleven dogs volunteered. None of them has blinked.",
    ),
    Food(
        "Layer Cake", "Seven Birthdays",
        "One year is seven dog years, so each dog is owed seven cakes. They have checked the sums very carefully.",
    ),
    Food(
        "Honey Pot", "A Snug Fit",
        "The nose went in easily. The pot is now a hat, and its owner says that this was the plan all along.",
    ),
    Food(
        "Cloud Candy", "Clear Skies",
        "It is gathered at dawn from the lowest clouds. If the day is bright and blue, the dogs got there first.",
    ),
    Food(
        "Rainbow Jelly", "Seven Flavours",
        "Red is beef, orange is chicken and yellow is cheese. Nobody can name violet, but it tastes of being told you "
        "are good.",
    ),
    Food(
        "Moon Cheese", "Why It Shrinks",
        "The moon gets a little thinner every night. The dogs howl at it to say sorry, and to ask when the next one "
        "is due.",
    ),
    Food(
        "Star Cookie", "Crumbs",
        "They are baked on the Dog Star and carried across the sky in a hurry. Look up on a clear night and you can "
        "see the crumbs.",
    ),
]


def food_row(level, food):
    return {"keycode": f"food{level:02}", "item_level": level, "name": food.name, "icon": food_picture(level)}


def build(assets):
    write_table(assets, "_item_foodinfo", (food_row(level, food) for level, food in enumerate(FOODS)))
