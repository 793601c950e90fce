"""People: the players and the characters of the story, as full figures and as portraits."""

from dataclasses import dataclass

from art.svg import INK, Drawing, darker, ellipse, lighter, palette, rect, sparkle, star

SKIN = ("#ffe9d6", "#ffcfae")
FACE = "M-78 -20C-78 -110 78 -110 78 -20C80 40 44 72 0 72S-80 40 -78 -20Z"
HEAD_Y = -345

# For each hair style: what lies behind the head, and the fringe.
HAIR = {
    "spiky": (
        "M-84 24L-108 -6L-92 -16L-116 -56L-88 -60L-96 -104L-56 -96L-40 -136L-8 -108L28 -140L44 -102"
        "L92 -112L86 -68L118 -58L94 -20L108 -2L84 24Z",
        "M-84 8C-104 -124 104 -124 84 8L66 -34L54 -14L34 -50L14 -16L-8 -54L-32 -18L-48 -46L-68 -16Z",
    ),
    "long": (
        "M-92 -30C-92 -140 92 -140 92 -30C96 40 122 90 100 150Q84 134 76 156Q0 130 -76 156Q-84 134 -100 150"
        "C-122 90 -96 40 -92 -30Z",
        "M-78 56C-124 -134 124 -134 78 56Q72 -8 52 -38Q46 -22 30 -16Q30 -40 14 -58Q-6 -22 -46 -18L-46 -42"
        "Q-72 -12 -78 56Z",
    ),
    "tails": (
        "M-70 -84C-150 -110 -150 0 -128 50Q-120 84 -140 108C-70 90 -84 10 -76 -30H76C84 10 70 90 140 108"
        "Q120 84 128 50C150 0 150 -110 70 -84Q0 -140 -70 -84Z",
        "M-78 44C-118 -132 118 -132 78 44Q74 -6 58 -32L46 -16Q30 -30 24 -48Q14 -22 0 -16Q-16 -28 -22 -48"
        "Q-30 -26 -48 -16L-58 -34Q-74 -6 -78 44Z",
    ),
    "bob": (
        "M-94 -30C-94 -138 94 -138 94 -30Q106 40 74 66H-74Q-106 40 -94 -30Z",
        "M-74 50C-126 -132 126 -132 74 50Q72 4 62 -22H30L24 -44L16 -22H-40L-46 -42L-62 -20Q-72 4 -74 50Z",
    ),
    "swept": (
        "M-86 20C-122 -60 -70 -128 6 -120L50 -134L46 -112C110 -96 108 -30 86 20Z",
        "M-82 14C-106 -126 106 -126 82 14Q74 -30 46 -54Q30 -18 -18 -10L-8 -34Q-36 -14 -62 -14Z",
    ),
}


@dataclass(frozen=True)
class Tamer:
    hair: str
    hair_color: str
    eyes: str
    coat: str
    trim: str = "red"
    skirt: bool = False
    hat: str = ""  # goggles, bow, crown, wizard or horns
    beard: bool = False
    stern: bool = False


BOY = Tamer("spiky", "#b8672e", "blue", "blue", hat="goggles")
GIRL = Tamer("tails", "#ff7fae", "purple", "red", trim="teal", skirt=True, hat="bow")


def _legs(d, tamer):
    for _ in d.both_sides():
        d.shape("M6 -140H50L46 -50H14Z", SKIN if tamer.skirt else "dark")
        d.shape("M11 -72H49V-34Q68 -26 64 -6H11Z", "wood")
        d.shape(rect(7, -82, 46, 20, 8), "cream")


def _body(d, tamer):
    d.shape("M-46 -272H46Q92 -190 112 -96Q56 -70 0 -92Q-56 -70 -112 -96Q-92 -190 -46 -272Z", [darker(c) for c in palette(tamer.trim)])
    _legs(d, tamer)
    if tamer.skirt:
        d.shape("M-44 -176H44L78 -112Q0 -88 -78 -112Z", "cream")
    d.shape("M-40 -276H40L50 -176L64 -124L14 -128L0 -160L-14 -128L-64 -124L-50 -176Z", tamer.coat)
    d.shape("M-14 -272H14L10 -180H-10Z", "cream", ink=3)
    d.shape(rect(-52, -186, 104, 18, 5), "wood")
    d.shape(ellipse(0, -177, 14), "gold")
    d.shape(ellipse(-78, -164, 17), SKIN)
    d.shape("M-38 -272Q-78 -250 -96 -178L-62 -170L-44 -222Z", tamer.coat)
    d.shape("M38 -272Q62 -262 76 -232L96 -250L116 -226Q92 -192 70 -196Q54 -204 44 -222Z", tamer.coat)
    d.glow(128, -296, 50, "#fff3a0")
    with d.at(128, -292, turn=14):
        d.shape(rect(-24, -34, 48, 66, 7), "gold")
        d.shape(rect(-18, -28, 36, 54, 3), "indigo", ink=2)
        d.shine(sparkle(0, -1, 15), 1)
    d.shape(ellipse(114, -250, 17), SKIN)
    d.shape("M-50 -286H50Q56 -254 20 -250L26 -214L4 -222L-4 -248Q-54 -250 -50 -286Z", tamer.trim)


