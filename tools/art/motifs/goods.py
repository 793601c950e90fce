"""Money, props and materials."""

from art.motifs.registry import motif
from art.svg import INK, ellipse, palette, polar, polygon, rect, sparkle, star


@motif("gold")
def coin(d, c):
    d.shape(ellipse(0, 0, 38), c)
    d.line(ellipse(0, 0, 27), palette(c)[1], 4)
    d.shape(star(0, 1, 18, 9), "#fff8d0", ink=2, line=palette(c)[1])
    d.line("M-29 -14A32 32 0 0 1 -10 -31", "#ffffff", 4, 0.8)


@motif("gold")
def coins(d, c):
    for x, top in ((16, -26), (-16, -2)):
        for y in range(26, top, -11):
            d.shape(f"M{x - 24} {y}v8a24 9 0 0 0 48 0v-8Z", palette(c)[1], ink=3)
            d.shape(ellipse(x, y, 24, 9), c, ink=3)


@motif("blue")
def diamond(d, c):
    d.shape("M-22 -28H22L41 -7L0 38L-41 -7Z", c)
    d.shine("M-22 -26H0L-14 -7H-38Z", 0.6)
    d.shine("M-14 -7H14L0 34Z", 0.3)
    d.line("M-39 -7H39M-14 -7L0 35L14 -7L0 -27Z", "#ffffff", 2, 0.75)


@motif("blue")
def diamonds(d, c):
    for x, y, scale, turn in ((-20, -10, 0.6, -18), (21, -12, 0.58, 20), (0, 12, 0.8, 0)):
        with d.at(x, y, scale, turn):
            diamond(d, c)


@motif("purple")
def badge(d, c):
    for _ in d.both_sides():
        d.shape("M4 10L24 4L32 40L20 35L11 43Z", "red")
    d.shape(star(0, -8, 35, 29, 10), "gold")
    d.shape(ellipse(0, -8, 21), c, ink=2.5)
    d.shine(star(0, -7, 14, 7), 0.95)


@motif("red")
def potion(d, c):
    bottle = "M-10 -30V-14A28 28 0 1 0 10 -14V-30Z"
    d.flat(bottle, "ice")
    with d.inside(bottle):
        d.flat("M-32 4Q-16 -4 0 3T32 2V44H-32Z", c)
    d.line(bottle)
    d.shape(rect(-13, -42, 26, 14, 4), "wood")
    d.line("M-19 8A20 20 0 0 0 -10 29", "#ffffff", 4, 0.7)
    d.shine(ellipse(8, 18, 4) + ellipse(14, 10, 2), 0.6)


@motif("green")
def flask(d, c):
    bottle = "M-9 -34V-12L-31 28Q-35 39 -23 39H23Q35 39 31 28L9 -12V-34Z"
    d.flat(bottle, "ice")
    with d.inside(bottle):
        d.flat(rect(-36, 4, 72, 40), c)
    d.line(bottle)
    d.shape(rect(-15, -41, 30, 10, 5), "silver")
    d.shine(ellipse(-8, 24, 5) + ellipse(8, 15, 3), 0.6)


@motif("gold")
def bolt(d, c):
    d.shape("M12 -42L-27 7H-5L-13 42L28 -11H5Z", c)
    d.shine("M6 -27L-17 2H-6Z", 0.6)


@motif("orange")
def ticket(d, c):
    with d.at(turn=-18):
        d.shape("M-40 -23H40V-8A8 8 0 0 0 40 8V23H-40V8A8 8 0 0 0 -40 -8Z", c)
        d.line("M18 -17V-11M18 -3V3M18 11V17", "#ffffff", 3, 0.8)
        d.shape(star(-8, 1, 16, 8), "cream", ink=2.5)


@motif("wood")
def chest(d, c):
    d.shape(rect(-38, -4, 76, 40, 5), c)
    d.shape("M-38 0V-12Q-38 -33 -16 -33H16Q38 -33 38 -12V0Z", c)
    d.shine("M-14 -27H14V-20H-14Z", 0.35)
    for _ in d.both_sides():
        d.shape("M19 -33Q29 -31 29 -22V36H19Z", "gold", ink=2.5)
    d.shape(rect(-40, -4, 80, 8, 3), "gold", ink=2.5)
    d.shape(rect(-9, -9, 18, 23, 5), "gold", ink=2.5)
    d.line("M0 0V6", width=5)


