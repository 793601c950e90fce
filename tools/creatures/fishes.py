"""Creatures that swim in the air, above a swirl of their element."""

from art.svg import lighter, polar
from creatures import faces, parts
from creatures.paths import oval, symmetric, tube

BODIES = {
    "": (
        "M-86 4C-86 -44 -44 -66 0 -62C44 -58 66 -26 84 -26"
        "Q98 -26 104 -44L118 -34C116 20 62 62 -10 62C-56 62 -86 42 -86 4Z"
    ),
    "whale": (
        "M-94 10C-98 -50 -60 -72 -12 -70C44 -68 56 -14 82 -14"
        "Q98 -16 102 -46L120 -40C124 30 70 66 -16 66C-66 66 -92 50 -94 10Z"
    ),
    "shark": (
        "M-106 -4C-84 -44 -44 -62 0 -58C44 -54 66 -24 84 -24"
        "Q98 -26 104 -44L118 -34C116 20 62 60 -10 60C-60 60 -92 34 -106 -4Z"
    ),
}


def swirl(p):
    light, dark = p.accent
    with p.at(scale=p.grown(0.85, 1.15)):
        with p.marked(oval(0, -15, 74, 15), (dark, lighter(dark, 0.45)), 2):
            p.stroke(oval(0, -15, 52, 9) + oval(0, -15, 26, 4), light, 2.5, 0.9)
        for _ in p.both_sides():
            parts.quill(p, 62, -12, 40, 58)
            parts.quill(p, 56, -14, 50, 24)


def face(p, x, y):
    with p.at(x, y):
        p.mark_face(2, -4, 76)
        faces.eyes(p, 28)
        faces.brow_jewel(p, -32)
        with p.at(-2, 21):
            faces.mouth(p)


def headgear(p):
    crest = p.look.crest
    if crest == "lantern":
        p.part(tube((-14, -56, 5), (-22, -98, 4), (-58, -116, 3), (-84, -98, 3)), p.look.far, 2)
        p.glow(-86, -80, 26, p.accent[1])
        p.part(oval(-86, -80, p.grown(15, 21)), p.accent, 3)
    elif crest == "spout":
        with p.at(-26, -62, p.grown(0.7, 1.1)):
            for _ in p.both_sides():
                p.part(tube((0, 4, 3), (6, -30, 7), (24, -46, 10), (38, -32, 7)), p.accent, 3)
            parts.emblem(p, 0, -36, 0.6)
    else:
        with p.at(-28, -14):
            parts.behind_head(p)


def tail(p):
    with p.at(110, -36, p.grown(0.8, 1.15), 12):
        if p.look.tail == "veil":
            parts.fan(p, 0, 6, 92, (-42, -14, 14, 42, 70))
        else:
            fluke = symmetric("M0 -22Q20 -52 52 -52C52 -18 28 4 9 10L0 10")
            p.part(fluke, p.look.coat if p.look.build else p.accent)


def flank(p):
    look = p.look
    p.flat("M-110 14Q-40 34 10 26Q80 22 124 -20L124 80L-110 80Z", look.belly)
    if look.build == "whale":
        p.stroke("M-62 36Q-54 54 -40 66M-34 44Q-28 58 -16 68M-4 38Q2 54 14 66", look.marking, 2, 0.3)
    if look.marks == "scales":
        for x, y in ((30, -30), (32, -8), (50, -18), (52, 4), (70, -6)):
            p.stroke(f"M{x} {y - 9}Q{x + 14} {y} {x} {y + 9}", p.accent[0], 2.6, 0.8)
    elif look.marks == "spots":
        p.flat(oval(28, -36, 8, 6) + oval(48, -20, 6, 5) + oval(28, -16, 4) + oval(68, -6, 4), p.accent[0],
               0.85)
    elif look.marks == "stripes":
        p.flat("M14 -64L30 -14L34 -60ZM42 -54L50 -8L60 -44ZM68 -36L72 0L84 -30Z", p.accent)


def swimmer(p):
    look = p.look
    swirl(p)
    with p.at(-10, -p.grown(106, 130), p.grown(1, 1.15), 14):
        if p.growth >= 2:
            with p.at(-58, 6, p.grown(0.3, 0.62), flip=True):
                parts.wing(p)
        tail(p)
        if look.build == "shark":
            p.part("M-10 -54C0 -90 26 -108 52 -112Q38 -80 54 -36Z", look.far)
        elif look.build != "whale":
            parts.fin(p, 16, -46, p.grown(0.8, 1.1), 28)
        for x, y in ((50, -36), (24, -56))[: p.growth] if look.build == "whale" else ():
            parts.fin(p, x, y + 8, 0.75, 30)
        parts.fin(p, -66, 30, 0.7, -122)
        headgear(p)
        with p.marked(BODIES[look.build], look.coat, 9):
            flank(p)
            if p.growth:
                p.inlay("M74 -40L88 -44L122 4L108 14Z", "gold")
        faces.gloss(p, -54, -38)
        if look.crest == "lance":
            p.part(tube((-88, -10, 10), (-120, -24, 6), (-p.grown(146, 168), -42, 1)), p.accent, 3)
        face(p, -32, -2)
        faces.glyph(p, 4, 42, 0.8)
        if p.growth >= 2:
            with p.at(40, 16, p.grown(0.4, 0.72), 36):
                parts.wing(p)
        else:
            parts.fin(p, 32, 28, p.grown(0.7, 0.95), 128)


def puffer(p):
    swirl(p)
    with p.at(0, -112):
        parts.fin(p, 60, 10, 0.9, 84)
        for turn in range(-140, 150, 28):
            with p.at(*polar(0, 0, 68, turn), turn=turn):
                p.part("M-9 2L0 -20L9 2Z", p.look.belly, 2)
        with p.marked(oval(0, 0, 74, 70), p.look.coat, 9):
            p.flat(oval(-6, 56, 76, 46), p.look.belly)
        faces.gloss(p, -34, -46)
        face(p, -8, -8)
        faces.glyph(p, -8, 48, 0.8)
        for side in (-1, 1):
            parts.fin(p, side * 58, 22, 0.55, side * 112)


def ray(p):
    span = p.grown(118, 164)
    swirl(p)
    with p.at(0, -p.grown(126, 150), turn=-7):
        p.part(tube((0, 40, 10), (16, 78, 6), (56, 86, 4), (84, 68, 3)), p.look.far, 3)
        parts.emblem(p, 80, 72, 0.7, 50)
        for _ in p.both_sides():
            for step in range(p.growth):
                parts.quill(p, 40 + 24 * step, 4 - 14 * step, 78, 150 - 16 * step)
            p.part(tube((30, -44, 11), (40, -72, 9), (28, -p.grown(86, 104), 3)), p.accent, 3)
        cloak = symmetric(f"M0 -60C50 -60 70 -30 {span} -62C{span} 0 80 16 56 40Q30 62 0 62")
        with p.marked(cloak, p.look.coat, 9):
            p.flat(oval(0, 46, 58, 40), p.look.belly)
            for _ in p.both_sides():
                p.line(f"M{span} -62C{span} 0 80 16 56 40", p.accent[0], 16, 0.7)
                p.flat(oval(78, -20, 7) + oval(98, -27, 4.5), p.accent[0], 0.85)
        faces.gloss(p, -32, -42)
        face(p, -3, -6)
        faces.glyph(p, -2, 44, 0.7)