def _face(d, tamer):
    for _ in d.both_sides():
        d.shape(ellipse(78, 10, 12, 16), SKIN)
    d.shape(FACE, SKIN)
    for _ in d.both_sides():
        d.flat(ellipse(52, 38, 14, 8), "#ff8f8f", 0.5)
        d.flat(ellipse(35, 12, 18, 20), "#ffffff")
        d.shape(ellipse(33, 13, 14, 18), (INK, *palette(tamer.eyes)[::-1]), ink=2)
        d.flat(ellipse(33, 11, 6, 9), INK)
        d.line("M15 4L54 -10" if tamer.stern else "M16 0Q34 -16 55 2", width=6)
    for x in (-38, 28):
        d.shine(ellipse(x, 5, 5) + ellipse(x + 10, 21, 2.5), 1)
    if tamer.beard:
        d.shape("M-70 30Q-40 50 0 34Q40 50 70 30Q64 100 0 132Q-64 100 -70 30Z", palette(tamer.hair_color))
        d.line("M-10 56Q0 63 10 56")
    elif tamer.stern:
        d.line("M-10 50Q6 52 16 42")
    else:
        d.shape("M-12 43H12Q10 58 0 58T-12 43Z", "#e8566a", ink=3)


def _hat(d, tamer):
    if tamer.hat == "goggles":
        d.rope("M-82 -58Q0 -96 82 -58", "#7d4620", 12)
        for _ in d.both_sides():
            d.shape(ellipse(28, -80, 25, 22), "gold")
            d.shape(ellipse(28, -80, 16, 13), "ice", ink=3)
    elif tamer.hat == "bow":
        with d.at(58, -88, turn=24):
            for _ in d.both_sides():
                d.shape("M0 0L38 -24Q48 0 38 22Z", tamer.trim)
            d.shape(ellipse(0, 0, 11), "gold")
    elif tamer.hat == "crown":
        d.shape("M-44 -88L-54 -138L-24 -116L0 -152L24 -116L54 -138L44 -88Q0 -102 -44 -88Z", "gold")
        d.shape(ellipse(0, -112, 8), "red", ink=3)
    elif tamer.hat == "wizard":
        d.shape(ellipse(0, -72, 122, 30), tamer.coat)
        d.shape("M-66 -80Q-40 -150 14 -170Q60 -172 84 -134Q50 -146 42 -134L66 -80Q0 -56 -66 -80Z", tamer.coat)
        d.shape(star(0, -104, 20, 10), "gold", ink=3)
    elif tamer.hat == "horns":
        for _ in d.both_sides():
            d.shape("M36 -88Q70 -108 72 -154Q112 -100 70 -62Z", "dark")


def draw_tamer(d, tamer):
    """Standing on (0, 0), about 520 high."""
    back, fringe = HAIR[tamer.hair]
    light, dark = palette(tamer.hair_color)
    with d.at(y=HEAD_Y):
        d.shape(back, (dark, darker(dark, 0.2)))
    _body(d, tamer)
    with d.at(y=HEAD_Y):
        _face(d, tamer)
        d.shape(fringe, (light, dark))
        d.line("M-52 -66Q-34 -82 -12 -84M4 -85H12", lighter(light, 0.6), 6, 0.8)
        _hat(d, tamer)


def figure(tamer):
    drawing = Drawing(360, 520, origin=(180, 518), ink=4.5)
    draw_tamer(drawing, tamer)
    return drawing


def portrait(tamer, backdrop, size=96):
    drawing = Drawing(size, origin=(size / 2, size / 2), ink=5)
    tile = rect(-size / 2, -size / 2, size, size, size / 6)
    drawing.flat(tile, backdrop)
    scale = size / 232
    with drawing.inside(tile), drawing.at(y=(12 - HEAD_Y) * scale, scale=scale):
        draw_tamer(drawing, tamer)
    return drawing