@motif("wood")
def chest_open(d, c):
    d.shape("M-36 2L-40 -26Q-38 -40 -20 -40H20Q38 -40 40 -26L36 2Z", c)
    d.flat("M-29 0L-32 -24Q-30 -32 -20 -32H20Q30 -32 32 -24L29 0Z", INK, 0.6)
    d.glow(0, -6, 34, "#fff3a0", 0.9)
    d.shape(rect(-38, 2, 76, 36, 5), c)
    for _ in d.both_sides():
        d.shape(rect(19, 2, 10, 36), "gold", ink=2.5)
    d.shape(rect(-40, -1, 80, 8, 3), "gold", ink=2.5)
    d.shape(rect(-8, 0, 16, 18, 5), "gold", ink=2.5)


@motif("red")
def gift(d, c):
    for _ in d.both_sides():
        d.shape("M0 -20C10 -50 42 -36 22 -20Z", "gold")
    d.shape(rect(-31, -8, 62, 46, 5), c)
    d.shape(rect(-37, -21, 74, 18, 5), c)
    d.shape(rect(-7, -21, 14, 59), "gold", ink=3)


@motif("purple")
def egg(d, c):
    shell = "M0 -41C20 -41 32 -8 32 10C32 30 18 40 0 40C-18 40 -32 30 -32 10C-32 -8 -20 -41 0 -41Z"
    d.flat(shell, "cream")
    with d.inside(shell):
        d.flat("M-36 0L-18 12L0 -2L18 12L36 0V16L18 28L0 14L-18 28L-36 16Z" + ellipse(10, -19, 6), c)
    d.line(shell)
    d.shine(ellipse(-12, -20, 4, 8), 0.9)


@motif("stone")
def stone(d, c):
    d.shape("M-14 -34L20 -30L38 -2L26 30L-12 36L-38 12L-32 -16Z", c)
    d.shine("M-13 -31L18 -27L8 -6L-29 -13Z", 0.45)
    d.flat("M8 -6L35 -2L24 28L-10 33L2 14Z", INK, 0.18)


@motif("blue")
def glyph_stone(d, c):
    stone(d, c)
    d.line("M0 -17L13 0L0 17L-13 0ZM0 -4V4", "#ffffff", 4.5)


@motif("purple")
def crystal(d, c):
    for x, y, scale, turn in ((-20, 12, 0.62, -30), (21, 13, 0.58, 32), (0, 0, 1, 0)):
        with d.at(x, y, scale, turn):
            d.shape("M0 -42L17 -22L13 30L0 39L-13 30L-17 -22Z", c, ink=3.5 / scale)
            d.shine("M0 -38L-14 -21L-11 28L-3 33V-18Z", 0.45)


@motif("teal")
def shard(d, c):
    d.shape("M14 -42L30 -6L4 18L-10 41L-29 6L-16 -16Z", c)
    d.shine("M12 -35L0 -2L-25 5L-14 -14Z", 0.5)
    d.line("M0 -2L27 -6M0 -2L-9 36", "#ffffff", 2, 0.6)


@motif("green")
def gem(d, c):
    d.shape(polygon(polar(0, 0, 39, angle + 22.5) for angle in range(0, 360, 45)), c)
    d.shine(polygon(polar(0, 0, 22, angle + 22.5) for angle in range(0, 360, 45)), 0.35)
    for angle in range(0, 360, 45):
        d.line(polygon(polar(0, 0, radius, angle + 22.5) for radius in (22, 36)), "#ffffff", 2, 0.6)
    d.shine(sparkle(-12, -13, 12), 1)


@motif("purple")
def orb(d, c):
    d.shape("M-18 20H18L27 40H-27Z", "gold")
    d.shape(ellipse(0, -8, 33), c)
    d.shine(ellipse(-12, -21, 10, 8), 0.7)
    d.shine(sparkle(10, 0, 12), 0.8)


