"""The unique dogs, by number: each is a breed with the hat and the tools of a trade."""

from dataclasses import replace

from art.dogs import anatomy as a
from art.dogs import breeds, faces
from art.dogs import wardrobe as w
from art.dogs.figure import Dog
from art.dogs.pen import glossy, line, part, strap, trim
from art.kit import palette as c
from art.kit import props, things
from art.kit.paint import at, flat, small, stroke
from art.kit.shapes import blob, box, circle, dots, ellipse, fluff, path, polygon, star

BLACK = c.CHARCOAL
NAVY = "#5a6cb5"
KHAKI = "#b9b06c"


def spaniel(coat, ear_colour, **features):
    return replace(Dog(coat, ears=a.WAVY_EARS, ear_colour=ear_colour, head_marks=a.blaze(), socks=c.WHITE,
                       tail=a.plume_tail(ear_colour, c.WHITE)), **features)


def hound(coat, ear_colour, **features):
    return replace(Dog(coat, ears=a.LONG_EARS, ear_colour=ear_colour, muzzle=c.CREAM, socks=c.CREAM,
                       tail=a.whip_tail(coat, c.CREAM)), **features)


def mutt(coat, ear_colour, **features):
    return replace(Dog(coat, ear_colour=ear_colour, muzzle=c.WHITE, head_marks=a.eye_patch(c.mix(coat, ear_colour, 0.5)),
                       tail=a.whip_tail(ear_colour)), **features)


def spitz(coat, **features):
    return replace(Dog(coat, head=a.TUFTED_HEAD, ears=a.spread(a.POINTED_EARS, 3, 2), head_marks=a.pale_cheeks(),
                       trunk_marks=a.bib(), socks=c.WHITE, tail=a.curled_tail(coat)), **features)


def mastiff(coat, ear_colour, **features):
    return replace(Dog(coat, a.PLUMP, a.WIDE_HEAD, a.spread(a.FOLDED_EARS, 4, 5), ear_colour=ear_colour,
                       muzzle=c.CREAM, socks=c.CREAM, tail=a.stub_tail(ear_colour)), **features)


def in_paw(drawing, scale=0.32, turn=-10):
    return small(-5, -9, drawing, scale, turn)


def stick(colour, tip):
    return strap("M2 7 L-6 -17", colour, 2.5) + at(-7, -20, tip, turn=-18)


def tall_hat(width, height):
    return polygon([(-width, 4), (-width - 2, -height), (width + 2, -height), (width, 4), (0, 7)], 4)


def hard_hat(colour, badge):
    shell = glossy(w.dome(25, 21), colour, stroke("M0 -22 L0 6", c.tint(colour), 8))
    return shell + strap("M-29 4 Q0 11 29 4", colour, 3.5) + at(-3, -7, badge)


def headband(colour):
    knot = trim(polygon([(31, -14), (47, -24), (45, -14), (50, -6)], 2), colour)
    return knot + strap("M-30 -14 Q0 -20 30 -14", colour, 6)


def goggles(colour):
    lenses = trim(circle(11, 0, 9).paired(), colour) + flat(circle(11, 0, 6).paired(), c.ICE)
    return strap("M-27 4 Q0 -3 30 4", c.BROWN, 4) + lenses + line("M-14 0 L-11 -3 M8 0 L11 -3", c.WHITE)


def coat_with_buttons(colour):
    return w.shirt(colour, flat(dots([(-8, 5), (0, 5), (8, 4)], 1.8), c.GOLD))


BADGE = trim(star(0, 0, 5.5, 3, rounding=1), c.GOLD)
MONOCLE = line(circle(14, 0.5, 9) + path("M22 5 Q29 18 22 27"), c.GOLD, 2.4)
FEDORA = blob([(-18, 4), (-16, -15), (-6, -19), (0, -16), (7, -19), (16, -15), (18, 4), (0, 7)])
PICK = strap("M-13 3 Q0 -6 13 3", c.SILVER, 3.5)
BAG = strap("M-7 4 C-7 -8 5 -8 5 4", c.WHITE, 1.5) + trim(
    polygon([(-11, 2), (9, 2), (11, 19), (-13, 19)], 2), c.TEAL, flat(props.HEART.scaled(0.12).moved(-1, 11), c.WHITE))
