"""Ears, crests, manes, wings and tails: what the body plans share. Sided parts are drawn to the right."""

from art.svg import darker, lighter, polar
from creatures.elements import FEATHER, LEAF, RIPPLE, SHARD
from creatures.faces import inner_ear
from creatures.paths import diamond, fluff, oval, tube

HORN = ("#fffbe8", "#e3b768")


def emblem(p, x, y, scale=1, turn=0):
    with p.at(x, y, scale, turn):
        with p.marked(p.element.emblem, p.accent, 4), p.at(0, -8, 0.5):
            p.shine(p.element.emblem, 0.65)


def quill(p, x, y, length, turn, fill=None, path=None):
    path = path or p.element.quill
    with p.at(x, y, length / 100, turn), p.marked(path, fill or p.accent, 4):
        if path == SHARD:
            p.shine("M0 0L0 -100L-16 -68Z", 0.4)
        elif path in (LEAF, FEATHER):
            p.stroke("M0 -8L0 -72", darker(p.accent[1]), 1.6, 0.4)


def fan(p, x, y, length, angles, fill=None, path=None, taper=0):
    """Quills from one root, the outermost first and shorter by `taper`."""
    widest = max(map(abs, angles)) or 1
    for angle in sorted(angles, key=abs, reverse=True):
        quill(p, x, y, length * (1 - taper * abs(angle) / widest), angle, fill, path)


def fin(p, x, y, scale, turn, fill=None):
    outline = "M-10 0C-26 -20 -32 -46 -28 -66Q-14 -54 -4 -62Q4 -50 18 -54Q18 -40 32 -36Q24 -14 10 0Z"
    with p.at(x, y, scale, turn), p.marked(outline, fill or p.accent, 4):
        p.stroke("M-4 0L-4 -58M0 0L16 -50M-6 0L-24 -58", darker(p.accent[1]), 1.8, 0.45)


def ear(p):
    style, coat = p.look.ears, p.look.coat
    if style == "pointy":
        outline = "M-22 8C-22 -20 -10 -42 2 -54C16 -38 24 -14 22 12Z"
        with p.at(36, -34, p.grown(1, 1.15), 20), p.marked(outline, coat):
            p.flat("M-11 6Q-10 -20 2 -36Q13 -16 11 8Z", inner_ear(p))
            p.flat("M-20 -42L2 -38L20 -42L2 -60Z", p.look.marking, 0.7)
    elif style in ("round", "wide"):
        with p.at(45, -41, 1.5 if style == "wide" else 1), p.marked(oval(2, -3, 19), coat):
            p.flat(oval(1, -1, 11), inner_ear(p))
    elif style == "leaf":
        with p.at(50, -18, 0.95, 72), p.marked("M0 6C-24 -10 -18 -38 0 -52C18 -38 24 -10 0 6Z", coat):
            p.flat("M0 0C-12 -12 -9 -30 0 -39C9 -30 12 -12 0 0Z", inner_ear(p))
    elif style == "fin":
        fin(p, 48, -8, p.grown(0.7, 0.9), 68)
    elif style == "quills":
        for turn, length in ((92, 0.6), (66, 0.8), (40, 1)):
            quill(p, 40, -14, length * p.grown(58, 80), turn)


def horns(p):
    size = p.grown(0.6, 1.25)
    with p.at(22, -40, size), p.marked(tube((0, 4, 11), (10, -18, 9), (12, -38, 5), (4, -56, 1)), HORN, 4):
        p.stroke("M-8 -14Q8 -8 20 -14M0 -28Q12 -24 22 -28", "#b98a48", 2)


def antlers(p):
    colors = (p.accent[0], lighter(p.accent[1], 0.2))
    tines = (((8, -18, 5), (-6, -32, 4), (-9, -46, 2)), ((18, -34, 5), (40, -38, 4), (52, -52, 2)),
             ((22, -48, 4), (8, -62, 3), (6, -76, 2)))  # fmt: skip
    with p.at(22, -42, p.grown(0.6, 1.05)):
        for tine in tines[: p.growth + 1]:
            p.part(tube(*tine), colors, 3)
        p.part(tube((0, 4, 7), (10, -22, 6), (23, -48, 5), (30, -78, 2)), colors, 3)


