"""The forty dogs in order of level, on the stars that they come from."""

from typing import NamedTuple


class Dog(NamedTuple):
    name: str
    rumour: str  # stands for the name until the player asks for it
    birthday: str
    cm: int
    kg: float
    text: str
    in_copier: str  # what the dog says in the copy machine


class Star(NamedTuple):
    name: str
    found: str
    text: str
    dogs: list


STARS = [
    Star(
        "Doorstep Star", "Found under the mat",
        "The nearest star of all. Everyone here is waiting by the door, and everyone is always just about to come "
        "home.",
        [
            Dog(
                "Pip", "Small Somebody", "1 Jan", 18, 2,
                "Brand new, and delighted about it. Has already met a leaf.",
                "Is it a bath? It's not a bath?",
            ),
            Dog(
                "Bugle", "All Ears", "14 Mar", 36, 10,
                "Follows his nose everywhere. His nose has no idea where it is going.",
                "It smells of me in here. Twice.",
            ),
            Dog(
                "Dumpling", "The Snorer", "9 Feb", 28, 8,
                "Snores while awake. Looks worried, but is only thinking about lunch.",
                "Does the other one get my dinner?",
            ),
            Dog(
                "Noodle", "Long Story", "11 Nov", 21, 7,
                "Arrives in two instalments. Good news takes a while to reach her tail.",
                "You may need a second page.",
            ),
            Dog(
                "Loaf", "Low Rider", "6 Jun", 27, 12,
                "A full-size dog on sample-size legs. Herds the slippers every evening.",
                "Could the legs be a bit longer?",
            ),
        ],
    ),
    Star(
        "Park Star", "Found behind a bench",
        "One great lawn with no signs on it. Every ball that was ever thrown too far has landed here.",
        [
            Dog(
                "Smirk", "Knows Something", "1 Apr", 39, 9,
                "Understands every command, and will get back to you.",
                "There is only one of me. We'll see.",
            ),
            Dog(
                "Domino", "Spotted Nearby", "10 Oct", 58, 24,
                "Has a hundred and two spots, or ninety-eight after a bath.",
                "Mind you get all the spots.",
            ),
            Dog(
                "Madame Floof", "Pink Blur", "14 Jul", 45, 14,
                "Three hours at the salon, three seconds in the puddle. No regrets.",
                "My good side, please. That's both.",
            ),
            Dog(
                "Mr Grumble", "Not Amused", "30 Nov", 35, 25,
                "Disapproves of cuddles, and will stay until you have quite finished.",
                "Hmph. Now there'll be two of us.",
            ),
            Dog(
                "Sunny", "Your Biggest Fan", "21 Jun", 57, 30,
                "Has never met a stranger, only friends who have not thrown the ball yet.",
                "A new friend! And it's ME!",
            ),
        ],
    ),
    Star(
        "Summit Star", "Found in a snowdrift",
        "It snows all year and nobody has to come in. The echo is so good that no dog ever howls alone.",
        [
            Dog(
                "Yodel", "Distant Wailing", "21 Dec", 56, 23,
                "Has an opinion on everything, and sings it.",
                "Awoo! At last, a duet!",
            ),
            Dog(
                "Professor", "The Beard", "5 Sep", 46, 16,
                "The world's leading expert on squirrels. Has never seen one up close.",
                "Fascinating. Which of us is taking notes?",
            ),
            Dog(
                "Mop", "Walking Rug", "3 May", 58, 36,
                "Offer a biscuit to both ends. The end that takes it is the front.",
                "Has it started? I can't see.",
            ),
            Dog(
                "Cocoa", "Gentle Avalanche", "15 Jan", 75, 70,
                "Rescues people from the snow, the sofa and being on time.",
                "Keep the barrel level, please.",
            ),
            Dog(
                "Almost Lion", "Mane Attraction", "8 Aug", 52, 29,
                "King of the jungle, as soon as he finds one. The roar needs work.",
                "Two of us make a pride. Roar.",
            ),
        ],
    ),
    Star(
        "Bakery Star", "Found still warm",
        "It rises every morning at four. The dogs here were left near the oven as puppies, and it shows.",
        [
            Dog(
                "Toastie", "Breakfast Guest", "2 Feb", 30, 4,
                "Pops up at seven sharp. Always lands butter side down, for a belly rub.",
                "Setting three, please. Light golden.",
            ),
            Dog(
                "Sprinkles", "Well Rounded", "4 Jun", 29, 5,
                "Chased her tail until she caught it. Leaves a festive trail.",
                "Don't forget to copy the hole.",
            ),
            Dog(
                "Frank", "Bun Dweller", "4 Jul", 24, 6,
                "Not too hot, thank you for asking. Takes his own bed everywhere.",
                "Same again, with extra mustard.",
            ),
            Dog(
                "Wobble", "Still Moving", "24 May", 32, 9,
                "Give him a poke and he jiggles until teatime. Someone loves to watch.",
                "Is it me, or is this thing shaking?",
            ),
            Dog(
                "Cupcake", "Party Piece", "Every day", 38, 5,
                "Believes it is always somebody's birthday. She is always right.",
                "Twins! That's two birthdays!",
            ),
        ],
    ),
    Star(
        "Garden Star", "Found among the beans",
        "Digging is encouraged. Whatever is buried here comes up in spring, wagging.",
        [
            Dog(
                "Petal", "Late Bloomer", "20 Mar", 70, 11,
                "Turns to face the sun all day, and to face the fridge all night.",
                "Ooh, what a lovely bright lamp.",
            ),
            Dog(
                "Jam", "Freshly Picked", "12 Jun", 26, 6,
                "Started out green, and has been blushing since someone called her sweet.",
                "Please don't say the word 'jam' in here.",
            ),
            Dog(
                "Prickles", "Hug Pending", "10 May", 44, 13,
                "Needs water once a month and affection all the time. Wear gloves.",
                "Finally, someone I can hug!",
            ),
            Dog(
                "Bumble", "Low Hum", "20 May", 25, 3,
                "Science says he is too round to fly. Nobody has the heart to tell him.",
                "That buzzing is mostly me.",
            ),
            Dog(
                "Toadstool", "Overnight Guest", "15 Oct", 40, 8,
                "Appeared on the lawn after the rain. Beetles queue under her hat.",
                "I usually do this with spores.",
            ),
        ],
    ),
    Star(
        "Tide Star", "Found in a rock pool",
        "All beach and no bath. Twice a day the sea brings back every stick, and the dogs respect that.",
        [
            Dog(
                "Skipper", "Old Salt", "25 Jun", 48, 19,
                "Has sailed all seven puddles. Gets a little seasick in the car.",
                "All paws on deck! All eight!",
            ),
            Dog(
                "Nibbles", "Fin in the Grass", "14 Aug", 50, 27,
                "Circles you slowly, closer and closer, then falls asleep on your foot.",
                "We're going to need a roomier tray.",
            ),
            Dog(
                "Puff", "Easily Startled", "31 Mar", 33, 4,
                "Doubles in size when the doorbell rings. Goes down again by supper.",
                "Warn me before it beeps.",
            ),
            Dog(
                "Inky", "Many Paws", "8 Oct", 42, 15,
                "Learned to shake hands last week. The lesson is still going on.",
                "Out of ink? Allow me.",
            ),
            Dog(
                "Pearl", "Sailor's Tale", "29 Mar", 55, 21,
                "Her song lures ships to the shore, where she asks the crew for snacks.",
                "Is this thing waterproof?",
            ),
        ],
    ),
    Star(
        "Legend Star", "Found in chapter seven",
        "It can only be seen at bedtime. Every dog here is the hero of the story, and the story is about dinner.",
        [
            Dog(
                "Sir Wags", "Clanking Noise", "23 Apr", 60, 48,
                "Has sworn to defend the realm from the vacuum cleaner, from upstairs.",
                "Send forth my reinforcements!",
            ),
            Dog(
                "Abracadog", "Puff of Smoke", "31 Oct", 64, 17,
                "Can make any sausage vanish. Is still working on bringing them back.",
                "I could do this myself, with mirrors.",
            ),
            Dog(
                "Sprocket", "Some Assembly", "10 Jan", 47, 64,
                "Ran nine million tests to learn who is a good boy. Could not believe it.",
                "Hello, cousin. Backup in progress.",
            ),
            Dog(
                "Twinkle", "Pointed Remark", "9 Apr", 72, 26,
                "Appears only to the pure of heart, or to anyone holding cheese.",
                "One of a kind, until just now.",
            ),
            Dog(
                "Ember", "Smell of Toast", "16 Feb", 88, 75,
                "Sleeps on a vast hoard of odd socks. Stand back when she sneezes.",
                "It's warm in here. That may be me.",
            ),
        ],
    ),
    Star(
        "Dog Star", "Found by looking up",
        "The brightest in the sky. It does not twinkle, whatever people say. It wags.",
        [
            Dog(
                "Drizzle", "Chance of Showers", "6 Apr", 66, 0.1,
                "Some clouds look like dogs. This one came when it was called.",
                "Sorry about the puddle. It's rain.",
            ),
            Dog(
                "Rumble", "Coming Storm", "17 Aug", 80, 0.5,
                "Is afraid of thunder, which is awkward. Hides under the bed from himself.",
                "No need to plug it in.",
            ),
            Dog(
                "Luna", "Night Light", "Full moon", 77, 12,
                "Everyone howls at her all night. She tries to answer each one personally.",
                "Two moons? Think of the tides!",
            ),
            Dog(
                "Orbit", "Going in Circles", "29 Feb", 95, 99,
                "Turns round three times before lying down. It takes three years.",
                "Everything revolves around us now.",
            ),
            Dog(
                "Sirius", "The Brightest", "Long ago", 120, 88,
                "The oldest, wisest and best dog in the sky. Still gets excited about leaves.",
                "There is always room for more light.",
            ),
        ],
    ),
]

DOGS = [dog for star in STARS for dog in star.dogs]