@motif("silver")
def ingot(d, c):
    d.shape("M-26 -8L8 -26L32 -18L42 8L-8 32L-42 18Z", c)
    d.shine("M-24 -8L8 -23L29 -17L-6 1Z", 0.6)
    d.line("M-26 -8L-6 2L32 -18M-6 2L-8 32", width=2.5)


@motif("blue")
def dust(d, c):
    d.shape("M-40 28Q-22 20 -12 -4Q0 -24 12 -4Q22 20 40 28Q0 46 -40 28Z", c)
    for x, y, radius in ((-24, -20, 11), (22, -28, 13), (2, 14, 9)):
        d.shine(sparkle(x, y, radius), 0.95)


@motif("red")
def scroll(d, c):
    d.shape(rect(-27, -30, 54, 60), "cream")
    for y in (-40, 26):
        d.shape(rect(-35, y, 70, 14, 7), c)
    d.line("M-15 -12H15M-15 0H15M-15 12H4", "#9a7442", 4)


@motif("blue")
def book(d, c):
    d.shape(rect(-30, -30, 62, 70, 8), "cream")
    d.shape(rect(-32, -40, 64, 68, 8), c)
    d.line("M-19 -39V27", width=2.5)
    d.shape(sparkle(6, -6, 19), "gold", ink=2.5)
    d.shape("M10 28H22V44L16 39L10 44Z", "red", ink=2.5)


@motif("gold")
def horn(d, c):
    with d.at(turn=-14):
        d.shape(rect(-22, 8, 14, 28, 5), "wood")
        d.shape("M-30 -11Q2 -12 26 -33V33Q2 12 -30 11Z", c)
        d.shape(ellipse(27, 0, 11, 33), "red")
        d.shape(rect(-41, -14, 14, 28, 6), "red")


@motif("red")
def red_packet(d, c):
    with d.at(turn=8):
        d.shape(rect(-29, -39, 58, 78, 8), c)
        d.line("M-28 -20Q0 4 28 -20", "#ffe889", 3)
        d.shape(ellipse(0, -6, 13) + rect(-4, -10, 8, 8), "gold", ink=2.5)


@motif("indigo")
def card(d, c):
    with d.at(turn=-10):
        d.shape(rect(-29, -39, 58, 78, 8), "gold")
        d.shape(rect(-23, -33, 46, 66, 4), c, ink=2)
        d.line("M0 -21L14 0L0 21L-14 0Z", "#ffe889", 3.5)
        d.shine(sparkle(0, 0, 9), 1)


@motif("gold")
def key(d, c):
    with d.at(turn=42):
        d.shape("M-6 -8H6V18H20V27H6V33H17V43H-6Z", c)
        d.shape(ellipse(0, -24, 21) + ellipse(0, -26, 8), c)


@motif("red")
def fruit(d, c):
    d.rope("M0 -18Q0 -32 -7 -38", "#8a5426", 4)
    d.shape("M0 -18C30 -36 48 0 30 26C20 42 8 38 0 35C-8 38 -20 42 -30 26C-48 0 -30 -36 0 -18Z", c)
    d.shape("M2 -26Q10 -46 32 -38Q24 -20 2 -26Z", "green", ink=3)
    d.shine(ellipse(-19, -4, 6, 10), 0.6)


@motif("purple")
def berries(d, c):
    d.shape("M0 -20Q-12 -46 -34 -34Q-24 -14 0 -20Q16 -44 34 -30Q20 -14 0 -20Z", "green")
    for x, y in ((0, 25), (-18, 2), (18, 2)):
        d.shape(ellipse(x, y, 18), c)
        d.shine(ellipse(x - 6, y - 7, 5, 4), 0.7)


@motif("green")
def leaf(d, c):
    d.shape("M-30 30C-44 -14 -6 -38 37 -37C40 8 14 42 -30 30Z", c)
    d.line("M-38 39L20 -20M-12 12V-10M-2 2H18", width=3)