def antennae(p):
    with p.at(18, -42, p.grown(0.85, 1.1)):
        p.part(tube((0, 2, 3), (6, -22, 2.5), (24, -38, 2.5)), p.look.far, 2)
        emblem(p, 22, -36, 0.45, 50)


def ram_horn(p):
    curl = tube((-14, -6, 12), (10, -18, 14), (32, -2, 13), (28, 24, 10), (10, 26, 6), (8, 12, 2))
    with p.at(44, -26, p.grown(0.7, 1.15)), p.marked(curl, "gold", 5):
        p.stroke("M0 -34L4 -2M30 -26L16 0M48 6L18 6M36 36L22 14", "#b9771a", 2)


def behind_head(p):
    """The ears, and the crests that grow behind the brow."""
    style = p.look.crest
    pair = {"horns": horns, "antlers": antlers, "antennae": antennae}.get(style)
    for _ in p.both_sides():
        ear(p)
        if pair:
            pair(p)
    if style == "plume":
        fan(p, 0, -36, p.grown(52, 88), ((-14, 20), (-26, 4, 34))[p.growth > 0], taper=0.25)
    elif style == "emblem":
        emblem(p, 0, -42, p.grown(0.75, 1.1), 6)
    elif style == "fork":
        with p.at(0, -40, p.grown(0.7, 1.15)):
            p.part("M-13 0Q-5 -24 -8 -42Q-30 -50 -28 -78L-15 -62L0 -74"
                   "L15 -62L28 -78Q30 -50 8 -42Q5 -24 13 0Z", "gold")


def over_head(p):
    if p.look.crest == "ram":
        p.part(fluff(0, -46, 30, 14, 7, 1.45), p.look.belly)
        for _ in p.both_sides():
            ram_horn(p)
    elif p.look.crest == "tusk":
        with p.at(-8, 8, p.grown(0.7, 1.1)):
            p.part("M-12 2C-18 -16 -16 -38 -8 -56C-4 -34 8 -18 12 2Q0 9 -12 2Z", HORN, 4)


def mane(p):
    """Around the head, behind it."""
    if p.look.mane == "wool":
        p.part(fluff(0, 4, 66, 54, 12), p.look.belly)
    elif p.look.mane == "frill":
        for _ in p.both_sides():
            fin(p, 34, 22, p.grown(0.8, 1.2), 104)
            fin(p, 36, -8, p.grown(0.85, 1.3), 56)
    elif p.look.mane == "quills" and p.growth:
        for _ in p.both_sides():
            for turn in (146, 122, 98, 74, 50)[: p.growth + 2]:
                quill(p, *polar(0, 4, 30, turn), p.grown(48, 72), turn)


def collar(p, x, y, scale=1):
    """A ruff for the young, a gold gorget for the grown."""
    with p.at(x, y, scale):
        if p.growth >= 1:
            ruff = (
                "M-44 -12Q-52 4 -42 16L-33 10Q-30 24 -18 27L-14 19"
                "Q-8 30 0 33Q8 30 14 19L18 27Q30 24 33 10L42 16Q52 4 44 -12Z"
            )
            p.part(ruff, p.accent if p.growth == 1 else p.look.belly, 4)
        if p.growth >= 2:
            p.part("M-42 -10Q0 14 42 -10L38 4Q18 16 0 22Q-18 16 -38 4Z", "gold", 3)
            p.inlay(diamond(0, 15, 8, 11), p.accent)


def cuff(p, x, y, width, turn=0):
    if p.growth >= 2:
        with p.at(x, y, turn=turn):
            p.inlay(f"M{-width} -7Q0 -2 {width} -7L{width} 3Q0 9 {-width} 3Z", "gold")


