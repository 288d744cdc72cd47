"""Each dog's own story, as title and text, in order of level."""

DOG_STORIES = [
    (
        "The First Day",
        "Pip turned up on the step with no luggage and no plan. By noon he had barked at a spoon, lost a fight with a "
        "sock and fallen asleep in your shoe. He thinks it went very well.",
    ),
    (
        "Hot on the Trail",
        "Bugle picked up a thrilling scent and tracked it three times round the house. Whoever it was had four paws "
        "and excellent taste. Each time round, there seemed to be more of them.",
    ),
    (
        "The Workout",
        "The vet said that Dumpling should take more exercise. So he moved his bed a little further from his bowl. He "
        "made the journey on Monday and is still telling people about it.",
    ),
    (
        "In or Out",
        "The rule says no dogs in the kitchen. Noodle keeps her back paws on the hall carpet at all times. What her "
        "front half does at the stove is a separate matter.",
    ),
    (
        "The Great Staircase",
        "Loaf set out at dawn with supplies for three days. He made camp on the fourth step and almost lost hope on "
        "the ninth. At the top, somebody picked him up and carried him down.",
    ),
    (
        "Fetch",
        "You threw the stick. Smirk looked at the stick, then at you, and waited. In the end you went and got it "
        "yourself. He feels that your training is coming along nicely.",
    ),
    (
        "Join the Dots",
        "A child with a crayon joined up all of Domino's spots while she slept. It turned out to be a picture of a "
        "cat. She has asked that this never be spoken of.",
    ),
    (
        "Best in Show",
        "Madame Floof was one step from the gold cup when she saw the puddle. It was deep, brown and perfect. She "
        "came last, and keeps a photograph of the puddle above her bed.",
    ),
    (
        "A Formal Complaint",
        "Mr Grumble wishes it known that a kitten has been sleeping on his head. It is an outrage. He has not moved "
        "for six hours, in case it wakes up.",
    ),
    (
        "The Burglar",
        "A burglar climbed in at midnight. Sunny showed him round, brought him a ball and leaned on him lovingly "
        "until morning. The man now runs a bakery and visits on Sundays.",
    ),
    (
        "The Argument",
        "Yodel shouted at the mountain, and the mountain shouted back. Neither would let the other have the last "
        "word. That was in January, and they are both doing well.",
    ),
    (
        "The Lecture",
        "After years of study the Professor proved that the ball does not vanish. It is behind the thrower's back. "
        "The other dogs listened politely, then ran off to look for it.",
    ),
    (
        "The Haircut",
        "One spring somebody tied up Mop's fringe. So that was the sky! Those were trees! It was all very nice, but "
        "he knew the way better without it.",
    ),
    (
        "The Rescue",
        "Cocoa found a man standing stiff and cold in the snow, and hugged him all night to warm him. By morning only "
        "a carrot and a hat were left. She assumes that he got home safely.",
    ),
    (
        "A Day at the Zoo",
        "Almost Lion went to visit his relatives. The real lion looked him over for a long moment, then gave one "
        "small nod. Nothing better will ever happen to anybody.",
    ),
    (
        "Early Riser",
        "Toastie sleeps in a narrow bed and leaves it very suddenly. Most mornings he reaches the ceiling. On Sundays "
        "he lies in, and comes up a shade darker.",
    ),
    (
        "Something Missing",
        "Sprinkles felt that there was a hole in her life, and travelled far to fill it. Then a tired sparrow sat "
        "down in it. It turned out that she had been a nest all along.",
    ),
    (
        "The Picnic",
        "Frank lay down for a nap on a checked blanket and woke up on a paper plate. There were apologies all round. "
        "He accepted them, and the rest of the picnic.",
    ),
    (
        "Musical Statues",
        "Wobble has never won at musical statues. He stops when the music does, but the rest of him goes on. Last "
        "year they gave him the prize for dancing instead.",
    ),
    (
        "Make a Wish",
        "Cupcake cannot see her own candle, so she lets other dogs blow it out. They all wish for cake. Then they "
        "open their eyes and look at her, and she goes for a brisk walk.",
    ),
    (
        "A Cloudy Week",
        "With no sun to follow, Petal drooped for six days. On the seventh you came out with her breakfast, and "
        "smiled. She has been turning to face you ever since.",
    ),
    (
        "First Prize",
        "Jam dozed off at the village fair and won Largest Strawberry. She also won Best Behaved Strawberry. The "
        "judges were less sure when she ate the rosette.",
    ),
    (
        "The Balloon",
        "Prickles has loved eleven balloons, each very briefly. Then one day a hedgehog moved in under the shed. They "
        "sit side by side every evening, perfectly comfortable.",
    ),
    (
        "The New Worker",
        "Bumble joined a hive, but could get only his nose through the door. He makes no honey and sits on the "
        "flowers. The queen has named him Bee of the Month four times.",
    ),
    (
        "Room for One More",
        "When it rains, Toadstool stands quite still so that the snails can shelter. Once it rained for three days. "
        "By the end they had opened a small cafe.",
    ),
    (
        "The Big Voyage",
        "Skipper put to sea in a laundry basket and braved wind, waves and a duck. At sunset he sighted a strange new "
        "land. It was the other side of the pond, and he named it Lunch.",
    ),
    (
        "Clear the Beach",
        "Everyone screamed and ran when the fin appeared. Nibbles ran too, as fast as he could, close behind them. He "
        "never did find out what they were all so afraid of.",
    ),
    (
        "The Surprise Party",
        "They hid behind the sofa and shouted all at once. It took until Thursday to get Puff down from the ceiling. "
        "She says that it was a lovely thought.",
    ),
    (
        "Wipe Your Feet",
        "Inky is a good dog and always wipes her feet. By the time she has done the eighth, it is time for the next "
        "walk. She has not been indoors since March.",
    ),
    (
        "The Bargain",
        "A sea witch offered Pearl two back legs in exchange for her bark. Pearl thought it over, then heard the "
        "postman's boat go by. There was no deal.",
    ),
    (
        "The Roaring Beast",
        "Each Saturday the beast leaves its cupboard to devour the crumbs of the innocent. Each Saturday Sir Wags "
        "barks until it goes back. His record stands at two hundred wins.",
    ),
    (
        "The Magic Word",
        "Abracadog searched a thousand dusty books for the mightiest word of all. At last he found it, and whispered "
        "it from his tower. Every dog in the land came running. It was 'walkies'.",
    ),
    (
        "A Loose Screw",
        "Sprocket reported a fault: his tail moved whenever you came in. Three engineers took him apart and found "
        "nothing wrong. The fault has since spread to his whole back end.",
    ),
    (
        "Ring Toss",
        "Twinkle's horn can heal any wound and light the darkest wood. She mostly uses it to carry doughnuts. Seven "
        "is the record, and she is going for eight.",
    ),
    (
        "The Hoard",
        "Heroes come from far away to face Ember in her cave. She lets each of them search the pile. They go home in "
        "tears, with the sock that they lost when they were six.",
    ),
    (
        "House Training",
        "Drizzle tries very hard, but whenever he is happy it rains on the carpet. So you moved his basket to the "
        "vegetable patch. The tomatoes have never been better.",
    ),
    (
        "Counting",
        "To be brave, Rumble counts the seconds between the flash and the bang. There never are any. Now he hums "
        "instead, and people far away say that it helps them sleep.",
    ),
    (
        "The Night Shift",
        "Luna looks in at every window to check that each dog has a warm place. If one has none, she stays and shines "
        "on him until somebody opens a door. Somebody always does.",
    ),
    (
        "The Long Throw",
        "Ages ago Orbit leapt for a flying disc and got his head right through it. He is on his way to bring it back. "
        "Astronomers expect him a week on Friday.",
    ),
    (
        "Home",
        "Sirius has guided sailors, outshone kings and seen the world begin. You asked him what was the finest place "
        "in all the sky. He turned round three times and fell asleep on your shoe.",
    ),
]
