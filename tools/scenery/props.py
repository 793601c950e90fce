"""Things that stand in a scene. Each stands on the origin, about 100 tall, and takes a palette."""

from art.svg import INK, blob, darker, ellipse, lighter, palette, polar, polygon, rect, sparkle, star
from creatures.paths import fluff, tube

PROPS = {}
BOOK_COLORS = ("red", "blue", "gold", "green", "purple", "cream", "teal")


def prop(colors, shadow=34):
    """Registers a prop with its usual palette and the radius of its shadow."""

    def register(draw):
        PROPS[draw.__name__] = draw, colors, shadow
        return draw

    return register


def place(d, name, x, y, scale=1, flip=False):
    """`name` may end in a palette: "tree:pink"."""
    name, _, colors = name.partition(":")
    draw, usual, shadow = PROPS[name]
    outer_ink, d.ink = d.ink, 2.6 / scale**0.6
    with d.at(x, y, scale, flip=flip):
        if shadow:
            d.flat(ellipse(0, 0, shadow, shadow / 4), INK, 0.22)
        draw(d, palette(colors or usual))
    d.ink = outer_ink


def arch(x, y, width, height):
    """Stands on (x, y)."""
    radius = width / 2
    return f"M{x - radius:g} {y:g}V{y - height + radius:g}a{radius:g} {radius:g} 0 0 1 {width:g} 0V{y:g}Z"


def flame(d, x, y, scale, colors):
    tongue = (
        "M0 2C-26 0 -28 -26 -17 -42L-11 -31C-12 -46 -2 -52 -2 -66"
        "C12 -56 14 -44 13 -36L20 -44C30 -22 24 0 0 2Z"
    )
    with d.at(x, y, scale):
        d.glow(0, -24, 90, colors[1], 0.6)
        d.flat(tongue, colors)
        with d.at(0, -2, 0.55):
            d.flat(tongue, "#fffbe0")


@prop("green")
def tree(d, colors):
    d.shape("M-13 0Q-5 -16 -7 -52H7Q5 -16 13 0Q0 4 -13 0Z", "wood")
    crown = fluff(0, -76, 42, 33, 9)
    d.flat(crown, darker(colors[1], 0.12))
    with d.inside(crown):
        d.flat(fluff(-6, -88, 40, 28, 9), colors)
        d.flat(fluff(-14, -98, 16, 8, 6), lighter(colors[0]), 0.7)
    d.line(crown)


def fir(d, colors, snow):
    d.shape(rect(-6, -18, 12, 18, 2), "wood")
    for tier in range(3):
        half, base = 38 - 9 * tier, -14 - 26 * tier
        bough = (
            f"M{-half} {base}Q-12 {base - 22} 0 {base - 50}"
            f"Q12 {base - 22} {half} {base}Q0 {base + 12} {-half} {base}Z"
        )
        d.flat(bough, colors)
        with d.inside(bough):
            if snow:
                d.flat(fluff(0, base - 36, 34, 22, 11), "#ffffff")
            d.flat(rect(6, base - 50, 40, 70), INK, 0.14)
        d.line(bough)


@prop(("#6fd08a", "#1f7a58"))
def pine(d, colors):
    fir(d, colors, snow=False)


@prop(("#6cc4c0", "#2a7a92"))
def snow_pine(d, colors):
    fir(d, colors, snow=True)


@prop("green", 22)
def palm(d, colors):
    d.shape(tube((0, -6, 8), (4, -50, 6), (18, -98, 5)), "bronze")
    d.line("M-6 -24h13M-2 -46h12M4 -68h11", "#7d4620", 2)
    for turn, flip in ((40, False), (40, True), (-28, False), (-28, True), (6, False), (6, True)):
        with d.at(18, -100, 1, -turn if flip else turn, flip):
            d.shape("M0 0Q30 -30 60 6L46 0L42 6L32 -2L26 4Q14 -2 0 0Z", colors)
    d.shape(ellipse(17, -95, 6), "wood")