def quill_wing(p, path, inner):
    if p.growth == 0:
        for turn, length in ((104, 88), (76, 108), (48, 122)):
            quill(p, 0, 0, length, turn, path=RIPPLE)
        quill(p, -6, 2, 74, 66, inner, LEAF)
        return
    for step in range(6, -1, -1):
        quill(p, 44 - 7 * step, -46 + 8 * step, 108 - 8 * step, 42 + 15 * step, path=path)
    for step in range(4, -1, -1):
        quill(p, 36 - 8 * step, -42 + 10 * step, 66 - 4 * step, 52 + 20 * step, inner, path)
    p.part(tube((-6, 4, 13), (14, -26, 13), (42, -50, 9), (62, -72, 2)), inner, 4)


def bat_wing(p):
    web = "M0 0L44 -84Q100 -96 138 -56Q110 -56 108 -24Q84 -34 74 -2Q54 -16 38 14Q20 4 0 20Z"
    with p.marked(web, p.accent):
        p.stroke("M46 -80Q88 -62 108 -24M46 -80Q70 -44 74 -2M46 -80Q46 -30 38 14", darker(p.accent[1]), 2.4)
    p.part("M40 -84L42 -106L56 -86Z", HORN, 2)
    p.part(tube((46, -82, 6), (96, -82, 4.5), (138, -56, 1.5)), p.look.coat, 3)
    p.part(tube((0, 4, 9), (24, -34, 7), (46, -82, 7)), p.look.coat, 3)


def gauze_wing(p):
    for turn, length in ((100, 90), (58, 128)):
        with p.at(0, 0, length / 100, turn):
            with p.marked("M0 0C-26 -40 -28 -96 0 -100C28 -96 22 -40 0 0Z",
                          ("#ffffff", lighter(p.accent[1], 0.55)), 4):
                p.stroke("M0 0L0 -84M0 -34L-14 -62M0 -48L13 -74", p.accent[1], 1.8, 0.7)


def moth_wing(p):
    lobes = (("M0 0C50 -10 104 10 92 50Q90 70 100 84Q78 78 66 72C30 74 8 40 0 0Z", 58, 38, 13),
             ("M0 0C10 -60 70 -116 124 -104C140 -60 112 6 0 6Z", 84, -58, 20))  # fmt: skip
    for outline, x, y, radius in lobes:
        with p.marked(outline, p.accent):
            p.stroke(outline, darker(p.accent[1], 0.25), 20)
            p.flat(oval(x, y, radius), "#fffbe8")
            p.flat(oval(x, y, radius * 0.6), p.look.coat)
            p.flat(oval(x - 30, y * 0.5, 6) + oval(x - 44, y * 0.3, 3.5), "#ffffff", 0.8)


def wing(p):
    style = p.look.wings
    if style in ("feather", "quill", "fin"):
        path = {"feather": FEATHER, "quill": p.element.quill, "fin": RIPPLE}[style]
        quill_wing(p, path, p.look.coat)
    elif style:
        {"bat": bat_wing, "gauze": gauze_wing, "moth": moth_wing}[style](p)


def wings(p, x, y, spread, scale, turn=0):
    with p.at(x, y):
        for _ in p.both_sides():
            with p.at(spread, 0, scale, turn):
                wing(p)


def tail(p):
    look = p.look
    if look.tail == "bushy":
        emblem(p, 56, -80, p.grown(0.9, 1.35), -4)
        with p.marked(tube((0, 0, 11), (40, -6, 20), (62, -40, 24), (57, -74, 15)), look.coat):
            p.line("M24 -28L32 24M34 -26L84 -8M34 -52L90 -50", look.marking, 11, 0.75)
    elif look.tail == "puff":
        p.part(fluff(14, -8, 15, 15, 7, 1.4), look.belly)
    elif look.tail == "paddle":
        p.part(tube((0, 0, 13), (36, 0, 17), (62, -24, 14), (70, -56, 3)), look.far)
    elif look.tail:
        thick = 1.9 if look.tail == "thick" else 1
        whip = tube((0, 0, 9 * thick), (38, -2, 8 * thick), (58, -30, 7 * thick), (54, -62, 6))
        with p.marked(whip, look.coat, 4):
            if look.marks in ("stripes", "mask"):
                p.line("M26 -16L32 18M40 -20L70 -4M40 -38L80 -38", look.marking, 8)
        emblem(p, 54, -54, p.grown(0.85, 1.15), -4)
