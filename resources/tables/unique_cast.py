"""The unique dogs, in the order in which a player is likely to meet them."""

from typing import NamedTuple

from tables.economy import bones, foot_prints


class Unlock(NamedTuple):
    count: int
    text: str  # "{}" stands for the count


class Passive(NamedTuple):
    number: int  # the game knows the effect by it
    value: int
    name: str
    text: str  # "{}" stands for the value, "{percent}" for a value in ten-thousandths
    picture: str


class UniqueDog(NamedTuple):
    number: int  # the game knows by it what the unlock counts; nothing counts for number 8
    stage: int  # the dog level at which a typical player adopts the dog; prices and payouts follow it
    name: str
    rumour: str
    cm: int
    kg: int
    text: str
    unlock: Unlock
    passive: Passive


UNIQUE_DOGS = [
    UniqueDog(
        5, 7, "Flash", "Behind the Lens", 34, 8,
        "Has taken ten thousand pictures, all of knees.",
        Unlock(1, "Share a photo to a gallery"),
        Passive(5, 1, "Say Cheese", "Dogs run to food twice as fast", "speed"),
    ),
    UniqueDog(
        2, 8, "Rambler", "Muddy Boots", 48, 17,
        "Knows a short cut. Bring sandwiches and a tent.",
        Unlock(5, "Go on {} strolls"),
        Passive(2, 3000, "Second Wind", "{percent} less rest between strolls", "leash"),
    ),
    UniqueDog(
        3, 9, "Nugget", "Light Below", 30, 11,
        "Struck gold once, and put it back. It was not a bone.",
        Unlock(6, "Dig {} times"),
        Passive(3, 2, "Rich Seam", "+{} golden poop from digs", "dig"),
    ),
    UniqueDog(
        1, 10, "Lord Marrow", "Old Money", 52, 31,
        "Keeps his fortune in the bank. The river bank, third willow along.",
        Unlock(bones(10, 3), "Hold {} bones at once"),
        Passive(1, 1500, "Interest", "Dogs drop {percent} more bones", "bones"),
    ),
    UniqueDog(
        31, 10, "Stamp", "At the Gate", 41, 13,
        "A postman and a dog. Chases himself off the premises daily.",
        Unlock(1, "Collect a gift from the post box"),
        Passive(20, 20000, "Special Delivery", "Merges may find up to {} bones", "merge"),
    ),
    UniqueDog(
        12, 11, "Smudge", "Wet Paint", 37, 9,
        "Paints with her tail, so only her happy pictures get finished.",
        Unlock(1, "Share a cartoon"),
        Passive(12, 5000, "Broad Strokes", "{percent} more bones from digs", "dig"),
    ),
    UniqueDog(
        17, 12, "Officer Stay", "A Sharp Whistle", 62, 34,
        "Once told a leaf to stay. It is still there.",
        Unlock(1, "Buy the Stay! upgrade"),
        Passive(17, 2000, "Move Along", "Strolls go {percent} faster", "speed"),
    ),
    UniqueDog(
        4, 12, "Coupon", "Bargain Hunter", 24, 4,
        "Can smell a sale through two shop windows and a bag.",
        Unlock(bones(12, 30), "Spend {} bones"),
        Passive(23, 1000, "Haggle", "Bone upgrades cost {percent} less", "bones"),
    ),
    UniqueDog(
        9, 13, "Jingle", "Bells on the Roof", 44, 20,
        "Keeps a list of who has been good. It is everyone.",
        Unlock(15, "Open the gift sled {} times"),
        Passive(9, 2500, "Express Sled", "Gifts come {percent} sooner", "gift"),
    ),
    UniqueDog(
        26, 14, "Scoop", "Nosy Stranger", 39, 12,
        "Reads every lamp post in town, and files her story by six.",
        Unlock(5, "Share {} photos or cartoons"),
        Passive(24, 100000, "Hot Lead", "Merges may find up to {} prints", "feet"),
    ),
    UniqueDog(
        20, 15, "Cupid", "A Flutter", 22, 3,
        "Thinks that any two dogs would be lovely together, and is right.",
        Unlock(1500, "Merge dogs {} times"),
        Passive(6, 400, "Perfect Match", "+{percent} Lucky Merge chance", "lucky_merge"),
    ),
    UniqueDog(
        29, 15, "Buttons", "Room Service", 33, 9,
        "Carries your bags to your room, and then to the end of the garden.",
        Unlock(11, "Extend the hotel to {} rooms"),
        Passive(8, 5000, "Generous Tip", "Dig videos pay {percent} more", "video"),
    ),
    UniqueDog(
        27, 16, "Riff", "Noise Next Door", 50, 18,
        "Knows three chords and one word. The word is 'awoo'.",
        Unlock(40, "Start {} howlings"),
        Passive(27, 2500, "Turn It Up", "Howling is ready {percent} sooner", "howl"),
    ),
    UniqueDog(
        22, 17, "Captain Patch", "Black Sails", 54, 26,
        "Has buried treasure on forty islands and remembers none of them.",
        Unlock(40, "Open {} stroll boxes"),
        Passive(22, 1, "X Marks the Spot", "+{} box on every stroll", "box"),
    ),
    UniqueDog(
        7, 18, "Dogear", "Quiet, Please", 35, 10,
        "Has devoured every book in the library. Some of them she also read.",
        Unlock(5, "Collect {} episodes"),
        Passive(7, 1500, "Well Read", "Print upgrades cost {percent} less", "feet"),
    ),
    UniqueDog(
        16, 18, "Inspector Sniff", "On Your Trail", 60, 38,
        "Always finds out who raided the bin. Always has gravy on his hat.",
        Unlock(foot_prints(18, 4), "Hold {} paw prints at once"),
        Passive(16, 300000, "A Clue!", "Finds up to {} prints in the yard", "compass"),
    ),
    UniqueDog(
        19, 19, "Boop", "A Faint Honk", 36, 11,
        "Her nose really does make that noise. Go on, try it.",
        Unlock(30, "Poke Wobble, dog 19, {} times"),
        Passive(19, 400000, "Behind Your Ear", "Finds up to {} bones in the yard", "bones"),
    ),
    UniqueDog(
        11, 20, "Doctor Ditto", "Seen Twice", 43, 14,
        "Invented the copy machine. So did the other Doctor Ditto.",
        Unlock(4, "Collect {} copies from the machine"),
        Passive(13, 1000, "Peer Review", "+{percent} copy success", "copy_luck"),
    ),
    UniqueDog(
        18, 21, "Nanny Biscuit", "A Firm Voice", 56, 28,
        "Counts the puppies every hour, and is pleased with any answer.",
        Unlock(20, "Raise Bigger Yard to level {}"),
        Passive(18, 2000, "Hold Paws", "+{} to every paw print", "feet"),
    ),
    UniqueDog(
        10, 22, "Snooze", "Lump in the Quilt", 29, 12,
        "Gets up early so as to fit in more naps.",
        Unlock(6, "Raise Auto Merge to level {}"),
        Passive(10, 1, "Sleepwalk", "Auto Merge is {} second faster", "auto_merge"),
    ),
    UniqueDog(
        15, 22, "Take Two", "Someone Shouting", 40, 15,
        "Makes films about squirrels. They all end with a chase.",
        Unlock(5, "Watch {} copy machine videos"),
        Passive(15, 1500, "Cut!", "Copies take {percent} less time", "copy_clock"),
    ),
    UniqueDog(
        14, 23, "Sparky", "Flickering Lights", 38, 12,
        "Chewed one cable as a puppy and found his calling.",
        Unlock(3, "Raise Electro Dog to level {}"),
        Passive(14, 5, "Fully Charged", "Strolls last {} seconds longer", "electro"),
    ),
    UniqueDog(
        25, 24, "Bowlsworth", "A Polite Cough", 66, 29,
        "Dinner is served. Dinner has also been tested, rather thoroughly.",
        Unlock(7, "Raise Auto Feeder to level {}"),
        Passive(25, 1, "Prompt Service", "Auto Feeder is {} second faster", "auto_food"),
    ),
    UniqueDog(
        13, 25, "Chef Gravy", "Something Cooking", 45, 33,
        "His secret ingredient is that it fell on the floor.",
        Unlock(600, "Spend {} tins"),
        Passive(11, 15, "Batch Cooking", "+{} food in stock", "pantry"),
    ),
    UniqueDog(
        21, 26, "Velvet", "No Photographs", 71, 22,
        "Refuses to call it a catwalk.",
        Unlock(3, "Own Jam's school, summer and ghost costumes"),
        Passive(21, 2000, "Sponsored", "Stroll skills cost {percent} less poop", "poop"),
    ),
    UniqueDog(
        24, 27, "Dash", "Gone Already", 68, 27,
        "Ran a marathon by mistake. Someone in front had a sandwich.",
        Unlock(foot_prints(27, 15), "Spend {} paw prints"),
        Passive(29, 3000, "Long Stride", "{percent} more paw prints", "double_feet"),
    ),
    UniqueDog(
        6, 28, "Old Mulch", "Out in the Field", 53, 24,
        "Says that it's all good for the roses, and will not be drawn further.",
        Unlock(1200, "Spend {} golden poop"),
        Passive(30, 2000, "Home Grown", "Yard skills cost {percent} less poop", "poop"),
    ),
    UniqueDog(
        32, 29, "Maestro", "Tapping Sound", 47, 16,
        "Was thrown a stick and made a career of it.",
        Unlock(10, "Raise Howling to level {}"),
        Passive(32, 20, "Bravo!", "Howling may pay up to {} poop", "auto_howl"),
    ),
    UniqueDog(
        30, 30, "Bubbles", "Ripples", 42, 19,
        "Explores the deepest seas. Will not go near the bath.",
        Unlock(1, "Meet Pearl, dog 30"),
        Passive(35, 12, "Salvage", "Finds up to {} tins in the yard", "tins"),
    ),
    UniqueDog(
        23, 31, "Wonder Woof", "Masked Stranger", 63, 32,
        "Nobody knows who he is, though the name is on his collar.",
        Unlock(150, "Reach {} mission levels in all"),
        Passive(4, 4000, "X-Ray Nose", "Dig spots come {percent} sooner", "dig"),
    ),
    UniqueDog(
        33, 32, "Corporal Clank", "Ticking Softly", 31, 21,
        "Stands guard over the pantry until his key runs down.",
        Unlock(300, "Hold {} tins at once"),
        Passive(33, 15, "Field Rations", "Merges may find up to {} tins", "tins"),
    ),
    UniqueDog(
        34, 33, "Shadow", "Nobody There", 40, 10,
        "Moves in perfect silence, apart from the tail hitting things.",
        Unlock(300, "Hold {} golden poop at once"),
        Passive(28, 50, "Hidden Gift", "Merges may find up to {} poop", "poop"),
    ),
    UniqueDog(
        28, 35, "Queen Mum", "Royal Visitor", 28, 13,
        "Rules over all dogs from the good cushion. One is always amused.",
        Unlock(15, "Adopt {} unique dogs"),
        Passive(34, 300, "Heir and Spare", "{percent} of merges give twins", "copy"),
    ),
]

