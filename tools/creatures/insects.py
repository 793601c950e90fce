"""Insects and their kin."""

from creatures import faces, parts
from creatures.paths import fluff, oval, symmetric, tube

HEAD = symmetric("M0 -50C38 -50 62 -28 62 0C62 30 30 48 0 48")
HELMET = symmetric("M0 -12Q14 -28 36 -24Q56 -18 66 8L80 -60L0 -60")


def head(p, x, y, scale, turn):
    look = p.look
    with p.at(x, y, scale, turn):
        p.mark_face(-2, -10, 74)
        parts.behind_head(p)
        with p.marked(HEAD, look.belly), p.at(-5):
            p.inlay(HELMET, look.coat)
        faces.gloss(p, -30, -37)
        with p.at(-6, 6):
            faces.eyes(p, 26)
            faces.brow_jewel(p, -38)
            with p.at(0, 20, 0.9):
                faces.mouth(p)


def grub(p):
    parts.emblem(p, 104, -52, 0.8, 30)
    for x, y, radius in ((92, -40, 23), (62, -34, 28), (24, -38, 33), (-14, -46, 37), (-30, -84, 35)):
        if y > -60:
            p.part(oval(x - 2, -8 + min(0, y + radius + 8), 10, 9), p.accent, 2)
        with p.marked(oval(x, y, radius), p.look.coat):
            p.flat(oval(x - 10, y + radius, radius, radius * 0.6), p.look.belly)
            p.flat(oval(x + radius * 0.4, y - radius * 0.35, 6), "#fff6b0")
    faces.glyph(p, -24, -52, 0.9)
    head(p, -34, -138, 1, -6)


def scythe(p):
    p.part(tube((24, -100, 7), (54, -84, 6), (74, -116, 7)), p.look.coat, 3)
    with p.marked("M66 -124C100 -140 128 -92 108 -34C102 -70 90 -96 68 -108Z", p.accent, 4):
        p.stroke("M108 -34C102 -70 90 -96 68 -108", "#ffffff", 9, 0.8)


def forelimb(p):
    if p.look.build == "mantis":
        scythe(p)
        return
    p.part(tube((22, -98, 7), (44, -86, 6), (56, -96, 8)), p.look.far, 3)
    if p.look.build == "bee" and p.growth:
        p.part(tube((56, -96, 11), (70, -112, 7), (92, -140, 1)), p.accent, 3)


def abdomen(p):
    build = p.look.build
    if build == "firefly":
        p.glow(42, -48, 54, p.accent[1], 0.9)
    elif build == "bee":
        p.part("M80 -58L122 -62L86 -32Z", parts.HORN, 2)
    with p.at(40, -50, turn=12):
        with p.marked(oval(0, 0, 52, 34 if build in ("bee", "firefly") else 24),
                      p.accent if build == "firefly" else p.look.coat):
            if build != "firefly":
                p.line("M-2 -36Q10 0 -2 36M24 -36Q36 0 24 36",
                       p.accent[1] if build == "bee" else p.look.marking, 10, 0.8)


def flier(p):
    look = p.look
    size = p.grown(0.85, 1.18)
    with p.at(scale=size):
        parts.wings(p, 0, -96, 12, p.grown(0.72, 1.02))
        if look.wings != "moth":
            abdomen(p)
        for _ in p.both_sides():
            if look.build == "cricket":
                p.part(tube((62, -84, 5), (66, -40, 4), (70, -6, 6)), look.far, 3)
                p.part(tube((16, -44, 13), (42, -66, 12), (62, -86, 6)), look.coat, 4)
            p.part(tube((13, -48, 8), (22, -26, 6), (20, -9, 9)), look.far, 3)
            forelimb(p)
        with p.marked(symmetric("M0 -120C26 -120 34 -96 32 -74Q28 -40 0 -32"), look.coat):
            p.flat(oval(-2, -70, 20, 30), look.belly)
        faces.glyph(p, -2, -66, 0.85)
        if p.growth < 2:
            p.part(fluff(0, -106, 30, 11, 9, 1.4), "cream", 3)
        else:
            parts.collar(p, 0, -106, 0.8)
    head(p, 0, -110 * size - 36, 0.96, 5)


def crawling_legs(p, places, fill):
    for x, lean in places:
        p.part(tube((x, -46, 9), (x + lean * 0.8, -36, 8), (x + lean, -5, 5)), fill, 3)


def beetle(p):
    size = p.grown(0.9, 1.25)
    with p.at(scale=size):
        if p.growth >= 2:
            parts.wings(p, 20, -96, 14, p.grown(0.5, 0.8), -12)
        crawling_legs(p, ((-50, -24), (-16, -12), (76, 30)), p.look.far)
        for x, y, turn in ((40, -118, 10), (72, -102, 38), (90, -76, 66))[: p.growth]:
            parts.quill(p, x, y + 8, 50, turn)
        with p.marked("M-44 -44C-52 -150 104 -158 104 -48Q40 -16 -44 -44Z", p.look.coat, 10):
            p.stroke("M104 -48Q40 -16 -44 -44", p.accent[1], 20)
            p.stroke("M10 -126Q66 -110 78 -40")
        faces.gloss(p, 44, -108)
        faces.glyph(p, 48, -68, 1.1)
        crawling_legs(p, ((14, 8), (52, 20)), p.look.far)
    head(p, -38 * size, -70 * size, 0.95, -8)


def pincer(p):
    p.part(tube((30, -42, 10), (62, -30, 9), (80, -48, 10)), p.look.far, 3)
    with p.at(82, -46, p.grown(0.8, 1.1), 14):
        p.part("M0 6C-34 0 -32 -46 -10 -62Q-12 -38 0 -28Q14 -42 10 -70C42 -50 36 2 0 6Z", p.look.coat)
        parts.cuff(p, 0, 2, 15)


def scorpion(p):
    size = p.grown(0.9, 1.2)
    with p.at(scale=size):
        for x, y, radius in ((44, -74, 24), (64, -106, 21), (68, -140, 19), (54, -170, 17), (28, -186, 16)):
            if p.growth >= 2:
                parts.quill(p, x, y, 48, 110 + y * 0.5)
            p.part(oval(x, y, radius), p.look.coat)
        parts.emblem(p, 18, -188, p.grown(0.75, 1), -104)
        for _ in p.both_sides():
            crawling_legs(p, ((40, 36), (28, 22), (14, 10)), p.look.far)
        p.part(oval(0, -52, 56, 32), p.look.coat)
        for _ in p.both_sides():
            pincer(p)
        faces.glyph(p, 68, -140, 0.7)
    head(p, 0, -82 * size, 0.92, 0)
