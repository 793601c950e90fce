"""The island map: the sea, six islands that differ in land and props, their names, and the map's buttons."""

from art.icons import icon
from art.svg import Drawing, blob, ellipse, polygon, rect, star
from art.words import word_art
from baker import alias, picture

WIDTH, HEIGHT = 260, 200

# name, sand and grass, prop
ISLANDS = (
    ("翡翠岛", ("#fff2b8", "#e2bf6e"), ("#b6f07a", "#2f9e52"), "palms"),
    ("金沙岛", ("#fff6c8", "#f0c25a"), ("#ffe48a", "#d99a2a"), "dunes"),
    ("火山岛", ("#d8b8a0", "#8a5a48"), ("#9a6a5a", "#4a2a30"), "volcano"),
    ("冰晶岛", ("#f4fbff", "#a8c8ee"), ("#f0fcff", "#7cc6f2"), "peaks"),
    ("遗迹岛", ("#efe0c8", "#b49a78"), ("#c8e6a0", "#6f9a5a"), "ruins"),
    ("星辉岛", ("#e8dcff", "#9a86e0"), ("#c8b4ff", "#5a44c0"), "crystals"),
)
# The order of the list that the grey copies are taken from: island n is entry LIST_ORDER[n - 1].
LIST_ORDER = (1, 2, 5, 7, 6, 3)


def palm(d, x, y, scale=1):
    with d.at(x, y, scale):
        d.rope("M0 0Q8 -30 2 -62", "#b97a3c", 7)
        for turn in (-80, -35, 10, 55, 95):
            with d.at(2, -62, turn=turn):
                d.shape("M0 0Q-14 -20 0 -34Q14 -20 0 0Z", ("#b6f07a", "#2f9e52"), ink=2.5)


def props(d, kind):
    if kind == "palms":
        palm(d, -50, -14)
        palm(d, 34, -20, 0.8)
        d.shape(ellipse(-6, -6, 14, 8), "wood", ink=2)
    elif kind == "dunes":
        for x, h in ((-56, 26), (10, 38), (62, 22)):
            d.shape(f"M{x - 40} -6Q{x} {-6 - h * 2} {x + 40} -6Z", ("#fff0a0", "#e8961a"), ink=2.5)
        d.shape(rect(-12, -46, 24, 18, 4), "gold", ink=2)
        d.flat(ellipse(0, -37, 5), "#ffffff", 0.8)
    elif kind == "volcano":
        d.shape("M-70 -4L-18 -86H18L70 -4Z", ("#a8786a", "#4a2a30"))
        d.shape("M-18 -86Q0 -96 18 -86L10 -70Q0 -64 -10 -70Z", ("#ffe889", "#e8532a"), ink=2.5)
        d.line("M-6 -74Q-16 -50 -26 -30M8 -72Q16 -52 20 -34", "#ff8a3c", 4, 0.9)
        d.glow(0, -96, 30, "#ffb35c", 0.7)
    elif kind == "peaks":
        for x, h, w in ((-34, 84, 46), (26, 66, 40), (70, 40, 26)):
            d.shape(f"M{x - w} -4L{x} {-4 - h}L{x + w} -4Z", ("#ffffff", "#7cc6f2"))
            d.shine(f"M{x} {-4 - h}L{x - w * 0.4} {-4 - h * 0.55}L{x} {-4 - h * 0.62}Z", 0.8)
    elif kind == "ruins":
        for x, h in ((-52, 58), (-22, 76), (38, 48)):
            d.shape(rect(x - 9, -4 - h, 18, h, 2), "stone", ink=2.5)
        d.shape(rect(-66, -92, 58, 14, 3), "stone", ink=2.5)
        d.shape(blob([(50, -4), (58, -22), (76, -20), (80, -4)]), "stone", ink=2)
    else:
        for x, h, turn, colors in ((-40, 64, -12, "purple"), (-6, 92, 4, "indigo"), (34, 58, 16, "pink")):
            with d.at(x, -6, turn=turn):
                d.shape(polygon([(-12, 0), (-14, -h * 0.7), (0, -h), (14, -h * 0.7), (12, 0)]), colors)
                d.shine(polygon([(-8, -4), (-9, -h * 0.66), (0, -h * 0.9)]), 0.6)
        for x, y in ((-70, -60), (62, -84), (8, -112)):
            d.flat(star(x, y, 9, 3.5), "#fff3b0")


def island(sand, grass, kind):
    d = Drawing(WIDTH, HEIGHT, origin=(WIDTH / 2, 128))
    d.flat(ellipse(0, 24, 124, 30), "#ffffff", 0.35)
    d.shape("M-112 8Q-90 52 -30 60Q0 66 30 60Q90 52 112 8Z", ("#6a5a8a", "#2a2448"))
    d.shape(ellipse(0, 6, 114, 36), sand)
    d.shape(ellipse(0, -2, 92, 26), grass, ink=2.5)
    d.shine(ellipse(-30, -12, 40, 8), 0.4)
    props(d, kind)
    return d


def sea():
    d = Drawing(640, 1422)
    d.flat(rect(0, 0, 640, 1422), ("#1a4fa8", "#2f86e0", "#49b4f0", "#2a6cc8"))
    for row in range(22):
        y = 40 + row * 66
        for column in range(4):
            x = (column * 180 + row * 70) % 700 - 40
            d.line(f"M{x} {y}q16 -10 32 0t32 0", "#ffffff", 3, 0.25)
    for x, y, r in ((80, 300, 26), (560, 760, 20), (120, 1180, 24), (520, 140, 18)):
        d.shape(blob([(x - r, y), (x - r / 2, y - r), (x + r / 2, y - r * 0.8), (x + r, y)]), "stone", ink=2)
        d.flat(ellipse(x, y + 4, r * 1.4, 6), "#ffffff", 0.4)
    return d


DRAWINGS = [island(sand, grass, kind) for _, sand, grass, kind in ISLANDS]
for number, (name, *_) in enumerate(ISLANDS, 1):
    picture(f"image.DIG_ISLAND.{LIST_ORDER[number - 1]}", DRAWINGS[number - 1])
    alias(f"image.dig.island_{number}", f"image.DIG_ISLAND.{LIST_ORDER[number - 1]}")
    word_art(f"font.DIG_NAME.{number}", name, 34, "gold")
# The spare entry of the list.
picture("image.DIG_ISLAND.4", island(("#fff2b8", "#e2bf6e"), ("#b6f07a", "#2f9e52"), "palms"))
picture("scene.dig_sea", sea(), density=1.25)

# The map's round buttons; the revenge, compare, back and friends faces are swapped by mode.
for key, motif, colors in (
    ("DIG_FUCHOU", "flame", "red"),
    ("DIG_COMPARE", "chart", "blue"),
    ("DIG_BACK", "castle", "gold"),
    ("DIG_FEIEND", "friends", "green"),
    ("DIG_ROB", "swords", "orange"),
    ("DIG_NEXT", "compass", "teal"),
    ("DIG_SEARCH", "target", "purple"),
):
    icon(f"btn.{key}", motif, colors, 72)
