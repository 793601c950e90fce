"""What a creature wears: weapons, helmets, armour, trousers, cloaks and totems."""

from art.motifs.registry import motif
from art.svg import INK, ellipse, palette, rect, sparkle


@motif("silver")
def sword(d, c):
    with d.at(turn=45):
        d.shape(rect(-5, 22, 10, 22, 3), "wood")
        d.shape("M0 -56L12 -40V18H-12V-40Z", c)
        d.shine("M0 -50L-9 -39V16H0Z", 0.45)
        d.shape("M-25 12Q0 21 25 12L22 24Q0 29 -22 24Z", "gold")
        d.shape(ellipse(0, 46, 7), "gold")
        d.shape(ellipse(0, 21, 5), "red", ink=2)


@motif("silver")
def axe(d, c):
    with d.at(turn=30):
        d.shape(rect(-5, -44, 10, 90, 5), "wood")
        for _ in d.both_sides():
            d.shape("M5 -28Q16 -28 24 -42Q48 -18 24 8Q16 -8 5 -8Z", c)
        d.shape(rect(-8, -31, 16, 26, 4), "gold")


@motif("purple")
def staff(d, c):
    with d.at(turn=38):
        d.shape(rect(-4.5, -14, 9, 66, 4), "wood")
        d.shape("M-17 -46C-36 -14 -10 -6 0 -6S36 -14 17 -46C24 -22 8 -17 0 -17S-24 -22 -17 -46Z", "gold")
        d.shape(ellipse(0, -35, 14), c)
        d.shine(ellipse(-4, -40, 4), 0.8)


@motif("silver")
def claw(d, c):
    with d.at(turn=30):
        for x in (-17, 0, 17):
            d.shape(f"M{x - 7} 6Q{x - 9} -26 {x + 6} -46Q{x + 4} -20 {x + 8} 6Z", c, ink=3)
        d.shape(rect(-18, 20, 36, 22, 5), "wood")
        d.shape(rect(-28, 2, 56, 22, 9), "gold")
        d.shape(ellipse(0, 13, 6), "red", ink=2)


@motif("silver")
def helmet(d, c):
    d.shape("M-4 -26C-8 -48 22 -50 32 -32Q14 -36 6 -24Z", "red")
    d.shape("M-33 30V4C-33 -40 33 -40 33 4V30L12 40V14H-12V40Z", c)
    d.flat("M-24 2H24L20 14H-20Z", INK)
    d.shape("M-5 -28H5V18L0 24L-5 18Z", "gold", ink=2.5)
    d.line("M-24 -8Q-21 -18 -13 -21", "#ffffff", 4, 0.8)


@motif("bronze")
def horned_helmet(d, c):
    for _ in d.both_sides():
        d.shape("M20 6Q50 0 38 -38Q34 -14 16 -12Z", "cream")
    d.shape("M-29 22C-34 -36 34 -36 29 22Z", c)
    d.shape("M-33 14H33V28H6L0 39L-6 28H-33Z", "gold")
    d.shape(ellipse(0, -2, 7), "teal", ink=2.5)


@motif("indigo")
def hat(d, c):
    d.shape(ellipse(0, 24, 43, 14), c)
    d.shape("M-24 20Q-16 -26 8 -41Q26 -42 35 -22Q20 -28 14 -22L24 20Q0 32 -24 20Z", c)
    d.shape("M-22 8Q0 18 22 8L24 20Q0 32 -24 20Z", "gold", ink=2.5)
    d.flat(sparkle(0, -8, 10), "#ffe889")


@motif("silver")
def armor(d, c):
    d.shape("M-13 -33Q0 -20 13 -33L28 -26L24 14L29 36Q0 46 -29 36L-24 14L-28 -26Z", c)
    for _ in d.both_sides():
        d.shape("M19 -32Q44 -36 43 -6Q26 -6 19 -32Z", "gold")
    d.shape(rect(-26, 15, 52, 10, 3), "wood", ink=3)
    d.shape("M0 -15L10 -3L0 9L-10 -3Z", "red", ink=2.5)


@motif("blue")
def robe(d, c):
    d.shape("M-14 -37H14L30 -28L43 6L27 13L20 -4L27 40H-27L-20 -4L-27 13L-43 6L-30 -28Z", c)
    d.rope("M-12 -35L0 -14L12 -35M0 -14V38", "#fffaf0", 3)
    d.shape(rect(-21, 2, 42, 9, 3), "gold", ink=3)


@motif("blue")
def trousers(d, c):
    d.shape("M-26 -30H26L35 34H9L0 -4L-9 34H-35Z", c)
    d.shape(rect(-29, -39, 58, 13, 4), "wood")
    d.shape(rect(-8, -41, 16, 17, 4), "gold", ink=2.5)
    for _ in d.both_sides():
        d.shape(rect(7, 29, 31, 11, 4), "cream", ink=3)


