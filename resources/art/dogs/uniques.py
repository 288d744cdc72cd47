"""The unique dogs, by number: each is a breed with the hat and the tools of a trade."""

from dataclasses import replace

from art.dogs import anatomy as a
from art.dogs import breeds, faces, trades
from art.dogs import wardrobe as w
from art.dogs.figure import Dog
from art.dogs.pen import glossy, line, part, strap, trim
from art.kit import palette as c
from art.kit import props, things
from art.kit.paint import at, flat, small, stroke
from art.kit.shapes import box, circle, dots, ellipse, fluff, polygon, star


def spaniel(coat, ear_colour, **features):
    return replace(Dog(coat, ears=a.WAVY_EARS, ear_colour=ear_colour, head_marks=a.blaze(), socks=c.WHITE,
                       tail=a.plume_tail(ear_colour, c.WHITE)), **features)


def hound(coat, ear_colour, **features):
    return replace(Dog(coat, ears=a.LONG_EARS, ear_colour=ear_colour, muzzle=c.CREAM, socks=c.CREAM,
                       tail=a.whip_tail(coat, c.CREAM)), **features)


def mutt(coat, ear_colour, **features):
    patch = a.eye_patch(c.mix(coat, ear_colour, 0.5))
    return replace(Dog(coat, ear_colour=ear_colour, muzzle=c.WHITE, head_marks=patch,
                       tail=a.whip_tail(ear_colour)), **features)


def spitz(coat, **features):
    return replace(Dog(coat, head=a.TUFTED_HEAD, ears=a.spread(a.POINTED_EARS, 3, 2), head_marks=a.pale_cheeks(),
                       trunk_marks=a.bib(), socks=c.WHITE, tail=a.curled_tail(coat)), **features)


def mastiff(coat, ear_colour, **features):
    return replace(Dog(coat, a.PLUMP, a.WIDE_HEAD, a.spread(a.FOLDED_EARS, 4, 5), ear_colour=ear_colour,
                       muzzle=c.CREAM, socks=c.CREAM, tail=a.stub_tail(ear_colour)), **features)