@prop("green", 24)
def cactus(d, colors):
    for side, y in ((-1, -34), (1, -46)):
        d.shape(tube((0, y, 8), (side * 22, y - 4, 8), (side * 26, y - 28, 8)), colors)
    d.shape(arch(0, 0, 26, 92), colors)
    d.line("M-5 -8V-76M5 -8V-76", darker(colors[1]), 1.5, 0.5)
    d.shape(star(4, -92, 9, 5, 6), "pink", ink=1.5)


@prop("dark", 24)
def dead_tree(d, colors):
    d.shape(tube((0, -40, 6), (-22, -56, 4), (-26, -80, 3), (-40, -90, 1)), colors)
    d.shape(tube((4, -54, 5), (26, -64, 4), (38, -86, 1)), colors)
    d.shape(tube((0, -8, 12), (-3, -36, 8), (6, -68, 6), (2, -108, 1)), colors)


@prop("green")
def bush(d, colors):
    d.shape(fluff(0, -17, 30, 16, 9, 1.35), colors)
    d.flat(ellipse(-14, -22, 3) + ellipse(6, -28, 3) + ellipse(16, -14, 3), "#fff3c4")


@prop("red", 20)
def mushroom(d, colors):
    for x, scale in ((-4, 1), (22, 0.55)):
        with d.at(x, 0, scale):
            d.shape("M-9 0L-6 -28H6L9 0Q0 4 -9 0Z", "cream")
            d.shape("M-27 -26C-26 -60 26 -60 27 -26Q0 -16 -27 -26Z", colors)
            d.shine(ellipse(-11, -37, 5, 4) + ellipse(6, -43, 4, 3) + ellipse(15, -31, 4, 3), 0.85)


@prop("green", 18)
def reeds(d, colors):
    for lean, height in ((-18, 52), (16, 62), (-2, 76)):
        d.rope(f"M{lean / 4} 0Q{lean / 4} -30 {lean} {-height}", colors[1], 2)
        d.shape(ellipse(lean, -height, 4.5, 11), "wood")
    d.shape("M0 2Q-24 -6 -30 -30Q-10 -22 0 -6Q10 -26 30 -32Q24 -6 0 2Z", colors)


@prop("stone", 40)
def rock(d, colors):
    d.shape("M-34 0L-30 -26L-10 -46L16 -42L30 -20L32 0Q0 6 -34 0Z", colors)
    d.shine("M-28 -25L-9 -43L14 -40L-2 -24Z", 0.3)
    d.flat("M-2 -24L16 -42L30 -20L32 0L6 3Z", INK, 0.15)
    d.shape("M22 4L26 -10L40 -14L48 2Q36 7 22 4Z", colors)


@prop("purple", 30)
def crystal(d, colors):
    d.glow(0, -36, 74, colors[0], 0.55)
    for x, turn, scale in ((-10, -32, 0.6), (10, 30, 0.7), (0, -3, 1), (16, 62, 0.36)):
        with d.at(x, 0, scale, turn):
            d.shape("M-9 2L-16 -68L0 -92L16 -68L9 2Z", colors, ink=d.ink / scale)
            d.shine("M0 0V-88L-14 -67L-7 0Z", 0.4)


@prop("dark", 28)
def spire(d, colors):
    d.shape("M8 2L20 -52Q23 -56 25 -50L36 0Z", colors)
    d.shape("M-26 0Q-12 -40 -6 -100Q-2 -108 2 -100Q8 -40 22 2Q0 6 -26 0Z", colors)
    d.shine("M-20 -2Q-9 -40 -4 -96L-6 0Z", 0.16)


@prop("cream", 28)
def column(d, colors):
    d.shape("M-16 -10V-92L-6 -84L4 -100L16 -80V-10Z", d.gradient(colors, across=True))
    d.line("M-7 -14V-76M5 -14V-80", darker(colors[1]), 1.6, 0.5)
    d.shape(rect(-23, -13, 46, 14, 3), colors)
    d.shape(fluff(-13, -12, 12, 8, 6), "green")


