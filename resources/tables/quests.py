"""The quests. Each dog, in order of level, asks one favour, which is on offer once the player has that dog."""

from enum import Enum
from typing import NamedTuple

from tables.common import POOP, TINS, icon, write_table
from tables.economy import LEVELS, bones, foot_prints


class Task(Enum):
    """What a quest counts, as the number of its kind and its icon. Nothing in the game counts kind 14."""

    EARN_BONES = 1, "bones"
    EARN_POOP = 2, "poop"
    EARN_PRINTS = 3, "feet"
    EARN_TINS = 4, "tins"
    DIG = 5, "dig"
    MERGE = 6, "merge"
    HOWL = 7, "howl"
    SPEND_BONES = 8, "bones"
    SPEND_POOP = 9, "poop"
    SPEND_PRINTS = 10, "feet"
    SPEND_TINS = 11, "tins"
    GIFT = 12, "gift"
    COPY = 13, "copy"
    MORE_OF_ME = 15, "new_dog"
    STROLL = 16, "leash"
    BOX = 17, "box"
    CARTOON = 18, "cartoon"
    SHARE = 19, "share"
    PHOTO = 20, "photo"
    SHARE_BONUS = 21, "share"


class Quest(NamedTuple):
    title: str
    task: Task
    count: int
    plea: str  # "{}" stands for the count
    thanks: str


