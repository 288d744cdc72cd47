"""Levels 1 to 15: dogs that one might meet in the street."""

from art.dogs import anatomy as a
from art.dogs import faces, wardrobe
from art.dogs.figure import Dog
from art.dogs.pen import line, part, strap, trim
from art.kit import palette as c
from art.kit import props
from art.kit.paint import flat, small, stroke
from art.kit.shapes import blob, box, circle, ellipse, fluff, path, polygon, tube

SOOT = "#625863"
RUST = "#d47c48"
FAWN = "#f1d3a4"
GINGER = "#ffab4f"
HONEY = "#f9cb6b"
STEEL = "#8fa3c2"
ASH = "#b4b3bd"
ROSE = "#ffc4d2"
AMBER = "#ee9440"

PIP = Dog(
    c.CREAM, a.PUPPY, a.ROUND_HEAD + a.COWLICK, size=0.95, ear_colour=c.SAND, muzzle=c.WHITE,
    tail=a.whip_tail(c.SAND),
    trunk_marks=a.spots(c.BISCUIT, (13, -9, 10)),
)

BUGLE = Dog(
    c.TAN, ears=a.LONG_EARS, mood="cheerful", trunk_colour=c.WHITE, ear_colour=c.BROWN,
    head_marks=a.blaze(),
    tail=a.whip_tail(SOOT, c.WHITE),
    collar=wardrobe.collar(c.GREEN),
    trunk_marks=flat(ellipse(14, -8, 24, 18), c.TAN) + a.saddle(SOOT),
)

DUMPLING = Dog(
    FAWN, a.PLUMP, a.WIDE_HEAD, a.FOLDED_EARS, ear_colour=c.COCOA, muzzle="#b08d78",
    tail=a.curled_tail(FAWN, c.TAN),
    trunk_marks=a.bib(c.CREAM),
    head_marks=(
        flat(ellipse(14, 1, 8.5, 9).paired().moved(a.FACE_X, 0), "#c9a688")
        + line("M-13 -13 Q-4 -18 5 -13 M-10 -19 Q-4 -22 2 -19", c.WOOD, 1.8)
    ),
)

NOODLE = Dog(
    RUST, a.LONG, a.SLIM_HEAD, a.LONG_EARS, "eager", ear_colour="#94502f", muzzle=c.PEACH, socks=c.PEACH,
    head_marks=a.brow_dots(c.PEACH),
    tail=a.whip_tail(RUST),
    collar=wardrobe.collar(c.TEAL),
)

LOAF = Dog(
    GINGER, a.LOW, a.TUFTED_HEAD, a.TALL_EARS, "cheerful", socks=c.WHITE,
    tail=a.stub_tail(c.WHITE),
    head_marks=a.blaze(width=4) + a.pale_cheeks(),
    trunk_marks=a.bib() + flat(circle(36, 6, 12), c.WHITE),
)

SMIRK = Dog(
    SOOT, head=a.TUFTED_HEAD, ears=a.POINTED_EARS, mood="smug", ear_lining=c.SAND, socks=c.SAND, eye_rim=c.TAN,
    tail=a.curled_tail(SOOT),
    trunk_marks=a.bib(c.CREAM),
    collar=wardrobe.kerchief(c.LEAF),
    head_marks=(
        flat(ellipse(17, 15, 22, 13).paired().moved(a.FACE_X, 0), c.TAN)
        + a.pale_cheeks(c.CREAM)
        + a.brow_dots(c.SAND)
    ),
)

DOMINO = Dog(
    c.WHITE, a.TALL, a.SLIM_HEAD, ear_colour=SOOT,
    collar=wardrobe.collar(c.RED),
    tail=a.whip_tail(c.WHITE, SOOT),
    head_marks=a.spots(SOOT, (6, -18, 4.5), (-12, -16, 3), (-3, -24, 2.4), (23, 16, 3.4), (16, -10, 2)),
    trunk_marks=a.spots(
        SOOT, (17, -6, 5), (4, 3, 4), (21, 8, 3), (-8, 19, 2.6), (6, -11, 3), (18, 21, 2.6), (-17, 8, 2.6)
    ),
)

MADAME_FLOOF = Dog(
    "#ffe6ea",
    a.four_legged(27, 14, 15, leg_width=9)._replace(leg=a.pompom_leg),
    a.SLIM_HEAD, a.POMPOM_EARS, "content", ear_colour=c.PINK, socks=c.PINK, muzzle=c.WHITE, iris=c.BERRY,
    perch=(-4, -36, 0.8, -8),
    glasses=faces.lashes(),
    tail=strap("M0 2 L9 -12", ROSE, 3.5) + part(fluff(11, -17, 10, 10, 7), c.PINK),
    clothes=part(fluff(-11, -2, 19, 16, 9), c.PINK),
    hair=part(fluff(-2, -28, 22, 15, 9), c.PINK) + wardrobe.bow(15, -33, c.PURPLE, 0.75, 25),
)