@prop("cream", 60)
def gateway(d, colors):
    d.shape("M-54 0V-66A54 54 0 0 1 24 -114L20 -102L30 -98L16 -94A32 32 0 0 0 -32 -66V0Z"
            "M32 0V-58L42 -66L54 -54V0Z", colors)
    d.line("M-54 -24h22M-54 -48h22M-53 -74l21 4M-38 -104l15 15M-6 -119l2 21M32 -26h22", darker(colors[1]),
           1.6)
    d.shape(fluff(-40, -100, 13, 8, 6), "green")


@prop("teal", 26)
def obelisk(d, colors):
    d.shape("M-20 0L-15 -78L2 -94L16 -76L21 0Q0 5 -20 0Z", "stone")
    d.glow(0, -48, 34, colors[0])
    d.line("M0 -68L8 -56L0 -44L-8 -56ZM0 -44V-22M-7 -32H7", lighter(colors[0]), 3)


@prop(("#fff07a", "#ff6a24"), 24)
def brazier(d, colors):
    d.shape("M-18 0Q-5 -8 -6 -48H6Q5 -8 18 0Z", "bronze")
    flame(d, 0, -62, 0.7, colors)
    d.shape("M-27 -64H27Q24 -42 0 -42Q-24 -42 -27 -64Z", "gold")


@prop("red", 0)
def banner(d, colors):
    d.shape("M-22 -100H22V-16L0 0L-22 -16Z", colors)
    d.line("M-16 -96V-19L0 -7L16 -19V-96", "#ffe889", 1.6)
    d.flat(sparkle(0, -58, 15), "gold")
    d.shape(rect(-28, -104, 56, 6, 3), "gold")


@prop("red", 0)
def lantern(d, colors):
    d.glow(0, -24, 60, "#ffd27a", 0.6)
    d.line("M0 -100V-44M0 -4V10", "#ffd95e", 2)
    d.shape(rect(-9, -47, 18, 46, 3), "gold")
    d.shape(ellipse(0, -24, 23, 19), colors)
    d.line(ellipse(0, -24, 10, 19), "#ffe889", 1.5, 0.7)


@prop("wood", 0)
def bookcase(d, colors):
    d.shape(rect(-36, -124, 72, 124, 3), colors)
    for shelf in range(4):
        floor = -8 - 28 * shelf
        d.flat(rect(-31, floor - 24, 62, 24), "#2c1a30")
        for slot in range(7):
            tall = 15 + (slot * 5 + shelf * 3) % 8
            if (slot + shelf * 2) % 9 != 5:
                d.shape(rect(-30 + slot * 8.6, floor - tall, 8, tall, 1),
                        BOOK_COLORS[(slot * 3 + shelf * 2) % 7], ink=0.8)
    d.shape(rect(-40, -129, 80, 8, 2), colors)


@prop("blue", 30)
def books(d, colors):
    for level, (x, cover) in enumerate(((0, colors), (4, "red"), (-3, "green"))):
        d.shape(rect(x - 26, -13 - 13 * level, 52, 13, 3), cover)
        d.flat(rect(x - 16, -9.5 - 13 * level, 40, 6), "#fff6e0")
    d.shape(rect(-5, -60, 10, 21, 2), "cream")
    flame(d, 0, -61, 0.25, palette("gold"))


@prop("stone", 40)
def anvil(d, colors):
    d.shape(rect(-25, -24, 50, 25, 5), "wood")
    d.shape("M-22 -24Q-8 -34 -14 -44Q-40 -46 -50 -62H36V-50Q8 -44 22 -24Z", colors)
    d.shine(rect(-34, -59, 64, 4, 2))