QUESTS = [
    Quest(
        "Making Friends", Task.MERGE, 15,
        "What happens when two dogs meet? Merge {} times and show me!",
        "They got BIGGER! Will I get bigger?",
    ),
    Quest(
        "On the Scent", Task.EARN_BONES, 400,
        "I smell {} bones around here. Help me collect them!",
        "The nose is never wrong. Just slow.",
    ),
    Quest(
        "Pug Party", Task.MORE_OF_ME, 6,
        "Nobody snores in my key. Bring me {} more Dumplings.",
        "Listen to that harmony.",
    ),
    Quest(
        "Stretching Out", Task.STROLL, 2,
        "Take me on {} strolls, one for each end.",
        "My tail will be home any minute.",
    ),
    Quest(
        "Ground Work", Task.DIG, 2,
        "I'm close to the ground, and I hear things. Dig {} times.",
        "Told you. Low is the way to go.",
    ),
    Quest(
        "Your Treat", Task.SPEND_BONES, bones(6, 3),
        "Spend {} bones. Go on. I like to watch.",
        "Good human. Who's a good human?",
    ),
    Quest(
        "Spot the Prints", Task.EARN_PRINTS, foot_prints(7, 2),
        "The path needs more spots. Collect {} paw prints!",
        "Now the whole park matches me.",
    ),
    Quest(
        "A Portrait", Task.PHOTO, 1,
        "My hair will never look better. Share a photo to a gallery!",
        "Exquisite. Now, where is that puddle?",
    ),
    Quest(
        "Tidy Up", Task.EARN_POOP, 10,
        "This yard is a disgrace. Pick up {} golden poop.",
        "Adequate. That was not a wag.",
    ),
    Quest(
        "Presents!", Task.GIFT, 2,
        "The sled has presents! Open {}! I'll help with the paper!",
        "Best day ever! Again!",
    ),
    Quest(
        "Choir Practice", Task.HOWL, 3,
        "The neighbours miss my voice. Start {} howlings.",
        "Hear that banging? Applause.",
    ),
    Quest(
        "Field Research", Task.BOX, 3,
        "I have a theory about boxes. Open {} on a stroll.",
        "As I suspected: they have insides.",
    ),
    Quest(
        "Who's That?", Task.COPY, 1,
        "I've never seen a dog. Make one in the hotel's copy machine.",
        "Still can't see it. Smells nice, though.",
    ),
    Quest(
        "Emergency Rations", Task.EARN_TINS, 15,
        "A rescuer is always prepared. Find me {} tins.",
        "There was an emergency. I ate them.",
    ),
    Quest(
        "Spread the Word", Task.SHARE, 1,
        "My kingdom should know its king. Share a picture!",
        "Did they tremble? They said 'aww'?",
    ),
    Quest(
        "A Full Rack", Task.MORE_OF_ME, 3,
        "One slice is not a breakfast. Bring {} more Toasties.",
        "A toast! To toast!",
    ),
    Quest(
        "Round and Round", Task.STROLL, 4,
        "I'm on a roll! Take us on {} strolls.",
        "You can find the way back by the sprinkles.",
    ),
    Quest(
        "The Works", Task.SPEND_PRINTS, foot_prints(18, 2),
        "Treat yourself to all the toppings. Spend {} paw prints.",
        "I relished every moment.",
    ),
    Quest("Shake It Up", Task.MERGE, 120, "Every merge makes me jiggle. Do it {} times!", "Th-th-thank y-y-you."),
    Quest(
        "Birthday Card", Task.CARTOON, 1,
        "It's somebody's birthday! Make a cartoon and share it.",
        "They loved it, whoever they are!",
    ),
    Quest(
        "Good for the Roots", Task.SPEND_POOP, 25,
        "Gold is no use in a heap. Spend {} golden poop.",
        "I feel taller already.",
    ),
    Quest(
        "Pick Your Own", Task.EARN_BONES, bones(22, 10),
        "The bones are ripe! Harvest {} of them.",
        "Oh, you shouldn't have. I'm going red.",
    ),
    Quest(
        "Spare Pots", Task.SPEND_TINS, 30,
        "Empty tins make lovely flowerpots. Spend {} tins.",
        "Come here, you! No? A wave, then.",
    ),
    Quest(
        "Create a Buzz", Task.SHARE_BONUS, 1,
        "Tell the hive! Earn the bonus on the daily photo board.",
        "Everyone's humming about it.",
    ),
    Quest(
        "Underground News", Task.DIG, 4,
        "My roots say that something is down there. Dig {} times.",
        "The worms send their regards.",
    ),
    Quest(
        "Lost Cargo", Task.BOX, 8,
        "Cargo overboard! Recover {} boxes on your strolls.",
        "Shipshape! Extra biscuits for the crew.",
    ),
    Quest(
        "Feeding Frenzy", Task.EARN_BONES, bones(27, 12),
        "I have three rows of teeth. I'll need {} bones.",
        "That's the first row seen to.",
    ),
    Quest(
        "No More Surprises", Task.GIFT, 5,
        "Wrapped things make me nervous. Open {} gifts for me.",
        "Phew. I can fit through the door again.",
    ),
    Quest(
        "Eight at a Time", Task.EARN_PRINTS, foot_prints(29, 4),
        "Bet you can't make {} paw prints. I do it by lunch.",
        "Not bad, for so few legs.",
    ),
    Quest(
        "Siren Song", Task.HOWL, 6,
        "There's a snack boat passing. Start {} howlings!",
        "They had fish fingers. Bless them.",
    ),
    Quest(
        "Raise an Army", Task.MERGE, 250,
        "The vacuum stirs! Merge {} times to swell our ranks.",
        "It has fled to its cupboard. Huzzah!",
    ),
    Quest(
        "Vanishing Act", Task.SPEND_BONES, bones(32, 12),
        "For my next trick, make {} bones disappear. Spend them!",
        "Ta-da! No, they don't come back.",
    ),
    Quest("Spare Parts", Task.EARN_TINS, 40, "REQUEST: {} tins. REASON: new trousers.", "GRATITUDE AT 100 PER CENT."),
    Quest(
        "All That Glitters", Task.EARN_POOP, 30,
        "Gather {} golden poop. Mine is rainbow, so it won't do.",
        "So shiny. So best not thought about.",
    ),
    Quest("Cave Extension", Task.DIG, 6, "My socks need more room. Dig {} holes.", "Take a sock. No, not that one."),
    Quest(
        "Scattered Showers", Task.STROLL, 6,
        "The flowers are thirsty. Take me on {} strolls.",
        "Outlook: bright, with wagging spells.",
    ),
    Quest(
        "Drown It Out", Task.HOWL, 10,
        "I can hear myself again. Start {} howlings, loud ones!",
        "Is it over? Was I brave?",
    ),
    Quest(
        "Moonlit Treasure", Task.BOX, 15,
        "I see everything that's lost at night. Fetch {} boxes.",
        "You have been a bright spot in my night.",
    ),
    Quest(
        "Gravity", Task.MERGE, 400,
        "Everything comes together in the end. Merge {} times.",
        "You have a very attractive yard.",
    ),
    Quest(
        "A Bone for Everyone", Task.EARN_BONES, bones(40, 20),
        "Every dog in the sky deserves a bone. That makes {}.",
        "Good human. The very best.",
    ),
]

# These interrupt play or take hours, so they come up less often.
RARE_TASKS = {Task.PHOTO, Task.SHARE, Task.CARTOON, Task.SHARE_BONUS, Task.COPY}


def quest_row(level, quest):
    number, picture = quest.task.value
    money, reward = (TINS, 10 + level) if level % 3 == 0 else (POOP, 5 + level // 3)
    return {
        "keycode": f"quest{level:02}",
        "quest_active_dog_limit": level,
        # No quest ever leaves the draw, so the later ones weigh more.
        "drop_chance": 5 if quest.task in RARE_TASKS else 10 + 2 * level,
        "quest_type": f"quest_type{number}",
        "quest_count": quest.count,
        "ad_decrease_count": max(1, quest.count // 3),
        "icon": icon(picture),
        "title": quest.title,
        "description": quest.plea.format(f"{quest.count:,}"),
        "description_end": quest.thanks,
        "reward_type": money,
        "reward_count": reward,
    }


def build(assets):
    write_table(assets, "_quest_list", (quest_row(level, quest) for level, quest in zip(LEVELS, QUESTS, strict=True)))
