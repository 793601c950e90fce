"""The title screen's tall scenery, and the pictures of the server list and of role creation."""

import random

from art.icons import icon
from art.svg import INK, Drawing, blob, ellipse, polar, polygon, rect, sparkle, star
from art.words import word_art
from baker import picture
from world.roster import KINDS

WIDTH, HEIGHT = 640, 1800
GLYPH = "#7ff3ff"
ROCK = ("#8f78c8", "#3a2c78")
GRASS = ("#a8e673", "#3fa560")
STARTERS = (231005001, 231005003, 231005013)


def stars(d, depth, count):
    scatter = random.Random(3)
    for _ in range(count):
        x, y = scatter.randrange(WIDTH), scatter.randrange(depth)
        shape = sparkle(x, y, scatter.uniform(5, 10)) if scatter.random() < 0.2 else ellipse(x, y, 1.5)
        d.flat(shape, "#ffffff", 1 - 0.8 * y / depth)


def cloud_bank(d, y, colors, seed, size=60):
    scatter = random.Random(seed)
    fill = d.define(
        f'<linearGradient id="@" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{y - size}" y2="{y + 170}">'
        f'<stop stop-color="{colors[0]}"/><stop offset="0.55" stop-color="{colors[1]}"/>'
        f'<stop offset="1" stop-color="{colors[1]}" stop-opacity="0"/></linearGradient>'
    )
    outline, x = f"M-60 {y + 170}V{y}", -60
    while x < WIDTH:
        span = scatter.uniform(1.1, 1.9) * size
        x += span
        outline += f"A{span * 0.56:.0f} {span * 0.5:.0f} 0 0 1 {x:.0f} {y + scatter.uniform(-18, 18):.0f}"
    d.flat(f"{outline}V{y + 170}Z", fill)


def crystal(d, x, y, scale, colors="ice"):
    with d.at(x, y, scale):
        d.glow(0, -30, 56, GLYPH, 0.6)
        d.shape(polygon([(-10, 0), (-16, -44), (0, -66), (16, -44), (10, 0)]), colors)
        d.shine(polygon([(-6, -6), (-11, -43), (0, -58), (-1, -6)]))


def tree(d, x, y, scale, leaves="green"):
    with d.at(x, y, scale):
        d.shape("M-6 0L-4 -30H4L6 0Z", "wood")
        d.shape(blob([(-44, -20), (-36, -70), (0, -92), (36, -70), (44, -20)]), leaves)
        d.shine(ellipse(-10, -64, 12, 7), 0.35)


def island(d):
    """Its lawn is 360 wide, around the origin."""
    crag = [(-176, 4), (-140, 70), (-104, 84), (-70, 150), (-36, 138), (4, 226), (52, 140), (92, 128), (132, 66), (176, 4)]
    d.shape(polygon(crag), ROCK)
    d.flat(polygon([(4, 222), (20, 20), (172, 8), (130, 65), (90, 126), (50, 138)]), INK, 0.22)
    d.line("M-104 84L-92 36M-36 138L-48 60M52 140L70 70", INK, 2.5, 0.4)
    d.line("M-22 76l16 -14l16 14l-16 30ZM-6 78v8", GLYPH, 4)
    d.shape("M-182 0C-182 -50 182 -50 182 0Q176 30 140 22Q116 46 84 32Q50 56 16 38Q-24 58 -56 36Q-96 48 -122 26Q-172 34 -182 0Z", GRASS)


def spire(d, x, width, height, roof):
    half = width / 2
    d.shape(rect(x - half, -height, width, height), d.gradient(("#fff8ea", "#bba6dc"), across=True))
    d.shape(f"M{x - half - 8} {-height}Q{x - 6} {-height - half} {x} {-height - width * 1.4}"
            f"Q{x + 6} {-height - half} {x + half + 8} {-height}Q{x} {10 - height} {x - half - 8} {-height}Z", roof)
    d.shape(rect(x - 6, 20 - height, 12, 22, 6), "#ffd95e", ink=2.5)