@prop(("#fff07a", "#ff6a24"), 0)
def furnace(d, colors):
    d.shape("M-58 0V-62L-26 -100V-170H26V-100L58 -62V0Z", ("#8a7590", "#4a3a58"))
    d.line("M-26 -146h52M-26 -122h52M0 -146v24M-26 -100h52M-58 -24h20M38 -24h20M-58 -46h22M36 -46h22",
           "#352846", 1.5)
    d.shape(arch(0, 0, 80, 78), "bronze")
    d.shape(arch(0, 0, 62, 68), ("#3a1428", "#c8401e"))
    for x, scale in ((-15, 0.5), (15, 0.55), (0, 0.8)):
        flame(d, x, -3, scale, colors)


@prop("wood", 26)
def barrel(d, colors):
    d.shape("M-19 -50Q-29 -24 -19 0Q0 6 19 0Q29 -24 19 -50Z", colors)
    d.line("M-23 -37Q0 -30 23 -37M-23 -13Q0 -6 23 -13", "#4a4468", 4)
    d.shape(ellipse(0, -50, 19, 6), colors[0])


@prop("wood", 32)
def crate(d, colors):
    for x, fruit in ((-15, "red"), (15, "green"), (0, "gold")):
        d.shape(ellipse(x, -40, 10), fruit)
    d.shape(rect(-28, -38, 56, 39, 3), colors)
    d.line("M-28 -25h56M-28 -12h56M-20 -38V0M20 -38V0", darker(colors[1]), 1.5)


@prop("red", 60)
def stall(d, colors):
    d.shape(rect(-48, -90, 96, 90), "#3a2448")
    for x, goods in ((-30, "blue"), (-10, "pink"), (10, "green"), (30, "gold")):
        d.shape(rect(x - 2.5, -54, 5, 10), "ice", ink=1)
        d.shape(ellipse(x, -40, 8), goods, ink=1.5)
    d.shape(rect(-54, -33, 108, 33, 3), "wood")
    d.line("M-54 -22h108M-54 -11h108", "#7d4620", 1.2)
    for stripe in range(6):
        d.shape(f"M{-48 + 16 * stripe} -110h16L{-42 + 21 * stripe} -80a10.5 9 0 0 1 -21 0Z",
                "cream" if stripe % 2 else colors)


@prop("red", 38)
def chest(d, colors):
    d.shape("M-33 0V-34Q-33 -54 -16 -54H16Q33 -54 33 -34V0Z", colors)
    for x in (-25, 17):
        d.shape(rect(x, -53, 8, 53), "gold", ink=1.5)
    d.line("M-33 -29H33")
    d.shape(rect(-7, -36, 14, 17, 4), "gold")


@prop("gold", 0)
def hoard(d, colors):
    d.glow(0, -20, 70, colors[0], 0.45)
    d.shape(blob([(-66, 6), (-34, -22), (-4, -62), (30, -26), (68, 6), (0, 8)]), colors)
    for x, y in ((-28, -8), (-10, -28), (6, -38), (16, -16), (34, -6), (-6, -6)):
        d.shape(ellipse(x, y, 7, 4), colors[0], ink=1.2, line="#b06a12")
    d.shape(polygon([(-26, -26), (-18, -18), (-26, -8), (-34, -18)]), "red", ink=1.5)
    d.shine(sparkle(14, -46, 10), 1)


@prop("gold", 0)
def strong_door(d, colors):
    d.shape(ellipse(0, -72, 72), "stone")
    d.shape(ellipse(0, -72, 58), colors)
    for angle in range(0, 360, 30):
        d.shape(ellipse(*polar(0, -72, 65, angle), 3), colors, ink=1)
    d.shape(star(0, -72, 44, 14, 8), "bronze")
    d.shape(ellipse(0, -72, 13), "blue")


