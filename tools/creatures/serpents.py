"""Snakes, the long dragons of rivers and skies, and winged dragons."""

from art.svg import polar
from creatures import beasts, faces, parts
from creatures.paths import oval, spine, symmetric, tube

SNAKE_HEAD = symmetric("M0 -50C34 -50 58 -28 62 4C64 32 34 48 0 48")
DRAGON_HEAD = symmetric("M0 -52C30 -52 52 -38 58 -12L72 -8L62 6L70 18L52 24C44 46 24 56 0 56")


def head(p, x, y, scale, turn):
    look = p.look
    dragon = look.plan != "snake"
    with p.at(x, y, scale, turn):
        p.mark_face(-2, -6, 76)
        parts.mane(p)
        parts.behind_head(p)
        with p.marked(DRAGON_HEAD if dragon else SNAKE_HEAD, look.coat), p.at(-7):
            faces.head_marks(p)
            p.flat(oval(0, 46, 52, 26), look.belly)
        faces.gloss(p)
        with p.at(-7, -2):
            faces.eyes(p, 29)
            faces.brow_jewel(p)
            p.flat(oval(-8, 19, 2) + oval(4, 19, 2), look.marking)
            with p.at(-2, 29 if dragon else 26, 1.2 if dragon else 1):
                faces.mouth(p)
        if look.plan == "wyrm" and p.growth:
            with p.at(-9):
                for _ in p.both_sides():
                    p.part(tube((26, 24, 2.5), (54, 36, 2.5), (76, 28, 2), (90, 40, 1)), p.accent, 1)


def trunk(p, *joints, spines=0):
    """A length of body, with its belly plates on the right of the way that the joints run."""
    line = spine(joints)
    for x, y, radius, heading in line[5:-2:4] if spines else ():
        with p.at(*polar(x, y, radius - 3, heading - 90), spines / 24, heading - 90):
            p.part("M-14 4Q-8 -16 10 -24Q6 -10 14 4Z", p.accent, 3)
    with p.marked(tube(*joints), p.look.coat):
        p.flat(tube(*((*polar(x, y, r * 0.62, h + 90), r * 0.62) for x, y, r, h in line[::3])), p.look.belly)
        for index, (x, y, radius, heading) in enumerate(line):
            with p.at(x, y, radius / 20, heading):
                p.stroke("M2 0Q11 3 22 0", p.look.marking, 1.6, 0.3)
                if index % 3 == 1 and p.look.marks == "stripes":
                    p.flat("M-24 -7L-2 0L-24 7Z", p.look.marking, 0.8)
                elif index % 2 and p.look.marks != "stripes":
                    p.flat(oval(-10, 0, 4, 5), p.accent[0], 0.7)


def snake(p):
    size, neck = p.grown(0.85, 1.15), p.grown(128, 160)
    with p.at(scale=size):
        if p.growth >= 2:
            parts.wings(p, 0, 26 - neck, 14, p.grown(0.5, 0.8))
        trunk(p, (96, -92, 6), (104, -58, 12), (84, -28, 18), (40, -26, 22))
        parts.emblem(p, 96, -86, p.grown(0.75, 1.1), -12)
        trunk(p, (-44, -56, 21), (0, -64, 21), (44, -56, 21))
        trunk(p, (-6, -neck, 22), (14, 40 - neck, 24), (6, -76, 27), (-16, -48, 27), spines=8 * p.growth)
        trunk(p, (-62, -40, 22), (-40, -26, 24), (10, -23, 24), (54, -30, 23), (64, -44, 20))
        faces.glyph(p, 0, -80, 0.9)
        parts.collar(p, 0, 20 - neck, 0.7)
    head(p, -8, -neck * size - 22, 1, -7)


def claw(p, x, y, turn, fill):
    with p.at(x, y, turn=turn):
        for toe in (-34, 0, 34):
            with p.at(0, 30, turn=toe):
                p.part("M-4 6L0 21L4 6Z", parts.HORN, 1)
        p.part(tube((0, 0, 10), (3, 16, 8), (0, 30, 11)), fill, 4)


def wyrm(p):
    size = p.grown(0.8, 1.15)
    with p.at(scale=size):
        if p.growth >= 2:
            parts.wings(p, -28, -150, 20, p.grown(0.5, 0.8), -14)
        parts.fan(p, 128, -104, p.grown(56, 76), (-14, 22, 58))
        claw(p, -48, -104, 64, p.look.far)
        claw(p, 62, -44, -24, p.look.far)
        trunk(p, (-30, -160, 22), (-24, -118, 26), (-46, -68, 28), (-16, -32, 28), (46, -32, 25),
              (90, -48, 19), (112, -78, 13), (130, -106, 6), spines=p.grown(18, 28))  # fmt: skip
        claw(p, -22, -110, 14, p.look.coat)
        claw(p, 14, -44, 8, p.look.coat)
        faces.glyph(p, -50, -56, 0.9)
        if p.growth >= 2:
            p.glow(-98, -104, 22, p.accent[1])
            p.part(oval(-98, -104, 15), p.accent, 4)
    head(p, -32 * size, -150 * size - 26, 0.98, -6)


def dragon(p):
    beasts.upright_frame(p, head)