def sky_castle(d):
    d.glow(0, -110, 250, "#ffe9b0", 0.55)
    island(d)
    for x, width, height, roof in ((0, 54, 160, "blue"), (-50, 40, 118, "red"), (50, 40, 118, "red")):
        spire(d, x, width, height, roof)
    d.shape(rect(-84, -58, 168, 62), ("#f8ecd8", "#bfa9cc"))
    for x in (-92, 92):
        with d.at(0, 8):
            spire(d, x, 36, 84, "red")
    d.shape("M-22 4V-22a22 22 0 0 1 44 0V4Z", ("#e6feff", "#2fb4f0"))
    tree(d, -146, 8, 0.62, "pink")
    tree(d, 146, 8, 0.56)
    d.flat("M96 26q14 -6 28 -4l4 250h-26Z", d.gradient(("#bff4ffe0", "#8fdcff90", "#8fdcff00")))


def standing_stone(d, x, y, scale, mark):
    with d.at(x, y, scale):
        d.flat(ellipse(0, 0, 46, 12), INK, 0.25)
        d.shape("M-32 0L-36 -110L-14 -142L26 -132L36 -96L30 0Z", ("#c9c0ee", "#62569e"))
        d.shine("M-28 -10L-31 -108L-13 -135L-16 -12Z", 0.25)
        d.glow(4, -74, 52, GLYPH, 0.6)
        d.line(mark, "#e6feff", 5)


def platform(d):
    """A round dais, 360 wide, around the origin."""
    d.shape("M-176 0V16A176 52 0 0 0 176 16V0Z", ("#8f84d0", "#463b94"))
    d.shape(ellipse(0, 0, 176, 52), ("#f6f1ff", "#a99ddb"))
    d.glow(0, 0, 160, GLYPH, 0.7, ry=46)
    d.line(ellipse(0, 0, 146, 40), "#3fd8ff", 4)
    with d.group('transform="scale(1 0.27)"'):
        d.line(star(0, 0, 128, 74, 6), "#ffffff", 5, 0.9)


def valley(d):
    for x, top, half in ((60, 1150, 210), (560, 1120, 240), (300, 1200, 220)):
        d.flat(f"M{x - half} 1400L{x - 14} {top + 10}Q{x} {top - 4} {x + 14} {top + 10}L{x + half} 1400Z", ("#6a56c0", "#e6a0c8"))
        d.shine(f"M{x - 14} {top + 10}Q{x} {top - 4} {x + 14} {top + 10}l36 44l-30 -10l-20 20l-18 -20l-32 10Z", 0.7)
    d.flat("M0 1330Q110 1270 250 1322T640 1300V1500H0Z", ("#58b58c", "#2f7f72"))
    for x, y, scale in ((30, 1350, 0.8), (96, 1336, 0.6), (548, 1352, 0.7), (612, 1356, 0.9)):
        tree(d, x, y, scale, "teal")
    d.shape("M-10 1400Q320 1320 650 1400V1810H-10Z", ("#8fdc70", "#1f6a58"))
    standing_stone(d, 190, 1396, 0.8, "M-10 -96l14 -12l14 12l-14 44Z")
    standing_stone(d, 450, 1396, 0.8, "M-12 -60l14 -44l14 44M-6 -76h18")
    d.flat("M236 1440L280 1060H360L404 1440Z", d.gradient((GLYPH + "00", "#d8fcffb0")))
    with d.at(320, 1436, 0.8):
        platform(d)
    crystal(d, 320, 1400, 1.9)
    standing_stone(d, 76, 1476, 1.15, "M14 -104l-22 28h24l-22 30")
    standing_stone(d, 566, 1476, 1.15, "M4 -76m-16 0a16 16 0 1 1 16 16M4 -76v0")
    scatter = random.Random(5)
    for _ in range(46):
        place = scatter.randrange(WIDTH), scatter.randrange(1500, HEIGHT)
        d.flat(star(*place, 7, 4), scatter.choice(("#ffffff", "#ffe889", "#ffb3d9")), 0.8)