@motif("pink")
def flower(d, c):
    for angle in range(0, 360, 72):
        with d.at(turn=angle):
            d.shape("M0 0C-30 -20 -14 -44 0 -39C14 -44 30 -20 0 0Z", c)
    d.shape(ellipse(0, 0, 12), "gold")


@motif("ice")
def feather(d, c):
    d.shape("M-24 26C-36 -10 0 -38 36 -40C36 -26 33 -16 28 -8L16 -8L23 2C12 20 -4 30 -24 26Z", c)
    d.line("M-36 40Q-8 -4 18 -22", width=3)


@motif("cream")
def fang(d, c):
    d.shape("M-6 -30L28 -18C28 14 4 36 -32 40C-12 18 -6 -2 -6 -30Z", c)
    d.shape("M-8 -41L35 -26L30 -12L-12 -27Z", "gold")


@motif("orange")
def meat(d, c):
    d.rope("M6 8L28 30", "#fffaf0", 9)
    d.shape(ellipse(35, 27, 7), "cream", ink=3)
    d.shape(ellipse(26, 36, 7), "cream", ink=3)
    d.shape("M18 4C16 -44 -26 -48 -37 -24C-48 0 -20 22 4 19Z", c)
    d.line("M-28 -16Q-24 -28 -12 -28", "#ffffff", 4, 0.6)


@motif("stone")
def rune(d, c):
    d.shape(polygon(polar(0, 0, 42, angle) for angle in range(0, 360, 60)), "dark")
    d.shape(polygon(polar(0, 0, 33, angle) for angle in range(0, 360, 60)), c, ink=2)
    d.line("M-7 21V-21L12 -9L-7 2L13 20", "#ffffff", 5)


@motif("teal")
def gene(d, c):
    with d.at(turn=30):
        for y, half in ((-32, 13), (-8, 12), (8, 12), (32, 13)):
            d.rope(f"M{-half} {y}H{half}", "#fffaf0", 3)
        d.rope("M16 -40C16 -18 -17 -22 -17 0S16 18 16 40", "#ff8fc8", 6)
        d.rope("M-16 -40C-16 -18 17 -22 17 0S-16 18 -16 40", palette(c)[0], 6)


@motif("blue")
def core(d, c):
    d.shape(ellipse(0, 0, 22), c)
    for turn in (35, -35):
        with d.at(turn=turn):
            d.rope(ellipse(0, 0, 41, 15), "#ffe889", 2.5)
    d.shape(ellipse(0, 0, 13), "ice", ink=2.5)


@motif("teal")
def chip(d, c):
    for turn in (0, 90):
        with d.at(turn=turn):
            d.rope("M-15 -38V38M0 -38V38M15 -38V38", "#ffe889", 4)
    d.shape(rect(-29, -29, 58, 58, 9), "dark")
    d.shape(rect(-17, -17, 34, 34, 5), c, ink=2)
    d.shine(sparkle(0, 0, 12), 1)


@motif("wood")
def bag(d, c):
    d.shape("M-11 -18L-22 -38Q0 -30 22 -38L11 -18Z", c)
    d.shape("M-12 -18C-48 2 -44 40 0 40C44 40 48 2 12 -18Z", c)
    d.shape(rect(-17, -23, 34, 9, 4), "red", ink=3)
    d.shape(ellipse(0, 13, 13), "gold", ink=3)
    d.line("M-26 12Q-24 0 -15 -6", "#ffffff", 4, 0.4)


@motif("gold")
def hourglass(d, c):
    d.shape("M-22 -32C-22 -8 -5 -8 -5 0S-22 8 -22 32H22C22 8 5 8 5 0S22 -8 22 -32Z", "ice")
    d.flat("M-14 -17H14L1 -3V16L17 30H-17L-1 16V-3Z", c)
    for y in (-41, 30):
        d.shape(rect(-30, y, 60, 11, 5), "wood")


@motif("wood")
def pickaxe(d, c):
    with d.at(turn=35):
        d.shape(rect(-5, -36, 10, 80, 5), c)
        d.shape("M-42 -12Q0 -62 42 -12Q0 -34 -42 -12Z", "silver")
