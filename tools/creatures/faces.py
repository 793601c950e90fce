"""Eyes, mouths and markings, for a head of about 62 by 50 from its middle."""

from art.svg import INK, darker, lighter, palette
from creatures.paths import diamond, oval

SWEET_EYE = oval(0, 0, 13, 15.5)
KEEN_EYE = "M-13 -2Q-4 -12 15 -14C18 4 11 14 0 14C-8 14 -13 8 -13 -2Z"
TONGUE, MOUTH = "#ff8298", "#7a1838"


def scowls(p):
    return p.look.fierce and p.growth > 0


def eye(p):
    outline = KEEN_EYE if scowls(p) else SWEET_EYE
    light, dark = p.accent
    p.flat(outline, "#ffffff")
    with p.inside(outline):
        p.flat(oval(-1.5, 1, 11, 14.5), (darker(dark, 0.85), darker(dark, 0.3), lighter(dark, 0.35)))
        p.flat(oval(-1.5, 10, 6.5, 4), light, 0.8)
        p.flat(oval(-1.5, -0.5, 5, 7.5), INK)
    p.line(outline, width=2.2)
    p.line("M-14 -1Q-4 -12 18 -15" if scowls(p) else "M-12 -6C-8 -18 8 -19 14 -4", width=4.4)


def eyes(p, spread=27, size=1):
    size *= p.grown(1.08, 0.94)
    for side in (-1, 1):
        p.flat(oval(side * (spread + 13), 21 * size, 9, 5), "#ff6f91", 0.2 if scowls(p) else 0.5)
        with p.at(side * spread, 0, size, flip=side < 0):
            eye(p)
        with p.at(side * (spread - 1.5), 2 if scowls(p) else 0, size):
            p.flat(oval(-3.5, -5.5, 4.2), "#ffffff")
            p.flat(oval(4.5, 4.5, 2), "#ffffff", 0.9)


def lamps(p, spread=20):
    """Eyes that are lights in a dark visor."""
    for _ in p.both_sides():
        p.glow(spread, 0, 20, p.accent[1], 0.9)
        with p.at(spread, 0, 0.68):
            p.flat(KEEN_EYE if scowls(p) else oval(0, 0, 11, 16), ("#ffffff", p.accent[0]))


def open_mouth(p, fangs):
    lips = "M-11 0Q0 3 11 0C10 18 -10 18 -11 0Z"
    p.flat(lips, MOUTH)
    with p.inside(lips):
        p.flat(oval(0, 14, 8, 6), TONGUE)
        for side in (-1, 1) if fangs else ():
            p.flat(f"M{side * 10} 0L{side * 7} 8L{side * 3} 0Z", "#ffffff")
    p.line(lips, width=2.4)


def mouth(p):
    style = p.look.mouth
    if style in ("grin", "fangs"):
        open_mouth(p, fangs=style == "fangs")
    elif style == "teeth":
        p.inlay("M-26 -2Q0 8 26 -2C18 24 -18 24 -26 -2Z", MOUTH)
        p.flat("M-23 0L-16 10L-11 4L-5 12L0 5L5 12L11 4L16 10L23 0Q0 8 -23 0Z", "#ffffff")
    elif style == "pout":
        p.inlay(oval(0, 5, 10, 8), "pink")
        p.flat(oval(0, 5, 4, 3), MOUTH)
    else:
        p.line("M-9 2Q0 11 9 2", width=2.8)


def muzzle(p):
    style = p.look.mouth
    with p.at(0, 9, 0.85):
        if style in ("grin", "fangs"):
            open_mouth(p, fangs=style == "fangs")
        elif style == "buck":
            p.inlay("M-6 1L-5 12L5 12L6 1Z", "#ffffff")
    p.line("M-13 7Q-6 14 0 6Q6 14 13 7M0 6L0 0", width=2.6)
    p.shape("M-6 -3Q0 -5 6 -3Q4 3 0 3Q-4 3 -6 -3Z", "#3a2144", ink=2)


def beak(p):
    style = p.look.mouth
    if style == "spear":
        p.part("M8 -4C4 -14 -8 -12 -14 -6L-62 16L-6 12Q10 8 8 -4Z", "gold", 4)
        p.stroke("M-56 14L2 2", width=2)
        return
    p.inlay("M-10 2Q0 30 10 2Z", "orange")
    tip = 22 if style == "hook" else 11
    p.part(f"M-14 1Q-10 -11 0 -11Q10 -11 14 1Q4 5 -1 {tip}Q-5 5 -14 1Z", "gold", 3)


def head_marks(p):
    """Drawn inside the head."""
    look = p.look
    for _ in p.both_sides():
        if look.marks == "stripes":
            p.flat("M70 -16L44 -8L70 -4ZM70 2L48 8L70 14ZM14 -54L17 -32L27 -54Z", look.marking)
        elif look.marks == "mask":
            p.flat("M10 4C10 -24 44 -24 70 6L70 22C40 26 10 26 10 4Z", look.marking, 0.7)
        elif look.marks == "blaze":
            p.flat("M0 -60L16 -60Q6 -20 12 20L0 20Z", look.belly)
        elif look.marks == "spots":
            p.flat(oval(34, -32, 6, 4.5) + oval(48, -19, 4) + oval(21, -41, 3.5), look.belly, 0.9)
        elif look.marks == "disc":
            p.flat(oval(25, 4, 30, 31), look.belly)
        elif look.marks == "brows":
            p.flat(oval(23, -22, 8, 5), look.belly)


def brow_jewel(p, y=-30):
    if p.growth >= 3:
        p.inlay(f"M0 {y + 13}L-14 {y + 2}L-30 {y - 12}L-10 {y - 7}L0 {y - 20}"
                f"L10 {y - 7}L30 {y - 12}L14 {y + 2}Z", "gold")
    if p.growth >= 1:
        p.inlay(diamond(0, y - 1, 6, 9), p.accent)


def glyph(p, x, y, scale=1):
    """The glowing sign that every creature bears."""
    light, dark = p.accent
    with p.at(x, y, scale):
        p.glow(0, 0, p.grown(22, 30), dark, 0.7)
        p.line(p.element.glyph, darker(dark, 0.35), 6)
        p.line(p.element.glyph, lighter(light), 2.6)


def gloss(p, x=-30, y=-34):
    with p.at(x, y, turn=-28):
        p.shine(oval(0, 0, 13, 5.5), 0.5)


def inner_ear(p):
    return palette("pink") if p.look.element in ("wood", "earth", "light") else p.accent