@motif("silver")
def greaves(d, c):
    for _ in d.both_sides():
        d.shape("M3 -24H27L28 22L40 30V40H6Z", c)
        d.shape("M16 -6L29 4L17 17L4 4Z", "gold", ink=2.5)
    d.shape("M-30 -39H30L34 -16L10 -20L0 -10L-10 -20L-34 -16Z", "red")


@motif("red")
def cloak(d, c):
    d.shape("M-18 -28H18Q30 0 42 32Q28 42 16 34Q0 44 -16 34Q-28 42 -42 32Q-30 0 -18 -28Z", c)
    d.flat("M-4 -18H4L15 33Q0 42 -15 33Z", INK, 0.45)
    d.shape("M-24 -38Q0 -28 24 -38L22 -20Q0 -10 -22 -20Z", "cream")
    d.shape(ellipse(0, -18, 8), "gold", ink=2.5)


@motif("ice")
def wings(d, c):
    for _ in d.both_sides():
        d.shape("M3 4Q10 -30 42 -38Q46 -18 36 -10Q42 0 30 8Q32 20 18 22Q14 32 3 24Z", c)
        d.line("M14 0L34 -10M13 12L28 8", width=2)
    d.shape("M0 0L10 14L0 30L-10 14Z", "gold", ink=3)


@motif("teal")
def totem(d, c):
    for _ in d.both_sides():
        d.shape("M16 -28L43 -34L36 -16L16 -6Z", "gold")
    d.shape(rect(-20, 2, 40, 39, 6), "wood")
    d.shape(rect(-22, -40, 44, 44, 10), c)
    for _ in d.both_sides():
        d.shape(ellipse(10, -23, 6), "cream", ink=2.5)
        d.line("M5 15H13")
    d.shape("M-7 -14H7L0 0Z", "orange", ink=2.5)
    d.shape(rect(-11, 24, 22, 9, 2), "cream", ink=2.5)


@motif("red")
def amulet(d, c):
    d.rope("M0 2C-44 -30 -20 -40 0 -40S44 -30 0 2", "#ffe889", 3)
    d.shape("M0 -12L26 14L0 43L-26 14Z", "gold")
    d.shape("M0 -1L15 14L0 31L-15 14Z", c, ink=2.5)
    d.shine("M0 3L-10 14H0Z", 0.7)


@motif("blue")
def shield(d, c):
    d.shape("M0 -41Q16 -30 35 -31C38 8 26 30 0 42C-26 30 -38 8 -35 -31Q-16 -30 0 -41Z", "gold")
    d.shape("M0 -31Q13 -23 27 -23C28 6 19 23 0 33C-19 23 -28 6 -27 -23Q-13 -23 0 -31Z", c, ink=2)
    d.shine(sparkle(0, 0, 18), 0.95)


@motif("wood")
def bow(d, c):
    with d.at(2, -2, 0.9, turn=-45):
        d.line("M-12 -48V48", "#fffaf0", 2.5)
        d.rope("M-14 -50C-4 -44 20 -34 20 0S-4 44 -14 50", palette(c)[0], 7)
        d.rope("M-34 0H36", "#fffaf0", 3)
        d.shape("M34 -9L52 0L34 9Z", "silver", ink=3)
        d.shape("M-46 -9H-34L-26 0L-34 9H-46L-40 0Z", "red", ink=3)


@motif("stone")
def hammer(d, c):
    with d.at(2, 0, turn=38):
        d.shape(rect(-5, -14, 10, 64, 5), "wood")
        d.shape(rect(-30, -42, 60, 34, 7), c)
        d.shine(rect(-25, -38, 50, 9, 4))
        d.shape(rect(-9, -45, 18, 40, 4), "gold")
        d.shape(ellipse(0, -25, 4.5), "blue", ink=2)


@motif("bronze")
def boots(d, c):
    for x, y in ((12, -6), (-12, 4)):
        with d.at(x, y):
            d.shape("M-20 -28H8V4Q30 8 30 28H-22Z", c)
            d.shine(ellipse(16, 15, 7, 3))
            d.shape(rect(-24, -36, 36, 14, 6), "cream")
            d.shape(rect(-24, 26, 56, 9, 4), "dark")


@motif("blue")
def ring(d, c):
    d.shape(ellipse(0, 13, 29) + ellipse(0, 13, 19), "gold")
    d.shape("M-12 -42H12L22 -28L0 -6L-22 -28Z", c)
    d.shine("M-10 -39H0L-6 -28H-18Z", 0.7)


@motif("cream")
def mask(d, c):
    for _ in d.both_sides():
        d.shape("M8 -26L33 -43L35 -6Z", c)
        d.flat("M19 -26L29 -33L30 -18Z", "red")
    d.shape("M0 -30C44 -30 46 16 14 32Q0 48 -14 32C-46 16 -44 -30 0 -30Z", c)
    for _ in d.both_sides():
        d.flat("M7 6Q14 -8 28 -7Q24 8 7 6Z", INK)
        d.line("M16 19L27 14", "#d42a48", 4)
    d.flat(sparkle(0, -14, 11), "red")
    d.flat(ellipse(0, 29, 5, 3.5), INK)