FLASK = trim(polygon([(-8, -24), (0, -24), (0, -15), (9, 2), (-17, 2), (-8, -15)], 3), c.ICE,
             flat(box(-20, -9, 32, 14), c.GREEN)) + trim(circle(-7, -31, 2.4), c.LIME)
BERET = trim(box(0, -18, 4, 8, 2), c.RED) + part(blob([(-22, 5), (-31, -4), (0, -14), (27, -6), (20, 4), (0, 4)]), c.RED)
TOQUE = part(fluff(0, -19, 27, 15, 8) + box(-17, -14, 34, 19, 4), c.WHITE,
             line("M-17 -4 Q0 -1 17 -4 M-7 -9 L-9 -17 M7 -9 L9 -17", c.GREY, 1.6))
TWEED = line("M-30 -9 L30 -9 M-30 -1 L30 -1 M-14 -20 L-14 8 M0 -20 L0 8 M14 -20 L14 8", c.BROWN, 1.4)
DEERSTALKER = part(ellipse(22, 5, 13, 5, 18).paired(), c.WOOD) + part(w.dome(24, 19), c.TAN, TWEED) + w.bow(
    0, -20, c.BROWN, 0.6)
CLOCHE = trim(circle(-4, -21, 2.4), c.GOLD) + at(-4, -7, glossy(w.dome(12, 12), c.SILVER)) + strap(
    "M-19 -3 L11 -3", c.SILVER, 2.5)
TRICORN = part(path("M-38 4 Q-30 -4 -24 -14 Q0 -34 24 -14 Q30 -4 38 4 Q0 12 -38 4Z"), BLACK,
               stroke("M-38 2 Q0 10 38 2", c.GOLD, 4) + flat((props.BONE.turned(30).paired()).scaled(0.24).moved(0, -9), c.WHITE))
GUITAR = at(-4, 6, strap("M0 0 L-22 0", c.SAND, 3.5), trim(box(-30, -4, 9, 8, 2), BLACK),
            trim(circle(13, 0, 11) + circle(2, 0, 8), c.RED, flat(circle(6, 0, 3.6), c.INK) + line("M16 -4 L16 4", c.WHITE)),
            turn=18)
WIND_UP_KEY = strap("M14 -14 L19 -26", c.GOLD, 3.5) + at(21, -31, strap(circle(6.5, 0, 4.5).paired(), c.GOLD, 3), turn=22)
MASK = flat(blob([(0, -5), (16, -11), (33, -9), (26, 6), (13, 10), (0, 4)]).paired().moved(a.FACE_X, 0), NAVY)
DIVING_MASK = box(-25, -9, 50, 18, 9)