def title_scenery(d):
    d.flat(rect(0, 0, WIDTH, 1400), d.gradient(("#171140", "#3b2f96", "#8a55c8", "#f08fb8", "#ffd9a8")))
    stars(d, 760, 130)
    d.glow(90, 330, 110, "#fff7d0", 0.5)
    d.flat("M104 292a42 42 0 1 0 24 62a36 36 0 0 1 -24 -62Z", "#fff7d0")
    cloud_bank(d, 700, ("#b58ae6", "#9a62cc"), 1)
    for x, y, scale, leaves in ((62, 500, 0.3, "green"), (580, 400, 0.26, "pink"), (560, 1010, 0.3, "green")):
        with d.at(x, y, scale):
            island(d)
            tree(d, -50, 0, 1.8, leaves)
            crystal(d, 80, 6, 1.7)
    with d.at(320, 560):
        sky_castle(d)
    cloud_bank(d, 850, ("#ffd6ec", "#d985c4"), 2, 76)
    valley(d)


def title_strips():
    """Neighbours overlap by two points, so that no seam shows while they move."""
    for index, name in enumerate(("TOP", "CENTER", "BOTTOM")):
        d = Drawing(WIDTH, 601, origin=(0, -599 * index))
        title_scenery(d)
        picture(f"image.LOGIN_BG.{name}", d, density=1.5)


def role_scenery():
    d = Drawing(WIDTH, 1422)
    d.flat(rect(0, 0, WIDTH, 1422), d.gradient(("#171140", "#3b2f96", "#9a5cc8", "#4a3596", "#171140")))
    stars(d, 800, 120)
    d.glow(320, 590, 330, "#ffd0f0", 0.5)
    for radius, width in ((250, 3), (214, 2)):
        d.line(ellipse(320, 560, radius), GLYPH, width, 0.35)
    for angle in range(0, 360, 20):
        d.flat(sparkle(*polar(320, 560, 232, angle), 9), GLYPH, 0.5)
    cloud_bank(d, 790, ("#c9a0f0", "#7a52be"), 4)
    cloud_bank(d, 900, ("#8f6fdc", "#43308e"), 6, 80)
    picture("image.ROLE_BG", d, density=1.5)

    d = Drawing(360, 144, origin=(180, 72))
    platform(d)
    picture("image.ROLE_STAGE", d)


def server_list():
    faces = ((("#51459f", "#30276f"), "#6a5dc4"), (("#7a62d8", "#463b94"), "#ffd95e"))
    for number, (fill, edge) in enumerate(faces, 1):
        d = Drawing(64)
        d.shape(rect(2, 2, 60, 60, 14), fill, line=edge, ink=number + 1)
        picture(f"btn.LOGIN_BTN.{number}", d, slice=(20, 20, 20, 20))
    for number, (word, colors) in enumerate((("新服", "green"), ("火爆", "red"), ("维护", "stone"), ("待开", "blue")), 1):
        d = Drawing(60, 30)
        d.shape(rect(1, 1, 58, 28, 14), colors, ink=2)
        d.text(word, 30, 15, 18, font="text", ink=1.6)
        picture(f"font.LOGIN_TYPE.{number}", d)


def role_controls():
    d = Drawing(56, 68)
    d.shape("M10 6L50 34L10 62L20 34Z", "gold")
    picture("btn.ROLE_ARROW", d)
    d = Drawing(88)
    d.glow(44, 44, 44, "#ffe889", 0.6)
    d.flat(sparkle(44, 44, 26), "#fff6c4")
    picture("image.ROLE_EMPTY", d)
    icon("btn.ROLE_DICE", "dice")
    for kind in (kind for kind in KINDS if kind.item_id in STARTERS):
        for stage, name in enumerate(kind.names[1:], 1):
            word_art(f"font.PET.{kind.item_id}.{stage}", name, 26)


for draw in (title_strips, role_scenery, server_list, role_controls):
    draw()
