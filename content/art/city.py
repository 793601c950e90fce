"""The city: its land and its six buildings. MainView.xml places the buildings on the land."""

import random

from art.svg import INK, Drawing, blob, ellipse, polar, polygon, rect, sparkle, star
from baker import picture

WIDTH, HEIGHT = 640, 1422
PLAZA = (320, 872)
WALL = ("#fff8ea", "#c9b7d9")
GLASS = "#ffd95e"


def cloud(d, x, y, scale):
    with d.at(x, y, scale, opacity=0.92):
        d.flat(rect(-78, -14, 156, 30, 15), "#ffffff")
        for cx, cy, radius in ((-36, -16, 25), (4, -28, 35), (42, -12, 23)):
            d.flat(ellipse(cx, cy, radius), "#ffffff")
        d.flat(rect(-70, 7, 140, 9, 4), "#cfe6ff")


def tree(d, x, y, scale, leaves="green"):
    with d.at(x, y, scale):
        d.flat(ellipse(0, 0, 32, 9), INK, 0.18)
        d.shape("M-7 0L-5 -36H5L7 0Z", "wood")
        d.shape("M-28 -28C-54 -32 -50 -68 -28 -68C-28 -104 28 -104 28 -68C50 -68 54 -32 28 -28Q0 -18 -28 -28Z", leaves)
        d.shine(ellipse(-8, -78, 13, 7), 0.35)


def pine(d, x, y, scale):
    with d.at(x, y, scale):
        for tier in range(3):
            half, base = 28 - 6 * tier, -20 * tier
            d.shape(f"M{-half} {base}L0 {base - 38}L{half} {base}Q0 {base + 8} {-half} {base}Z", ("#6fd08a", "#25805a"))


def window(d, x, y, width=14, height=24):
    d.shape(arch(x, y, width, height), GLASS, ink=2.5)


def arch(x, y, width, height):
    """Stands on (x, y)."""
    r = width / 2
    return f"M{x - r} {y}V{y - height + r}a{r} {r} 0 0 1 {width} 0V{y}Z"


def flag(d, x, y, colors):
    d.line(f"M{x} {y}v-26", width=2.5)
    d.shape(f"M{x} {y - 26}q12 -3 24 6q-12 2 -24 8Z", colors, ink=2)


def tower(d, x, base, width, height, roof):
    top, half = base - height, width / 2
    d.shape(rect(x - half, top, width, height), d.gradient(WALL, across=True))
    flag(d, x, top - width * 1.15, "gold")
    tip = f"{x} {top - width * 1.25}"
    d.shape(f"M{x - half - 9} {top}Q{x - 8} {top - half} {tip}Q{x + 8} {top - half} {x + half + 9} {top}"
            f"Q{x} {top + 10} {x - half - 9} {top}Z", roof)
    d.shine(f"M{x - half + 2} {top - 3}Q{x - 8} {top - half} {x - 1} {top - width}L{x - 7} {top - 1}Z", 0.3)
    window(d, x, top + 42)


def building(name, width, height):
    """Yields a drawing whose origin is the middle of the building's foot."""
    d = Drawing(width, height, origin=(width / 2, height - 18))
    d.flat(ellipse(0, 0, width / 2 - 2, 17), INK, 0.2)
    yield d
    picture(f"scene.city.{name}", d)


def guild_hall():
    for d in building("guild", 270, 310):
        tower(d, 0, -60, 58, 130, "blue")
        for side in (-1, 1):
            tower(d, side * 54, -50, 44, 96, "red")
        for x in range(-78, 72, 24):
            d.shape(rect(x, -88, 14, 16, 2), "cream")
        d.shape(rect(-88, -76, 176, 76), ("#f8ecd8", "#bfa9cc"))
        d.line("M-70 -52h16M-62 -38h18M48 -56h18M54 -24h16M-72 -18h14", "#a893bd", 2.5)
        for side in (-1, 1):
            tower(d, side * 102, 4, 42, 104, "red")
        d.shape(arch(0, 0, 62, 60), "stone")
        d.shape(arch(0, 0, 46, 51), "wood")
        d.line("M0 0V-50M-23 -18H23", width=2)
        d.shape("M-17 -132H17V-104L0 -92L-17 -104Z", "indigo", ink=2.5)
        d.flat(star(0, -114, 11, 5), "gold")