@prop("teal", 34)
def tank(d, colors):
    d.glow(0, -60, 76, colors[0], 0.5)
    d.shape(rect(-24, -104, 48, 92, 6), colors)
    d.flat("M0 -82C12 -82 16 -62 16 -54C16 -34 -16 -34 -16 -54C-16 -62 -12 -82 0 -82Z", darker(colors[1]),
           0.55)
    d.shine(rect(-19, -98, 6, 76, 3) + ellipse(13, -88, 3) + ellipse(8, -28, 2.5) + ellipse(16, -36, 2), 0.6)
    d.shape(rect(-30, -18, 60, 19, 4), "silver")
    d.shape("M-29 -100Q-26 -122 0 -122Q26 -122 29 -100Z", "silver")


@prop("pink", 26)
def flask(d, colors):
    glass = "M-7 -58V-40L-24 -8Q-26 1 -16 1H16Q26 1 24 -8L7 -40V-58Z"
    d.flat(glass, "#e8f8ff", 0.8)
    with d.inside(glass):
        d.flat(rect(-30, -27, 60, 30), colors)
    d.line(glass)
    d.shape(rect(-10, -64, 20, 8, 3), "wood")


@prop("pink", 22)
def flowerpot(d, colors):
    for turn in (-58, 58, -24, 24):
        with d.at(0, -28, turn=turn):
            d.shape("M0 0C-14 -16 -10 -36 0 -50C10 -36 14 -16 0 0Z", "green")
    d.shape(fluff(0, -68, 10, 10, 5, 1.8), colors)
    d.flat(ellipse(0, -68, 5), "#ffe889")
    d.shape("M-18 -26H18L13 0H-13Z", "bronze")
    d.shape(rect(-22, -33, 44, 10, 3), "bronze")


@prop("blue", 24)
def orb(d, colors):
    d.glow(0, -78, 60, colors[0], 0.7)
    d.shape("M-20 0L-9 -12V-44L-18 -56H18L9 -44V-12L20 0Z", "silver")
    d.shape(ellipse(0, -78, 18), colors)
    d.shine(ellipse(-6, -85, 6, 4), 0.7)
    with d.at(0, -78, turn=-18):
        d.line("M-16 -6C-44 2 -10 10 16 5C34 1 30 -6 17 -7", "#ffe889", 2.5)


@prop("ice", 0)
def window(d, colors):
    d.glow(0, -60, 80, colors[0], 0.3)
    d.shape(arch(0, 0, 62, 124), "stone")
    d.shape(arch(0, -5, 50, 113), colors[::-1])
    d.shine("M-24 -40L24 -84V-66L-24 -22Z", 0.3)
    d.line("M0 -5V-118M-25 -44H25M-25 -86H25", INK, 1.6, 0.7)
    d.shape(rect(-36, -4, 72, 8, 2), "stone")


@prop("teal", 0)
def portal(d, colors):
    d.glow(0, -74, 120, colors[1], 0.8)
    d.shape(ellipse(0, -74, 70) + ellipse(0, -74, 54), "stone")
    d.glow(0, -74, 62, colors[0], 1)
    d.line(star(0, -74, 50, 24, 8) + ellipse(0, -74, 16), lighter(colors[0]), 1.6)
    for angle in range(0, 360, 30):
        d.flat(sparkle(*polar(0, -74, 62, angle), 6), colors[0])


@prop("teal", 112)
def pedestal(d, colors):
    """Its top is 20 above the origin."""
    d.shape("M-104 -20V-6A104 27 0 0 0 104 -6V-20Z", "stone")
    d.line("M-102 -9A103 27 0 0 0 102 -9", "#ffd95e", 2.5)
    d.shape(ellipse(0, -20, 104, 27), ("#f3eeff", "#a99edc"))
    d.glow(0, -20, 92, colors[0], 0.8, ry=24)
    d.line(ellipse(0, -20, 84, 20), lighter(colors[1], 0.3), 2.2)
    d.line(ellipse(0, -20, 64, 14), "#ffffff", 1.2, 0.8)
