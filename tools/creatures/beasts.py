"""Furred creatures, on two legs or on four."""

from creatures import faces, parts
from creatures.paths import fluff, oval, symmetric, tube

ROUND_HEAD = symmetric("M0 -52C36 -52 60 -30 63 2C66 34 36 50 0 50")
TUFTED_HEAD = symmetric("M0 -52C34 -52 56 -34 61 -6Q68 2 77 5Q71 12 63 14L71 25Q62 29 53 28C42 44 22 50 0 50")
CHEEKS = symmetric("M0 6C12 6 14 20 30 20C46 20 60 10 90 8L90 60L0 60")


def head(p, x, y, scale, turn):
    look = p.look
    with p.at(x, y, scale, turn):
        p.mark_face(-2, -8, 76)
        parts.mane(p)
        parts.behind_head(p)
        tufted = look.ears == "pointy" or look.marks == "stripes"
        with p.marked(TUFTED_HEAD if tufted else ROUND_HEAD, look.coat), p.at(-7):
            faces.head_marks(p)
            p.flat(CHEEKS if tufted else oval(0, 28, 27, 21), look.belly)
        faces.gloss(p)
        with p.at(-7, 2):
            faces.eyes(p)
            faces.brow_jewel(p)
            with p.at(-1, 16):
                faces.muzzle(p)
        parts.over_head(p)


def body_marks(p, x, y):
    if p.look.marks == "stripes":
        for step in range(3):
            left = x + 22 * step
            p.flat(f"M{left} {y - 24}Q{left + 10} {y} {left + 4} {y + 22}"
                   f"Q{left + 20} {y} {left + 14} {y - 24}Z", p.look.marking)
    elif p.look.marks == "spots":
        p.flat(oval(x + 14, y, 6) + oval(x + 34, y - 4, 5) + oval(x + 48, y + 10, 4), p.look.belly)


def paw(p, x, y, fill, width=20):
    with p.at(x, y):
        p.part(f"M{-width} -4C{-width} -26 {width} -26 {width} -4Q{width} 0 12 0"
               f"L-12 0Q{-width} 0 {-width} -4Z", fill, 4)
        p.stroke("M-8 -1L-8 -9M3 -1L3 -9", width=2.2)


def arm(p, *joints):
    p.part(tube(*joints), p.look.coat, 5)
    x, y, radius = joints[-1]
    p.flat(oval(x, y + 1, radius * 0.5, radius * 0.42), faces.inner_ear(p))


def upright_body(p):
    look = p.look
    girth = {"stout": 64, "slim": 42}.get(look.build, 50)
    with p.at(girth - 16, -34, p.grown(0.95, 1.05), 14):
        parts.tail(p)
    trunk = symmetric(f"M0 -122C{girth - 14} -122 {girth} -74 {girth} -44C{girth} -16 28 -10 0 -10")
    with p.marked(trunk, look.coat):
        p.flat(oval(-4, -52, girth * 0.62, 40), look.belly)
    faces.glyph(p, -4, -52, 1.1)
    for side in (-1, 1):
        p.part(oval(side * (girth - 16), -28, 19, 23), look.coat)
        paw(p, side * (girth - 14), 0, look.belly if look.marks != "mask" else look.far, 22)
    reach = girth + 18
    arm(p, (16 - girth, -92, 12), (6 - reach, -92, 12), (-reach - 8, -110, 14))
    p.part(tube((girth - 16, -96, 12), (girth + 4, -80, 12), (girth + 2, -60, 14)), look.coat, 5)
    parts.cuff(p, girth + 4, -74, 14)
    parts.collar(p, 0, -106)


def upright_frame(p, draw_head):
    size = p.grown(0.78, 1.22)
    with p.at(scale=size):
        if p.growth >= 2 or p.look.build == "dragon":
            parts.wings(p, 0, -92, 26, p.grown(0.6, 0.88))
        upright_body(p)
    draw_head(p, 0, -110 * size - 40, 1, 5)


def upright(p):
    upright_frame(p, head)


def leg(p, x, top, fill, hind=False):
    thick = {"stout": 1.25, "slim": 0.78}.get(p.look.build, 1)
    joints = ((x - 6, top, 23 * thick),
              (x + 5, top * 0.5, 14 * thick)) if hind else ((x + 3, top, 16 * thick),)
    hoofed = p.look.ears == "leaf"
    with p.marked(tube(*joints, (x + 2, -24, 12 * thick), (x - 1, -13 * thick, 14 * thick)), fill, 5):
        p.flat(oval(x, 0, 30, 14 if hoofed else 22), p.look.marking if hoofed else p.look.belly)
    p.stroke(f"M{x - 7} -1L{x - 7} -8M{x + 2} 0L{x + 2} -8", width=2.2)
    parts.cuff(p, x + 2, -30, 14 * thick)


def back_ornament(p, back):
    if p.look.mane == "grove":
        for x, scale in ((66, 0.7), (34, 1), (88, 0.55))[: p.growth + 1]:
            with p.at(x, back + 8, scale * p.grown(0.8, 1.25)):
                p.part(tube((0, 6, 7), (2, -36, 5)), "wood", 3)
                p.part(fluff(2, -50, 26, 20, 8), p.accent)
    elif p.growth >= 2 and p.look.wings:
        with p.at(-6, back + 6, p.grown(0.4, 0.78), flip=True):
            parts.wing(p)
        with p.at(22, back + 10, p.grown(0.5, 0.92), -14):
            parts.wing(p)


def four_legged(p):
    look = p.look
    size, belly = p.grown(0.8, 1.15), -p.grown(58, 70) - (8 if look.build == "slim" else 0)
    with p.at(scale=size):
        with p.at(74, belly - 12, 0.85, -14):
            parts.tail(p)
        back_ornament(p, belly - 34)
        leg(p, -44, belly, look.far)
        leg(p, 44, belly, look.far, hind=True)
        if look.mane == "wool":
            leg(p, 72, belly, look.coat, hind=True)
            leg(p, -8, belly, look.coat)
            p.part(fluff(18, belly - 12, 66, 36, 13), look.belly)
        else:
            girth = 42 if look.build == "stout" else 34
            with p.marked(tube((-20, belly - 10, girth + 4), (20, belly - 4, girth - 2),
                               (56, belly - 6, girth - 2)), look.coat):
                p.flat(oval(-38, belly, 24, 40) + oval(24, belly + 34, 40, 16), look.belly)
                body_marks(p, 14, belly - 22)
            leg(p, 72, belly + 4, look.coat, hind=True)
            leg(p, -6, belly + 8, look.coat)
        faces.glyph(p, 62, belly + 2, 0.9)
        parts.collar(p, -26, belly - 24, 0.95)
    head(p, -30 * size, (belly - 28) * size - 40, 1, -5)