DOGS = {
    1: mastiff(c.BISCUIT, c.WOOD, mood="smug", glasses=MONOCLE + w.moustache(c.WHITE), collar=w.bow_tie(c.GOLD),
               trunk_marks=coat_with_buttons(BLACK), held=in_paw(props.bone(c.GOLD)),
               hat=w.brimmed_hat(BLACK, c.RED, 28, tall_hat(16, 26))),
    2: hound(c.TAN, c.BROWN, mood="cheerful", collar=w.kerchief(c.RED), clothes=w.satchel(a.STANDARD, c.LEAF),
             hat=w.brimmed_hat(KHAKI, c.BROWN, 39, polygon([(-19, 5), (-11, -18), (0, -22), (11, -18), (19, 5)], 6))),
    3: mastiff("#c99a72", c.COCOA, trunk_marks=w.shirt(c.BLUE), held=stick(c.WOOD, PICK),
               hat=hard_hat(c.ORANGE, trim(circle(0, 0, 8), c.SILVER) + trim(circle(0, 0, 4.5), c.YELLOW))),
    4: spaniel(c.PEACH, c.CORAL, glasses=w.sunglasses(c.PINK), mood="content", collar=w.collar(c.BERRY), held=BAG,
               hat=w.bow(12, -4, c.BERRY, 1.2, 18)),
    5: spitz(c.GOLD, mood="wink", trunk_marks=w.shirt(KHAKI), held=in_paw(things.camera(), 0.38),
             hat=at(0, 0, w.cap(c.TEAL), flip=True, scale=0.9)),
    6: hound(c.GREY, c.SLATE, mood="serene", glasses=w.moustache(c.WHITE), hat=w.straw_hat(c.LEAF),
             trunk_marks=coat_with_buttons(c.BLUE), collar=w.kerchief(c.RED), held=in_paw(things.shovel(), 0.4, -40)),
    7: spaniel(c.WOOD, c.COCOA, mood="content", glasses=w.spectacles(c.BERRY), trunk_marks=w.shirt(c.LILAC),
               held=in_paw(things.book()), hat=trim(fluff(0, -9, 11, 9, 7), c.COCOA)),
    9: mutt(c.WHITE, c.TAN, mood="cheerful", hat=w.bobble_hat(c.RED), collar=w.scarf(c.LEAF),
            trunk_marks=w.shirt(c.RED), held=in_paw(props.gift(c.GREEN, c.RED))),
    10: hound("#d9d2ea", c.PURPLE, mood="asleep", trunk_marks=w.shirt(c.SKY, a.bands(c.WHITE, 4, -20, -9, 2, 13)),
              hat=w.bobble_hat(c.BLUE, flat(dots([(-10, -8), (4, -14), (17, -12), (6, -5)], 2.2), c.YELLOW)),
              held=in_paw(props.cloud(), 0.34)),
    11: mutt(c.SAND, c.BROWN, mood="starry", head=a.ROUND_HEAD + a.COWLICK, trunk_marks=coat_with_buttons(c.WHITE),
             hair=at(-3, -20, goggles(c.TEAL)), collar=w.bow_tie(c.GREEN), held=FLASK),
    12: mutt(c.WHITE, BLACK, head_marks=a.spots(c.SKY, (12, -3, 11)) + a.spots(c.YELLOW, (-22, 17, 5)),
             trunk_marks=a.spots(c.PINK, (16, -5, 7)) + a.spots(c.YELLOW, (2, 6, 5)) + a.spots(c.MINT, (20, 11, 4)),
             hat=at(-2, 0, BERET, turn=-8), tail=a.whip_tail(c.WHITE, c.PURPLE),
             held=stick(c.WOOD, trim(props.DROP.scaled(0.17), c.BLUE))),
    13: mastiff(c.SAND, c.BROWN, mood="serene", hat=TOQUE, glasses=w.moustache(c.COCOA), collar=w.kerchief(c.RED),
                trunk_marks=coat_with_buttons(c.WHITE), held=stick(c.WOOD, trim(ellipse(0, 0, 5.5, 7.5), c.WOOD))),
    14: spitz(breeds.STEEL, mood="bold", hat=hard_hat(c.YELLOW, small(0, 0, props.bolt(c.ORANGE), 0.2)),
              trunk_marks=w.shirt(c.ORANGE, a.bands(c.WHITE, 4, 4)), held=in_paw(props.bolt())),
    15: hound(breeds.RUST, c.COCOA, mood="bold", hat=w.cap(BLACK, c.RED, at(-4, -7, BADGE)), collar=w.scarf(c.GOLD),
              held=at(-6, -7, small(0, 0, things.megaphone(), 0.34), flip=True)),
    16: hound(c.SAND, c.BROWN, mood="smug", hat=DEERSTALKER, clothes=w.cape(a.STANDARD, c.TAN),
              collar=w.bow_tie(c.PINE), held=small(-7, -9, things.magnifier(), 0.36)),
    17: spitz(c.WOOD, mood="bold", head_marks=a.brow_dots(c.SAND), muzzle=c.SAND, socks=c.SAND,
              hat=w.peaked_cap(NAVY, badge=BADGE), trunk_marks=coat_with_buttons(NAVY), tail=a.plume_tail(c.COCOA),
              collar=strap(w.NECKLINE, c.WHITE, 2) + trim(circle(-2, 38, 4.5) + box(-13, 33.5, 11, 4, 1), c.SILVER)),
    18: spaniel(c.BISCUIT, c.TAN, mood="serene", glasses=w.spectacles(c.WOOD), collar=w.bow_tie(c.PINK),
                mane=part(fluff(0, -8, 42, 36, 14), c.WHITE, flat(ellipse(0, -6, 35, 29), c.PINK)),
                trunk_marks=w.shirt(c.PINK, trim(fluff(-14, 2, 17, 12), c.WHITE)), held=in_paw(props.bone(c.TAN), 0.28)),
    19: Dog(c.WHITE, ears=a.POMPOM_EARS, mood="happy", ear_colour=c.ORANGE, socks=c.RED, tail=a.stub_tail(c.ORANGE),
            glasses=glossy(circle(-1, 7, 4.6), c.RED), collar=trim(fluff(0, 27, 31, 11, 12), c.SKY),
            trunk_marks=w.shirt(c.YELLOW, a.spots(c.RED, (6, -3, 4), (-6, 6, 3.5), (10, 8, 3))),
            hat=part(polygon([(-13, 2), (2, -26), (13, 2), (0, 5)], 3), c.TEAL, w.band(c.YELLOW, -8, 4))
            + trim(fluff(2, -26, 5, 5, 6), c.RED)),
    20: Dog("#ffe9e6", a.PUPPY, a.ROUND_HEAD + a.COWLICK, mood="love", ear_colour=c.PINK, muzzle=c.WHITE,
            wing=w.feathered_wing(), tail=a.stub_tail(c.PINK), held=in_paw(props.heart(), 0.28),
            hat=strap(ellipse(0, -18, 16, 4.5), c.YELLOW, 2.5)),
    21: spaniel("#f4e3d0", "#d9b48f", build=a.TALL, head=a.SLIM_HEAD, mood="smug", glasses=faces.lashes(),
                ears=a.Ears(a.LONG_EARS.shape + fluff(37, 18, 10, 14, 6)), collar=w.pearls(),
                hat=at(0, -1, w.brimmed_hat(c.BERRY, BLACK, 46), at(12, -5, w.feathered_wing(c.LILAC), scale=0.8), turn=-9)),
    22: mastiff(c.TAN, c.COCOA, mood="bold", hat=TRICORN, trunk_marks=w.shirt(c.WHITE, a.bands(c.RED, 5, -18, -6, 6)),
                glasses=line("M-14 -20 L36 8") + trim(ellipse(14, 1, 7, 7.5), BLACK), held=in_paw(props.coin(), 0.24)),
    23: spitz(c.CREAM, mood="cheerful", head_marks=MASK, eye_rim=c.WHITE, trunk_colour=c.BLUE, trunk_marks="", socks=c.RED,
              clothes=at(2, -3, w.cape(a.STANDARD, c.RED), turn=-14),
              collar=strap(w.NECKLINE, c.RED, 6) + at(-3, 36, BADGE, scale=1.5)),
    24: mutt("#c3cad9", c.SLATE, build=a.TALL, head=a.SLIM_HEAD, ears=a.FOLDED_EARS, hair=headband(c.RED), socks=c.RED,
             trunk_marks=w.shirt(c.GREEN, a.bands(c.WHITE, 3, 2, 8)),
             collar=strap(w.NECKLINE, c.BLUE, 4) + trim(circle(-3, 39, 7), c.GOLD, flat(star(-3, 39, 5, 2.5), c.WHITE))),
    25: spitz(breeds.SOOT, head=a.ROUND_HEAD, ears=a.TALL_EARS, mood="serene", collar=w.bow_tie(BLACK), held=CLOCHE,
              head_marks=a.heart_mask() + a.blaze(width=4), tail=a.stub_tail(breeds.SOOT)),
    26: mutt(breeds.HONEY, c.WOOD, mood="cheerful", trunk_marks=coat_with_buttons(c.BISCUIT), collar=w.collar(c.RED),
             hat=w.brimmed_hat(c.SLATE, BLACK, 31, FEDORA) + at(11, -9, trim(box(-5, -7, 10, 12, 1), c.WHITE), turn=14),
             held=stick(BLACK, glossy(circle(0, 2, 6.5), c.RED))),
    27: spitz(c.SLATE, mood="wink", trunk_marks=w.shirt(BLACK), clothes=at(-8, 0, GUITAR),
              collar=strap(w.NECKLINE, BLACK, 6) + stroke(w.NECKLINE, c.WHITE, 3, dash=(0.1, 8)),
              hat=part(polygon([(-9, 8), (-19, -14), (-8, -9), (-5, -27), (3, -12), (13, -23), (8, 6)], 2), c.BERRY)),
    28: replace(breeds.LOAF, coat=c.SAND, mood="content", glasses=faces.lashes(), collar=w.pearls(),
                clothes=w.cape(a.LOW, c.PURPLE, c.WHITE), held=stick(c.GOLD, glossy(circle(0, 2, 5), c.RED)),
                hat=at(0, -6, part(w.dome(15, 20), c.PURPLE)) + at(0, -1, w.crown())),
    29: mutt(c.BISCUIT, c.BROWN, build=a.PUPPY, trunk_marks=coat_with_buttons(c.RED), collar=strap(w.NECKLINE, c.GOLD, 4),
             hat=at(5, -2, part(tall_hat(13, 13), c.RED, w.band(c.GOLD, -2, 4)), turn=12), held=in_paw(things.bell(), 0.27)),
    30: hound(c.BISCUIT, c.WOOD, mood="puffed", trunk_colour=c.TEAL, socks=c.YELLOW,
              clothes=at(12, -19, glossy(box(-15, -7, 30, 14, 7), c.YELLOW, a.bands(BLACK, 3, 0)), turn=8),
              glasses=flat(DIVING_MASK, c.SKY, 0.4) + strap(DIVING_MASK, c.CORAL, 2)
              + strap("M-7 20 Q-34 24 -34 2 L-34 -30", c.YELLOW, 4) + trim(circle(-31, -42, 4) + circle(-22, -49, 2.5), c.ICE)),
    31: mutt(c.WHITE, c.WOOD, mood="cheerful", hat=w.peaked_cap(c.BLUE, c.NIGHT, trim(circle(0, 0, 3.5), c.GOLD)),
             trunk_marks=w.shirt(c.SKY), clothes=w.satchel(a.STANDARD, c.WOOD), held=in_paw(things.post())),
    32: Dog(c.SILVER, ears=a.POMPOM_EARS, mood="serene", ear_colour=c.WHITE, muzzle=c.WHITE, collar=w.bow_tie(c.WHITE),
            trunk_marks=w.shirt(BLACK), tail=a.plume_tail(c.WHITE), held=strap("M1 4 L-11 -22", c.WHITE, 1.6),
            mane=part(star(0, -14, 43, 29, 11, 4).scaled(1.08, 0.9), c.WHITE),
            hair=trim(blob([(-24, -20), (-12, -34), (16, -33), (24, -19), (8, -21), (-6, -15), (-10, -22)]), c.WHITE)),
    33: Dog("#dfe3ea", head=a.BOXY_HEAD, mood="content", ear_colour=c.SLATE, muzzle=c.WHITE, trunk_colour=NAVY,
            socks=BLACK, behind=WIND_UP_KEY, trunk_marks=w.shirt(c.RED, stroke("M-20 -8 L14 12 M-20 14 L12 -12", c.WHITE, 3.5)),
            collar=strap(w.NECKLINE, c.GOLD, 4), tail=a.stub_tail(c.SLATE),
            hat=part(box(-19, -31, 38, 38, 14), BLACK, w.band(c.GOLD, 1, 4)) + at(-2, -13, BADGE, scale=1.3)),
    34: spitz("#5c6088", mood="bold", head=a.ROUND_HEAD, ear_lining=c.SLATE, trunk_marks=a.bands(c.RED, 5, 6), socks=c.SLATE,
              head_marks=trim(box(-29, -10, 50, 34, 15), c.SAND), hair=at(0, -3, headband(c.RED)), muzzle=c.CREAM,
              collar=w.scarf(c.RED), tail=a.curled_tail("#5c6088", c.SLATE),
              held=trim(star(-5, -8, 11, 4, 4, 1), c.SILVER)),
}