def arena():
    for d in building("contest", 200, 170):
        for x, colors in ((-70, "red"), (70, "blue")):
            flag(d, x, -98, colors)
        d.shape(ellipse(0, -88, 86, 24), "cream")
        d.shape(ellipse(0, -86, 70, 15), ("#8a5a3c", "#e9b872"), ink=2)
        d.shape("M-86 -88Q-70 -62 0 -62T86 -88L90 -16Q70 8 0 8T-90 -16Z", d.gradient(("#ffe9bf", "#d29a68"), across=True))
        d.line("M-88 -52Q-70 -28 0 -28T88 -52", "#b0764a", 4)
        for x in (-70, -44, -15, 15, 44, 70):
            d.shape(arch(x, -35 - x * x / 420, 14, 21), "#4a2f5e", ink=2)
        for x in (-66, -38, 38, 66):
            d.shape(arch(x, 2 - x * x / 460, 16, 24), "#4a2f5e", ink=2)
        d.shape(arch(0, 8, 34, 36), "red")
        for _ in d.both_sides():
            d.rope("M16 -136h10q2 16 -14 20", "#ffd95e", 3)
        d.shape("M-19 -143H19Q19 -110 4 -106V-98H13V-90H-13V-98H-4V-106Q-19 -110 -19 -143Z", "gold")
        d.shine(rect(-12, -138, 5, 18, 2), 0.6)


def altar():
    for d in building("draw", 190, 200):
        d.shape("M-84 -20V-8A84 22 0 0 0 84 -8V-20Z", "stone")
        d.shape(ellipse(0, -20, 84, 22), ("#ece6ff", "#a397d8"))
        d.line(ellipse(0, -20, 60, 13), "#5ff0ff", 3)
        d.glow(0, -92, 84, "#e79bff", 0.95)
        d.shape("M-72 -26V-100A72 72 0 0 1 72 -100V-26H52V-100A52 52 0 0 0 -52 -100V-26Z", ("#b9a8ff", "#5443b4"))
        for angle in (-105, -70, -35, 35, 70, 105):
            d.flat(sparkle(*polar(0, -100, 62, angle), 7), "#aefcff")
        d.shape("M0 -179L13 -162L0 -145L-13 -162Z", "gold")
        egg = "M0 -128C22 -128 32 -92 32 -76C32 -38 -32 -38 -32 -76C-32 -92 -22 -128 0 -128Z"
        d.flat(egg, "cream")
        with d.inside(egg):
            d.line("M-36 -74l14 -12l14 14l16 -14l14 14l14 -12", "#c356ff", 8)
        d.line(egg)
        d.shine(ellipse(-11, -106, 5, 10), 0.9)


def shop():
    for d in building("shop", 190, 170):
        d.shape(rect(-68, -84, 136, 84), "cream")
        d.shape(rect(38, -142, 18, 36, 2), "stone")
        d.shape("M-82 -82L-54 -128H54L82 -82Z", "teal")
        d.line("M-66 -106H66M-30 -106v-20M30 -106v-20M-48 -84v-22M48 -84v-22", "#14857f", 2)
        d.shape(rect(-56, -58, 72, 40, 3), "#4a2f5e")
        for x, colors in ((-42, "red"), (-20, "blue"), (2, "green")):
            d.shape(rect(x - 3, -43, 6, 10), "ice", ink=1.5)
            d.shape(ellipse(x, -29, 8), colors, ink=2)
        d.shape(rect(-62, -21, 84, 21, 3), "wood")
        d.shape(arch(44, 0, 30, 50), "wood")
        for stripe in range(7):
            top, low = -70 + 20 * stripe, -84 + 24 * stripe
            d.shape(f"M{top} -84h20L{low + 24} -60a12 10 0 0 1 -24 0Z", "silver" if stripe % 2 else "red", ink=2.5)
        d.shape(ellipse(0, -118, 23), "gold")
        d.shape(rect(-7, -125, 14, 14, 2), "#b06a12", ink=2)
        d.shape(rect(66, -26, 24, 30, 7), "wood")
        d.line("M67 -17h22M67 -5h22", width=2)