DOGS = {
    # Lord Marrow, the banker
    1: mastiff(
        c.BISCUIT, c.WOOD, mood="smug",
        glasses=trades.MONOCLE,
        beard=w.moustache(c.WHITE),
        collar=w.bow_tie(c.GOLD),
        trunk_marks=trades.coat_with_buttons(trades.BLACK),
        held=trades.in_paw(props.bone(c.GOLD)),
        hat=w.brimmed_hat(trades.BLACK, c.RED, 28, trades.tall_hat(16, 26)),
    ),
    # Rambler, the scout
    2: hound(
        c.TAN, c.BROWN, mood="cheerful",
        collar=w.kerchief(c.RED),
        clothes=w.satchel(a.STANDARD, c.LEAF),
        hat=w.brimmed_hat(trades.KHAKI, c.BROWN, 39, polygon([(-19, 5), (-11, -18), (0, -22), (11, -18), (19, 5)], 6)),
    ),
    # Nugget, the miner
    3: mastiff(
        "#c99a72", c.COCOA,
        trunk_marks=w.shirt(c.BLUE),
        held=trades.stick(c.WOOD, at(0, 2, trades.PICK, scale=0.85)),
        hat=trades.hard_hat(c.ORANGE, trim(circle(0, 0, 8), c.SILVER) + trim(circle(0, 0, 4.5), c.YELLOW)),
    ),
    # Coupon, the shopper
    4: spaniel(
        c.PEACH, c.CORAL, mood="content", held=trades.BAG,
        glasses=w.sunglasses(c.PINK),
        collar=w.collar(c.BERRY),
        hat=w.bow(12, -4, c.BERRY, 1.2, 18),
    ),
    # Flash, the photographer
    5: spitz(
        c.GOLD, mood="wink",
        trunk_marks=w.shirt(trades.KHAKI),
        held=trades.in_paw(things.camera(), 0.38),
        hat=at(0, 0, w.cap(c.TEAL), flip=True, scale=0.9),
    ),
    # Old Mulch, the farmer
    6: hound(
        c.GREY, c.SLATE, mood="serene",
        beard=w.moustache(c.WHITE),
        hat=w.straw_hat(c.LEAF),
        trunk_marks=trades.coat_with_buttons(c.BLUE),
        collar=w.kerchief(c.RED),
        held=trades.in_paw(things.shovel(), 0.4, -40),
    ),
    # Dogear, the librarian
    7: spaniel(
        c.TAN, c.BROWN, mood="content",
        glasses=w.spectacles(c.NIGHT),
        trunk_marks=w.shirt(c.LILAC),
        held=trades.in_paw(things.book()),
        hat=trim(fluff(0, -9, 11, 9, 7), c.BROWN),
    ),
    # Jingle, who brings presents
    9: mutt(
        c.WHITE, c.TAN, mood="cheerful",
        hat=w.bobble_hat(c.RED),
        collar=w.scarf(c.LEAF),
        trunk_marks=w.shirt(c.RED),
        held=trades.in_paw(props.gift(c.GREEN, c.RED)),
    ),
    # Snooze, ready for bed
    10: hound(
        "#d9d2ea", c.PURPLE, mood="asleep",
        trunk_marks=w.shirt(c.SKY, a.bands(c.WHITE, 4, -20, -9, 2, 13)),
        hat=w.bobble_hat(c.BLUE, flat(dots([(-10, -8), (4, -14), (17, -12), (6, -5)], 2.2), c.YELLOW)),
        held=trades.in_paw(props.cloud(), 0.34),
    ),
    # Doctor Ditto, the scientist
    11: mutt(
        c.SAND, c.BROWN, mood="starry", head=a.ROUND_HEAD + a.COWLICK, held=trades.FLASK,
        trunk_marks=trades.coat_with_buttons(c.WHITE),
        hair=at(-3, -20, trades.goggles(c.TEAL)),
        collar=w.bow_tie(c.GREEN),
    ),
    # Smudge, the painter
    12: mutt(
        c.WHITE, trades.BLACK,
        head_marks=a.spots(c.SKY, (12, -3, 11)) + a.spots(c.YELLOW, (-22, 17, 5)),
        trunk_marks=a.spots(c.PINK, (16, -5, 7)) + a.spots(c.YELLOW, (2, 6, 5)) + a.spots(c.MINT, (20, 11, 4)),
        hat=at(-2, 0, trades.BERET, turn=-8),
        tail=a.whip_tail(c.WHITE, c.PURPLE),
        held=trades.stick(c.WOOD, trim(props.DROP.scaled(0.17), c.BLUE)),
    ),
    # Chef Gravy, the chef
    13: mastiff(
        c.SAND, c.BROWN, mood="serene", hat=trades.TOQUE,
        beard=w.moustache(c.COCOA),
        collar=w.kerchief(c.RED),
        trunk_marks=trades.coat_with_buttons(c.WHITE),
        held=trades.stick(c.WOOD, trim(ellipse(0, 0, 5.5, 7.5), c.WOOD)),
    ),
    # Sparky, the electrician
    14: spitz(
        breeds.STEEL, mood="bold",
        hat=trades.hard_hat(c.YELLOW, small(0, 0, props.bolt(c.ORANGE), 0.2)),
        trunk_marks=w.shirt(c.ORANGE, a.bands(c.WHITE, 4, 4)),
        held=trades.in_paw(props.bolt()),
    ),
    # Take Two, the film director
    15: hound(
        breeds.RUST, c.COCOA, mood="bold",
        hat=w.cap(trades.BLACK, c.RED, at(-4, -7, trades.BADGE)),
        collar=w.scarf(c.GOLD),
        held=at(-6, -7, small(0, 0, things.megaphone(), 0.34), flip=True),
    ),
    # Inspector Sniff, the detective
    16: hound(
        c.SAND, c.BROWN, mood="smug", hat=trades.DEERSTALKER,
        clothes=w.cape(a.STANDARD, c.TAN),
        collar=w.bow_tie(c.PINE),
        held=small(-7, -9, things.magnifier(), 0.36),
    ),
    # Officer Stay, the police cap
    17: spitz(
        c.WOOD, mood="content", muzzle=c.SAND, socks=c.SAND,
        head_marks=a.brow_dots(c.SAND),
        hat=w.peaked_cap(trades.NAVY, badge=trades.BADGE),
        trunk_marks=trades.coat_with_buttons(trades.NAVY),
        tail=a.plume_tail(c.COCOA),
        collar=strap(w.NECKLINE, c.WHITE, 2) + trim(circle(-2, 38, 4.5) + box(-13, 33.5, 11, 4, 1), c.SILVER),
    ),
    # Nanny Biscuit, the bonnet
    18: spaniel(
        c.BISCUIT, c.TAN, mood="serene",
        glasses=w.spectacles(c.WOOD),
        collar=w.bow_tie(c.PINK),
        mane=part(fluff(0, -8, 42, 36, 14), c.WHITE, flat(ellipse(0, -6, 35, 29), c.PINK)),
        trunk_marks=w.shirt(c.PINK, trim(fluff(-14, 2, 17, 12), c.WHITE)),
        held=trades.in_paw(props.bone(c.TAN), 0.28),
    ),
    # Boop, the clown
    19: Dog(
        c.WHITE, ears=a.POMPOM_EARS, mood="happy", ear_colour=c.ORANGE, socks=c.RED,
        tail=a.stub_tail(c.ORANGE),
        glasses=glossy(circle(-1, 7, 4.6), c.RED),
        collar=trim(fluff(0, 27, 31, 11, 12), c.SKY),
        trunk_marks=w.shirt(c.YELLOW, a.spots(c.RED, (6, -3, 4), (-6, 6, 3.5), (10, 8, 3))),
        hat=(
            part(polygon([(-13, 2), (2, -26), (13, 2), (0, 5)], 3), c.TEAL, w.band(c.YELLOW, -8, 4))
            + trim(fluff(2, -26, 5, 5, 6), c.RED)
        ),
    ),
    # Cupid, the matchmaker
    20: Dog(
        "#ffe9e6", a.PUPPY, a.ROUND_HEAD + a.COWLICK, mood="love", ear_colour=c.PINK, muzzle=c.WHITE,
        wing=w.feathered_wing(),
        tail=a.stub_tail(c.PINK),
        held=trades.in_paw(props.heart(), 0.28),
        hat=strap(ellipse(0, -18, 16, 4.5), c.YELLOW, 2.5),
    ),
    # Velvet, the fashion model
    21: spaniel(
        "#f4e3d0", "#d9b48f", build=a.TALL, head=a.SLIM_HEAD, mood="smug",
        glasses=faces.lashes(),
        ears=a.Ears(a.LONG_EARS.shape + fluff(37, 18, 10, 14, 6)),
        collar=w.pearls(),
        hat=at(
            0, -1, w.brimmed_hat(c.BERRY, trades.BLACK, 46), at(12, -5, w.feathered_wing(c.LILAC), scale=0.8), turn=-9
        ),
    ),
    # Captain Patch, the pirate hat
    22: mastiff(
        c.TAN, c.COCOA, mood="bold", hat=trades.TRICORN,
        trunk_marks=w.shirt(c.WHITE, a.bands(c.RED, 5, -18, -6, 6)),
        glasses=line("M-14 -20 L36 8") + trim(ellipse(14, 1, 7, 7.5), trades.BLACK),
        held=trades.in_paw(props.coin(), 0.24),
    ),
    # Wonder Woof, the hero
    23: spitz(
        c.CREAM, mood="cheerful", head_marks=trades.MASK, eye_rim=c.WHITE, trunk_colour=c.BLUE, trunk_marks="",
        socks=c.RED,
        clothes=at(2, -3, w.cape(a.STANDARD, c.RED), turn=-14),
        collar=strap(w.NECKLINE, c.RED, 6) + at(-3, 36, trades.BADGE, scale=1.5),
    ),
    # Dash, the runner
    24: mutt(
        "#c3cad9", c.SLATE, build=a.TALL, head=a.SLIM_HEAD, ears=a.FOLDED_EARS, socks=c.RED,
        hair=trades.headband(c.RED),
        trunk_marks=w.shirt(c.GREEN, a.bands(c.WHITE, 3, 2, 8)),
        collar=strap(w.NECKLINE, c.BLUE, 4) + trim(circle(-3, 39, 7), c.GOLD, flat(star(-3, 39, 5, 2.5), c.WHITE)),
    ),
    # Bowlsworth, the butler
    25: spitz(
        breeds.SOOT, head=a.ROUND_HEAD, ears=a.TALL_EARS, mood="serene", held=trades.CLOCHE,
        collar=w.bow_tie(trades.BLACK),
        head_marks=a.heart_mask() + a.blaze(width=4),
        tail=a.stub_tail(breeds.SOOT),
    ),
    # Scoop, the reporter
    26: mutt(
        breeds.HONEY, c.WOOD, mood="cheerful",
        trunk_marks=trades.coat_with_buttons(c.BISCUIT),
        collar=w.collar(c.RED),
        hat=(
            w.brimmed_hat(c.SLATE, trades.BLACK, 31, trades.FEDORA)
            + at(11, -9, trim(box(-5, -7, 10, 12, 1), c.WHITE), turn=14)
        ),
        held=trades.stick(trades.BLACK, glossy(circle(0, 2, 6.5), c.RED)),
    ),
    # Riff, the rock star
    27: spitz(
        c.SLATE, mood="wink",
        trunk_marks=w.shirt(trades.BLACK),
        clothes=at(-13, 3, trades.GUITAR),
        collar=strap(w.NECKLINE, trades.BLACK, 6) + stroke(w.NECKLINE, c.WHITE, 3, dash=(0.1, 8)),
        hat=part(polygon([(-9, 8), (-19, -14), (-8, -9), (-5, -27), (3, -12), (13, -23), (8, 6)], 2), c.BERRY),
    ),
    # Queen Mum
    28: replace(
        breeds.LOAF, coat=c.SAND, mood="content",
        glasses=faces.lashes(),
        collar=w.pearls(),
        clothes=w.cape(a.LOW, c.PURPLE, c.WHITE),
        held=trades.stick(c.GOLD, glossy(circle(0, 2, 5), c.RED)),
        hat=at(0, -6, part(w.dome(15, 20), c.PURPLE)) + at(0, -1, w.crown()),
    ),
    # Buttons, the bellhop
    29: mutt(
        c.BISCUIT, c.BROWN, build=a.PUPPY,
        trunk_marks=trades.coat_with_buttons(c.RED),
        collar=strap(w.NECKLINE, c.GOLD, 4),
        hat=at(5, -2, part(trades.tall_hat(13, 13), c.RED, w.band(c.GOLD, -2, 4)), turn=12),
        held=trades.in_paw(things.bell(), 0.27),
    ),
    # Bubbles, the diver
    30: hound(
        c.BISCUIT, c.WOOD, mood="puffed", trunk_colour=c.TEAL, socks=c.YELLOW,
        clothes=at(12, -19, glossy(box(-15, -7, 30, 14, 7), c.YELLOW, a.bands(trades.BLACK, 3, 0)), turn=8),
        glasses=(
            flat(trades.DIVING_MASK, c.SKY, 0.25)
            + strap(trades.DIVING_MASK, c.CORAL, 2)
            + strap("M-7 20 Q-34 24 -34 2 L-34 -30", c.YELLOW, 4)
            + trim(circle(-31, -42, 4) + circle(-22, -49, 2.5), c.ICE)
        ),
    ),
    # Stamp, the postie
    31: mutt(
        c.WHITE, c.WOOD, mood="cheerful",
        hat=w.peaked_cap(c.BLUE, c.NIGHT, trim(circle(0, 0, 3.5), c.GOLD)),
        trunk_marks=w.shirt(c.SKY),
        clothes=w.satchel(a.STANDARD, c.WOOD),
        held=trades.in_paw(things.post()),
    ),
    # Maestro, the conductor
    32: Dog(
        c.SAND, mood="serene", ear_colour=c.WOOD, muzzle=c.WHITE,
        ears=a.spread(a.FLOPPY_EARS, 1, 8),
        collar=w.bow_tie(c.WHITE),
        trunk_marks=w.shirt(trades.BLACK),
        tail=a.plume_tail(c.WHITE),
        held=strap("M1 4 L-11 -22", c.WHITE, 1.6),
        hair=part(trades.WILD_HAIR, c.WHITE, line("M-7 -22 Q-10 -34 -20 -36 M-2 -25 Q6 -37 18 -35", c.GREY, 1.6)),
    ),
    # Corporal Clank, the tin soldier
    33: Dog(
        "#dfe3ea", head=a.BOXY_HEAD, mood="content", ear_colour=c.SLATE, muzzle=c.WHITE, trunk_colour=trades.NAVY,
        socks=trades.BLACK, behind=trades.WIND_UP_KEY,
        trunk_marks=w.shirt(c.RED, stroke("M-20 -8 L14 12 M-20 14 L12 -12", c.WHITE, 3.5)),
        collar=strap(w.NECKLINE, c.GOLD, 4),
        tail=a.stub_tail(c.SLATE),
        hat=part(box(-19, -31, 38, 38, 14), trades.BLACK, w.band(c.GOLD, 1, 4)) + at(-2, -13, trades.BADGE, scale=1.3),
    ),
    # Shadow, the ninja
    34: spitz(
        "#5c6088", mood="bold", head=a.ROUND_HEAD, ear_lining=c.SLATE, socks=c.SLATE, muzzle=c.CREAM,
        trunk_marks=a.bands(c.RED, 5, 6),
        head_marks=trim(box(-29, -10, 50, 34, 15), c.SAND),
        hair=at(0, -3, trades.headband(c.RED)),
        collar=w.scarf(c.RED),
        tail=a.curled_tail("#5c6088", c.SLATE),
        held=trim(star(-5, -8, 11, 4, 4, 1), c.SILVER),
    ),
}
