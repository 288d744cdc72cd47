"""Short lines: the notices of the field's ticker, the dogs' small talk on a stroll, captions and board links."""

from tables.common import write_table

# The first notice is always shown first.
NOTICES = [
    "Drag a dog onto its twin to merge them into someone new!",
    "Yard full? Merge a pair, or buy a Bigger Yard.",
    "Tastier food calls better dogs. Dogs are very easy to call.",
    "See a patch of loose earth? Tap it and dig!",
    "Missions pay golden poop. Please do not ask how.",
    "Your best dogs earn the most paw prints on a stroll.",
    "The hotel's copy machine keeps working while you are away.",
    "Boxes on a stroll may hold costume pieces for that place.",
    "Unique dogs pay you for patting them. It is the perfect job.",
    "Tins win the hearts of unique dogs, and train their tricks.",
    "The dog shop grows with every new dog that you meet.",
    "Someone in the yard has a favour to ask. Check your quests!",
    "Lost: one tennis ball. Found: the same ball. What a day.",
    "Weather: fine, with a strong smell of sausages from the west.",
    "The squirrel has been seen again. Stay calm. STAY CALM.",
    "A survey finds that ten out of ten dogs are good dogs.",
    "The hole by the fence was like that when we got here.",
    "Reminder: the dog in the mirror is not available for merging.",
]

# A speech bubble holds two lines of about sixteen letters.
CHAT = [
    "Best walk ever!", "Squirrel!", "Are we there yet?", "I know that tree.", "Smell this!", "Wait for me!",
    "Is it dinner yet?", "My stick. Mine.", "Puddle ahead!", "Who's a good dog? Is it me?", "I'm the leader!",
    "Left! No, other left!", "I saw a bee.", "Carry me?", "One more lap!", "This way to snacks.",
    "My ears are flapping!", "Not the vet, right?", "I ate a leaf.", "Something's following me!", "Oh. It's my tail.",
    "Race you!", "So many lamp posts.", "I love everyone.", "Mud is a colour.", "Was that a cat?",
    "Four paws, no brakes!", "I smell a box!", "Let's never go home.", "Can we go home?",
]

CAPTIONS = [
    "My yard is full of dogs, and I have no regrets. #Tessel",
    "Two good dogs make one even better dog. #Tessel",
    "Out for a stroll with the whole pack. #Tessel",
]


def numbered(stem, texts):
    return ({"keycode": f"{stem}{number:02}", "text": text} for number, text in enumerate(texts, 1))


def build(assets):
    write_table(assets, "_notice", numbered("notice", NOTICES))
    write_table(assets, "_dogchat", numbered("chat", CHAT))
    write_table(assets, "_snstext", numbered("caption", CAPTIONS))
    # The game has no community boards to link to.
    write_table(assets, "_dogboard_link", [])