MR_GRUMBLE = Dog(
    "#b9aeb0", a.BURLY, a.WIDE_HEAD.scaled(1.08, 1), a.spread(a.FOLDED_EARS, 4, 1), "grumpy", ear_colour=c.SLATE,
    socks=c.WHITE,
    tail=a.stub_tail(c.SLATE),
    trunk_marks=a.bib(),
    collar=wardrobe.bow_tie(c.RED),
    head_marks=a.blaze(width=4) + line("M-16 -15 Q-4 -20 8 -15", c.SLATE, 1.8),
    beard=trim(path("M-1 6 C8 1 21 10 20 21 C19 29 9 28 -1 26 C-11 28 -21 29 -22 21 C-23 10 -10 1 -1 6Z"), c.WHITE),
)

SUNNY = Dog(
    HONEY, a.four_legged(29, 18, 11), a.ROUND_HEAD + a.COWLICK, a.WAVY_EARS, "cheerful", ear_colour="#e8a548",
    muzzle=c.CREAM,
    tail=a.plume_tail(HONEY, c.CREAM),
    trunk_marks=flat(fluff(-20, 0, 17, 17), c.CREAM),
    collar=wardrobe.kerchief(c.BLUE),
    held=small(-5, -4, props.ball(), 0.26),
)

YODEL = Dog(
    STEEL, a.four_legged(28, 18, 11), a.TUFTED_HEAD, a.POINTED_EARS, ear_lining=c.WHITE, socks=c.WHITE, iris=c.BLUE,
    head_marks=a.heart_mask(),
    trunk_marks=a.bib(),
    tail=a.plume_tail(STEEL, c.WHITE),
    collar=wardrobe.scarf(c.RED),
)

PROFESSOR = Dog(
    ASH, a.four_legged(26, 16, 12), a.BOXY_HEAD,
    a.Ears(polygon([(11, -27), (33, -40), (41, -11)], 7)),
    "content", ear_colour=c.SLATE, socks=c.WHITE,
    trunk_marks=a.saddle(c.SLATE),
    tail=part(tube([(0, 2), (8, -12)], 9, 6), c.SLATE),
    beard=trim(
        path("M-1 5 C12 3 21 14 22 30 L15 27 L12 36 L5 32 L-1 39 L-7 32 L-14 36 L-17 27 L-24 30 C-23 14 -14 3 -1 5Z"),
        c.WHITE,
    ),
    glasses=wardrobe.spectacles() + trim(blob([(6, -14), (14, -19), (25, -13), (15, -13)]).paired(), c.WHITE),
)

MOP = Dog(
    c.WHITE, a.WOOLLY, a.SHAGGY_HEAD, a.WAVY_EARS, ear_colour=ASH,
    tail=a.stub_tail(ASH),
    trunk_marks=flat(fluff(20, -4, 24, 26, 10), ASH) + line("M12 -6 Q16 0 13 6 M23 -4 Q27 2 24 8", c.SLATE, 1.6),
    hair=trim(
        path("M-31 -12 C-28 -38 24 -38 26 -12 Q28 -2 22 4 Q18 2 16 -3 Q14 5 6 6 Q2 2 1 -5 Q-2 2 -8 1 Q-10 -3 -11 "
             "-11 Q-15 -6 -22 -7 Q-23 -9 -23 -12 Q-27 -4 -32 -2Z"),
        c.WHITE,
    ),
    hat=(
        trim(
            path("M-3 -2 Q-17 -8 -13 -16 Q-7 -15 -4 -11 Q-3 -19 4 -19 Q6 -15 4 -10 Q10 -14 14 -10 Q10 -3 -3 -2Z"),
            c.WHITE,
        )
        + strap("M-6 -3 L3 -3", c.TEAL, 3.5)
    ),
)

BARREL = trim(
    box(-17, 29, 27, 19, 8), c.WOOD,
    stroke("M-11 28 L-11 50 M4 28 L4 50", c.COCOA, 2.2) + flat(props.HEART.scaled(0.11).moved(-3.5, 39), c.WHITE),
)
COCOA = Dog(
    "#b0703f", a.BURLY._replace(clearance=11), a.WIDE_HEAD, a.spread(a.FLOPPY_EARS, 4, 1), size=1.05,
    trunk_colour=c.WHITE, ear_colour=c.COCOA,
    head_marks=a.blaze(width=9) + flat(ellipse(-4, 22, 26, 13), c.WHITE),
    trunk_marks=a.spots("#b0703f", (16, -12, 21)),
    tail=a.plume_tail("#b0703f", c.WHITE),
    collar=strap(wardrobe.NECKLINE, c.RED, 6) + BARREL,
)

ALMOST_LION = Dog(
    "#ffd08a", a.PLUMP, a.SLIM_HEAD, a.BEAR_EARS, "bold", size=1.05, ear_lining=AMBER, muzzle=c.CREAM, socks=c.CREAM,
    mane=part(fluff(1, 0, 47, 44, 13), AMBER, flat(fluff(0, 0, 38, 36, 13, 14), "#d97a34")),
    tail=strap("M0 4 Q16 2 14 -14", "#ffd08a", 4) + part(fluff(14, -18, 8, 9, 6), AMBER),
)

DOGS = [PIP, BUGLE, DUMPLING, NOODLE, LOAF, SMIRK, DOMINO, MADAME_FLOOF, MR_GRUMBLE, SUNNY,
        YODEL, PROFESSOR, MOP, COCOA, ALMOST_LION]
