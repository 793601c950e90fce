"""Things that a glyph has woken: rocks, pots, stumps, snowmen, machines."""

from art.svg import darker
from creatures import faces, parts
from creatures.paths import box, fluff, oval, rounded, symmetric, tube

VISOR = ("#171034", "#35286a")
ROCK = [(-30, -26), (4, -34), (32, -18), (34, 16), (12, 32), (-26, 26), (-36, 0)]

# The trunk and the head of each build.
SHAPES = {
    "rock": (
        rounded([(-44, -140), (44, -140), (70, -104), (44, -32), (-44, -32), (-70, -104)], 14),
        rounded([(-34, -48), (22, -52), (56, -24), (58, 26), (30, 44), (-36, 44), (-60, 18), (-56, -22)], 14),
    ),
    "round": (oval(0, -82, 66, 58), oval(0, 0, 60, 49)),
    "stump": (
        symmetric("M0 -140L54 -140Q46 -80 62 -30L36 -38L20 -26L0 -34"),
        symmetric("M0 -44L20 -54L32 -42L54 -52Q50 0 58 36Q30 48 0 48"),
    ),
    "machine": (rounded([(-62, -140), (62, -140), (46, -34), (-46, -34)], 24), box(0, -2, 116, 90, 30)),
    "slab": (box(0, -86, 104, 108, 10), symmetric("M0 -66Q52 -64 54 -16L54 44L0 44")),
}


def texture(p):
    """Drawn inside a part that lies around the origin."""
    build, color = p.look.build, p.look.marking
    if build in ("rock", "slab"):
        p.shine("M-70 -60L30 -60L-20 -26L-70 -6Z", 0.2)
        p.stroke("M60 -22L42 -16L36 -30M-60 20L-44 22L-38 34", color, 2.2, 0.6)
    elif build == "stump":
        p.stroke("M-42 -50Q-36 -30 -44 -10M42 -40Q36 -20 44 -4M-40 20L-42 44M38 22L42 44", color, 2.4, 0.6)
    elif build == "machine":
        p.flat("".join(oval(x, y, 3.5) for x in (-42, 42) for y in (-32, 30)), color, 0.7)
    elif p.look.marks == "stripes":
        p.line("M-70 -34L-48 -24L-32 -36L-16 -26L0 -38L16 -26L32 -36L48 -24L70 -34", p.look.belly, 6)


def lump(p, x, y, scale, fill):
    with p.at(x, y, scale):
        shape = {"round": oval(0, 0, 33), "machine": box(0, 0, 62, 62, 20)}.get(p.look.build,
                                                                                rounded(ROCK, 9))
        p.part(shape, fill)


def headgear(p):
    crest = p.look.crest
    if crest == "canopy":
        with p.at(0, -52, p.grown(0.7, 1.3)), p.marked(fluff(0, -12, 58, 24, 11), p.accent):
            p.flat(oval(-30, -14, 5) + oval(10, -24, 5) + oval(38, -8, 5), "#ff8fa8")
    elif crest == "magnet":
        with p.at(0, -44, p.grown(0.7, 1.1)):
            with p.marked(symmetric("M0 -18Q16 -18 16 -56L36 -56Q40 4 0 4"), "red", 4):
                p.flat(box(0, -52, 90, 20, 1), "silver")
    elif crest == "chimney":
        parts.emblem(p, 0, -62, p.grown(0.7, 1.15))
        p.part(box(0, -50, 48, 24, 4), p.look.far, 3)
        p.part(box(0, -62, 62, 13, 6), p.look.belly, 3)
    else:
        parts.behind_head(p)


def head(p, y, scale):
    look = p.look
    with p.at(0, y, scale, -3):
        p.mark_face(0, -8, 74)
        if look.crest != "canopy":
            headgear(p)
        with p.marked(SHAPES[look.build][1], look.coat):
            texture(p)
        if look.crest == "canopy":
            headgear(p)
        with p.at(-3, 2):
            if look.mouth == "visor":
                p.inlay(box(0, 4, 86, 44, 20), VISOR)
                with p.at(0, 4):
                    faces.lamps(p)
            else:
                faces.eyes(p, 25, 0.92)
                with p.at(0, 18):
                    faces.mouth(p)
            faces.brow_jewel(p, -33)


def arm(p):
    look = p.look
    fist = p.grown(0.72, 1.08)
    p.part(tube((58, -116, 14), (84, -92, 13), (90, -64, 14)), look.far, 4)
    lump(p, 92, -54, fist, look.coat)
    p.stroke(f"M84 {-54 + 28 * fist}L84 {-54 + 14 * fist}M98 {-54 + 28 * fist}L98 {-54 + 14 * fist}",
             width=2.2)
    parts.cuff(p, 91, -54 - 24 * fist, 25 * fist, -6)
    if p.growth:
        for turn, length in ((22, 74), (54, 64), (84, 52))[p.growth - 1 :: -1]:
            parts.quill(p, 70, -128, length * p.grown(0.8, 1.1), turn)
        lump(p, 68, -122, p.grown(0.6, 0.85), look.belly)


def golem(p):
    look = p.look
    size = p.grown(0.78, 1.2)
    with p.at(scale=size):
        for _ in p.both_sides():
            p.part(box(30, -30, 32, 36), look.far, 4)
            p.part(rounded([(16, -28), (50, -28), (62, 0), (10, 0)], 10), look.coat, 4)
        with p.marked(SHAPES[look.build][0], look.coat, 9), p.at(0, -84):
            texture(p)
        p.inlay(oval(0, -80, 27), "gold" if p.growth >= 2 else look.belly)
        p.inlay(oval(0, -80, 20), (darker(p.accent[1], 0.75), darker(p.accent[1], 0.3)))
        faces.glyph(p, 0, -80, 1.1)
        for _ in p.both_sides():
            arm(p)
    head(p, -126 * size - 30, p.grown(1.05, 0.92))