def workshop():
    for d in building("compose", 180, 170):
        for x, y, radius in ((52, -128, 9), (64, -140, 7)):
            d.flat(ellipse(x, y, radius), "#ffffff", 0.85)
        d.shape(rect(32, -118, 24, 56, 3), "bronze")
        d.shape(rect(-64, -62, 128, 62), ("#dcd8ec", "#8f8aae"))
        d.line("M-54 -40h16M-48 -22h14M38 -44h16M42 -18h14", "#77729a", 2.5)
        d.shape("M-74 -58C-70 -134 70 -134 74 -58Q0 -46 -74 -58Z", "orange")
        d.shine("M-56 -72Q-48 -104 -14 -108Q-36 -94 -42 -70Z", 0.35)
        d.shape(star(0, -88, 26, 19, 9), "silver", ink=2.5)
        d.shape(ellipse(0, -88, 9), "indigo", ink=2.5)
        d.shape(arch(0, 0, 52, 48), ("#5a2440", "#ff8a3c"))
        d.shape("M0 -34Q22 -12 12 -2H-12Q-20 -12 -8 -22L-4 -14Z", "yellow", ink=0)
        for x, y, height, colors in ((-74, 2, 40, "purple"), (-60, 6, 26, "blue"), (72, 4, 32, "teal")):
            d.shape(polygon([(x - 6, y), (x - 10, y - height * 0.7), (x, y - height), (x + 10, y - height * 0.7), (x + 6, y)]),
                    colors, ink=2.5)


def post_box():
    for d in building("mail", 116, 132):
        d.shape(rect(-8, -36, 16, 38, 3), "wood")
        d.shape(rect(-34, -82, 68, 52, 6), "red")
        d.shape("M-48 -76L0 -110L48 -76L42 -68L0 -96L-42 -68Z", "blue")
        with d.at(0, -54, turn=-7):
            d.shape(rect(-22, -15, 44, 30, 4), "cream", ink=2.5)
            d.line("M-21 -13L0 3L21 -13", width=2)
            d.shape(ellipse(0, 3, 4.5), "red", ink=1.5)
        for x in (-20, 20):
            d.shape(blob([(x - 18, 8), (x - 12, -18), (x + 12, -18), (x + 18, 8)]), "green", ink=2.5)


def sky_island(d, x, y, scale, leaves="green"):
    """A rock that floats in the sky, with a tree and a thread of water falling from its edge."""
    with d.at(x, y, scale):
        d.shape("M-72 0Q-62 38 -30 62Q-6 96 2 122Q14 86 34 60Q64 34 72 0Q0 14 -72 0Z", ("#b8a6e0", "#5d4f96"))
        d.shine("M-60 6Q-44 34 -20 50Q-30 30 -34 8Z", 0.3)
        d.line("M-8 14L6 52L-2 84M30 16L22 44", "#3f3578", 2.5, 0.45)
        for px, py, size in ((-46, 70, 9), (48, 92, 6)):
            d.shape(f"M{px - size} {py}L{px} {py - size * 0.7}L{px + size} {py}L{px} {py + size * 1.2}Z",
                    ("#b8a6e0", "#5d4f96"), ink=2)
        d.shape(ellipse(0, -2, 74, 17), ("#b6f07a", "#4fb25a"))
        d.shine(ellipse(-20, -8, 30, 6), 0.4)
        for cx in (-44, 20):
            d.flat(star(cx, -4, 5, 3), "#ffe889")
        waterfall = "M58 8Q70 14 71 36V128"
        d.line(waterfall, "#5fc8f5", 10, 0.7)
        d.line(waterfall, "#ffffff", 3.5, 0.85)
        d.flat(ellipse(71, 128, 9, 4), "#ffffff", 0.6)
    tree(d, x - 14 * scale, y - 6 * scale, 0.62 * scale, leaves)


