"""Birds: plump ones, and waders with long necks and legs."""

from creatures import faces, parts
from creatures.elements import FEATHER
from creatures.paths import oval, symmetric, tube

HEAD = symmetric("M0 -52C36 -52 58 -28 60 2Q62 20 68 30L54 30L56 42L40 40Q22 52 0 52")


def head(p, x, y, scale, turn):
    look = p.look
    with p.at(x, y, scale, turn):
        p.mark_face(-2, -8, 74)
        parts.mane(p)
        parts.behind_head(p)
        with p.marked(HEAD, look.coat), p.at(-6):
            if look.marks != "disc":
                p.flat(symmetric("M0 4C8 -22 52 -26 52 12Q50 44 30 60L0 60"), look.belly)
            faces.head_marks(p)
        faces.gloss(p)
        with p.at(-6, 4):
            faces.eyes(p)
            faces.brow_jewel(p, -33)
            with p.at(-1, 17):
                faces.beak(p)


def plume(p, turn, length):
    with p.at(0, 0, length / 100, turn):
        p.part(tube((0, 0, 3), (-5, -36, 6), (2, -72, 5)), p.look.far, 3)
        parts.emblem(p, 1, -64, 0.7, 8)


def tail(p):
    style = p.look.tail
    if style == "train":
        for turn in (98, -98, 76, -76)[: 1 + p.growth]:
            with p.at(flip=turn < 0):
                plume(p, abs(turn), p.grown(96, 130))
    elif style == "fork":
        parts.fan(p, 0, 0, p.grown(96, 124), (78, 102), p.look.far, FEATHER)
    else:
        parts.fan(p, 10, 0, p.grown(70, 92), (62, 82, 102), path=FEATHER)


def foot(p, x, height):
    with p.at(x):
        p.part(tube((0, -height, 5), (1, -height / 2, 4), (0, -8, 4.5)), "gold", 2)
        p.part("M-4 -13L-20 -5Q-22 1 -14 0L-7 -2Q-2 4 4 -2L12 0Q20 0 17 -6L4 -13Z", "gold", 2)


def breast(p, outline, y):
    with p.marked(outline, p.look.coat):
        p.flat(oval(-5, y, 33, 40), p.look.belly)
        p.stroke(f"M-27 {y + 16}Q-20 {y + 26} -13 {y + 19}Q-5 {y + 30} 3 {y + 19}Q10 {y + 26} 17 {y + 16}",
                 p.look.marking, 2, 0.35)
    faces.glyph(p, -5, y)


def perching(p):
    size = p.grown(0.88, 1.15)
    with p.at(scale=size):
        with p.at(0, -42):
            tail(p)
        parts.wings(p, 0, -80, p.grown(40, 30), p.grown(0.5, 0.98), p.grown(26, -4))
        for x in (-20, 18):
            foot(p, x, 30)
        girth = p.grown(58, 50)
        breast(p, symmetric(f"M0 -128C38 -128 {girth} -92 {girth} -66C{girth} -34 26 -20 0 -20"), -60)
        if p.growth:
            parts.collar(p, 0, -106)
    head(p, 0, -p.grown(92, 112) * size - 38, p.grown(1, 0.94), -5)


def wading(p):
    stilts, neck = p.grown(40, 70), p.grown(34, 70)
    middle = -stilts - 30
    with p.at(10, middle + 10):
        tail(p)
    parts.wings(p, 4, middle - 6, 26, p.grown(0.55, 1.08), p.grown(20, 0))
    for x in (-12, 18):
        foot(p, x, stilts + 6)
    top = middle - 34 - neck
    p.part(tube((-6, middle - 16, 24), (6, (middle - 30 + top) / 2, 14), (-8, top, 15)), p.look.belly)
    breast(p, oval(2, middle, 46, 39), middle + 2)
    parts.collar(p, -1, middle - 38, 0.62)
    head(p, -10, top - 22, p.grown(0.9, 0.8), -6)