# Each dog's basic skill, by the dog's number: its name and what it does when patted.
TRICKS = {
    1: ("Pocket Money", "Tips you a bone at every pat."),
    2: ("Scenic Route", "Leaves muddy prints at every pat."),
    3: ("Panning", "Each pat sifts out a bone."),
    4: ("Cashback", "Every pat earns a few bones back."),
    5: ("Smile!", "Pat him for a bone and a flash."),
    6: ("Turn the Soil", "Digs up a bone at every pat."),
    7: ("Footnotes", "Adds paw prints at every pat."),
    9: ("Stocking Filler", "A bone in your sock for each pat."),
    10: ("Sleep Talking", "Mumbles up a bone when patted."),
    11: ("Carbon Copy", "Copies out a bone for every pat."),
    12: ("Still Life", "Paints a bone at every pat."),
    13: ("Taster Plate", "A well-seasoned bone for every pat."),
    14: ("Live Wire", "Zips out paw prints at every pat."),
    15: ("That's a Wrap", "Each pat wraps up a bone."),
    16: ("Follow the Tracks", "Finds paw prints wherever patted."),
    17: ("Quick March", "Stamps out paw prints at every pat."),
    18: ("Puppy Parade", "Every pat, a little line of prints."),
    19: ("Honk", "Boop the nose, get a bone."),
    20: ("Love Token", "Gives a bone to whoever pats her."),
    21: ("Runway Walk", "Struts out paw prints at every pat."),
    22: ("Walk the Plank", "Paces out paw prints at every pat."),
    23: ("Secret Stash", "Pat him, and a bone turns up."),
    24: ("Sprint Start", "Bolts off in paw prints at a pat."),
    25: ("Silver Tray", "Serves a bone on a tray at each pat."),
    26: ("Legwork", "Chases a lead for prints when patted."),
    27: ("Encore", "Pat him again, and out comes a bone."),
    28: ("Royal Favour", "Bestows a bone on every loyal pat."),
    29: ("Turndown Service", "A bone on your pillow for each pat."),
    30: ("Deep Dive", "Surfaces with a bone when patted."),
    31: ("First Class", "Delivers a bone by return of pat."),
    32: ("Baton", "Each pat, a bone, with a flourish."),
    33: ("By the Book", "Issues one bone per pat, no more."),
    34: ("Sleight of Paw", "A bone appears whenever he's patted."),
}