def sky(d):
    d.flat(rect(0, 0, WIDTH, 720), ("#2f7fe8", "#5fb2f7", "#bfeaff", "#ffeccb"))
    d.glow(470, 430, 250, "#fff7d0", 0.9)
    for place in ((110, 150, 1.1), (520, 250, 0.8), (330, 330, 0.6), (120, 510, 0.7), (520, 520, 0.85)):
        cloud(d, *place)
    # Tall screens see these; lower ones keep them behind the head bar and the entries.
    sky_island(d, 500, 392, 0.5, "pink")
    sky_island(d, 164, 296, 0.75)
    for x, top, half in ((40, 540, 150), (190, 572, 130), (600, 556, 150), (460, 530, 150)):
        d.flat(f"M{x - half} 700L{x - 12} {top + 8}Q{x} {top - 4} {x + 12} {top + 8}L{x + half} 700Z", ("#8fa0e8", "#cfe0f7"))
        d.shine(f"M{x - 12} {top + 8}Q{x} {top - 4} {x + 12} {top + 8}l24 28l-20 -6l-14 12l-14 -12l-22 6Z", 0.85)
    d.flat("M0 660Q90 610 200 650T420 646T640 640V760H0Z", ("#7cc98f", "#4ea574"))
    for x, y, scale in ((18, 668, 0.6), (52, 660, 0.5), (168, 672, 0.5), (486, 668, 0.55), (530, 660, 0.45), (612, 664, 0.6)):
        pine(d, x, y, scale)


def roads(d):
    x, y = PLAZA
    paths = f"M{x} 720V{y}L130 800M{x} {y}L515 880M{x} {y}Q240 990 125 1000M{x} {y}Q400 1020 505 1044"
    high_street = f"M{x - 26} {y}Q250 1150 170 1422H470Q390 1150 {x + 26} {y}Z"
    for color, extra in (("#c9a066", 8), ("#f3dcaa", 0)):
        d.line(paths, color, 40 + extra)
        d.shape(high_street, color, line=color, ink=1 + extra)
    for left, top in ((300, 760), (318, 788), (262, 1130), (338, 1160), (286, 1220), (362, 1290), (240, 1330), (316, 1370)):
        d.flat(rect(left, top, 14 + (top - 700) / 16, 8 + (top - 700) / 60, 8), "#dcbb84")


def plaza(d):
    with d.at(*PLAZA):
        d.shape(ellipse(0, 6, 104, 48), "stone")
        d.shape(ellipse(0, 0, 104, 46), ("#f6f1ff", "#b9addf"))
        d.line(ellipse(0, 0, 86, 36), "#5fe4ff", 3)
        d.shape("M-50 -14V0A50 19 0 0 0 50 0V-14Z", "stone")
        d.shape(ellipse(0, -14, 50, 19), "silver")
        d.shape(ellipse(0, -14, 40, 13), "blue", ink=2)
        d.glow(0, -52, 46, "#aefcff")
        d.shape("M0 -88L18 -56L0 -20L-18 -56Z", ("#e6feff", "#2fb4f0"))
        d.shine("M0 -82L-13 -56L0 -28Z", 0.55)


def meadow(d):
    d.flat("M0 704Q160 664 320 676T640 696V1422H0Z", ("#a8e673", "#62bd5c", "#2e8f52"))
    scatter = random.Random(7)
    for _ in range(110):
        x, y = scatter.randrange(WIDTH), scatter.randrange(720, HEIGHT)
        if scatter.random() < 0.6:
            d.line(f"M{x - 5} {y - 6}l3 7M{x} {y - 9}v10M{x + 5} {y - 6}l-3 7", "#2f8f55", 2, 0.5)
        else:
            d.flat(star(x, y, 6, 3.5), scatter.choice(("#ffffff", "#ffe889", "#ffb3d9")))
    roads(d)
    plaza(d)
    d.shape(blob([(470, 1230), (560, 1170), (700, 1200), (700, 1330), (520, 1320)]), "blue", line="#e9dcb0", ink=7)
    d.line("M540 1230h34M580 1262h40M530 1280h22", "#ffffff", 3, 0.6)
    trees = ((474, 716, 0.6), (610, 740, 0.8, "pink"), (4, 880, 0.8), (636, 960, 0.85), (30, 1130, 1.05, "pink"),
             (622, 1140, 1.0), (116, 1240, 1.2), (24, 1350, 1.5))
    for place in trees:
        tree(d, *place)


def land():
    d = Drawing(WIDTH, HEIGHT)
    sky(d)
    meadow(d)
    picture("scene.city.land", d, density=1.5)


for draw in (land, guild_hall, arena, altar, shop, workshop, post_box):
    draw()
