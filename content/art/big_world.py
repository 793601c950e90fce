"""The big world map: its ground tiles, treasure points, field bosses and base portraits."""

from art.icons import draw_motif
from art.icons import icon
from art.words import word_art
from art.svg import Drawing, ellipse, polygon
from baker import alias, picture
from creatures import Look, Portrait
# The portraits of res/head, by sex and icon.
PORTRAITS = (100, 111, 112, 113, 200, 211, 212, 213)

FOLDER = "res/views/ui_res/bg"
W, H = 256, 128
DIAMOND = polygon([(W / 2, 1), (W - 1, H / 2), (W / 2, H - 1), (1, H / 2)])


def ground(colors, *, speckles=None, rim=None, seed=0):
    drawing = Drawing(W, H, ink=0)
    drawing.shape(DIAMOND, colors, ink=0)
    if rim:
        drawing.flat(polygon([(W / 2, 1), (W - 1, H / 2), (W / 2, H / 2 + 14), (1, H / 2)]), rim, 0.5)
    for index in range(14 if speckles else 0):
        x = 60 + (index * 53 + seed * 17) % 136
        y = 36 + (index * 29 + seed * 11) % 56
        drawing.flat(ellipse(x, y, 7, 3), speckles, 0.45)
    drawing.line(DIAMOND, "#3f7a3a", 1.5, 0.35)
    return drawing


picture(f"{FOLDER}/bg_world_1.png", ground(("#9fdc6a", "#5fae4a"), speckles="#d8f5a8", seed=1))
picture(f"{FOLDER}/bg_world_4.png", ground(("#b9d879", "#7fb45a"), speckles="#f0e6a0", seed=4))
picture(f"{FOLDER}/bg_world_15.png", ground(("#7fd7f5", "#2f8fd0"), speckles="#e8fbff", seed=15))
# The map's edges: deep water beyond the shore.
# Nearly flat, so that the tiles run together into one sea; the waves are their speckles.
picture(f"{FOLDER}/bg_world_2.png", ground(("#3f80c8", "#336fb6"), speckles="#8fc4f5", seed=2))
picture(f"{FOLDER}/bg_world_3.png", ground(("#3a78c0", "#2f68ae"), speckles="#7fb8ee", seed=3))


def treasure(motif, colors, size):
    drawing = Drawing(160, 130, ink=3)
    drawing.flat(ellipse(80, 112, 62, 16), "#1b1433", 0.25)
    with drawing.at(80, 70, scale=size):
        draw_motif(drawing, motif, colors)
    return drawing


POINTS = {6: ("badge", "purple", 0.9), 7: ("badge", "purple", 1.05), 8: ("chest", "purple", 1.15),
          9: ("coins", "gold", 0.9), 10: ("coins", "gold", 1.05), 11: ("chest", "gold", 1.15),
          12: ("diamond", "blue", 0.9), 13: ("diamonds", "blue", 1.05), 14: ("chest", "blue", 1.15)}
for number, (motif, colors, size) in POINTS.items():
    picture(f"{FOLDER}/bg_world_{number}.png", treasure(motif, colors, size))
picture(f"{FOLDER}/bg_world_17.png", treasure("chest_open", "stone", 1.0))

# The field bosses, by model, in the order of their names in the boss table: creatures in their last form.
# fmt: off
BOSSES = (
    Look("golem", "fire", "red", build="rock", crest="horns", belly="stone", mouth="fangs", fierce=True),
    Look("dragon", "ice", "ice", build="dragon", crest="horns", tail="thick", wings="bat", belly="silver",
         mouth="fangs", fierce=True),
    Look("four_legged", "thunder", "indigo", build="slim", ears="pointy", tail="bushy", mane="quills",
         marks="stripes", fierce=True),
    Look("beetle", "shadow", "purple", crest="fork", wings="gauze", fierce=True),
    Look("upright", "earth", "bronze", build="stout", ears="round", marks="brows", mouth="fangs", fierce=True),
    Look("snake", "wood", "green", crest="horns", marks="stripes", mouth="fangs", mane="frill", fierce=True),
    Look("golem", "earth", "stone", build="round", crest="chimney", belly="blue", accent="blue", mouth="visor",
         fierce=True),
    Look("perching", "fire", "orange", crest="plume", wings="feather", tail="train", mouth="hook", fierce=True),
    Look("four_legged", "shadow", "dark", ears="pointy", wings="feather", tail="whip", mane="quills",
         fierce=True),
    Look("swimmer", "water", "blue", build="shark", marks="stripes", mouth="teeth", wings="fin", belly="silver",
         fierce=True),
    Look("golem", "wood", "wood", build="stump", crest="canopy", belly="green", mouth="grin"),
    Look("upright", "shadow", "stone", ears="pointy", crest="horns", marks="mask", mouth="fangs", fierce=True),
    Look("scorpion", "earth", "gold", fierce=True),
    Look("four_legged", "light", "gold", build="slim", crest="antlers", tail="puff", marks="spots",
         wings="feather"),
    Look("dragon", "shadow", "dark", build="dragon", crest="ram", tail="thick", wings="bat", belly="purple",
         mouth="fangs", fierce=True),
)
# fmt: on
# What stands on the ground without a shadow of its own, the bases and the bosses, stands on this.
shadow = Drawing(160, 48, ink=0)
shadow.flat(ellipse(80, 24, 76, 20), "#1b1433", 0.3)
picture("image.world.shadow", shadow)

for model, look in enumerate(BOSSES, 1):
    picture(f"{FOLDER}/bg_world_{24 + model}.png", Portrait(look, 4).figure(300))

for number in PORTRAITS:
    alias(f"res/views/ui_res/icon/icon_role_{number}.png", f"res/head/{number}.png")

for key, motif, colors in (("FS", "stone", "teal"), ("LD", "target", "red")):
    icon(f"image.{key}", motif, colors, 40)
for key, motif, colors in (("notice", "scroll", "cream"), ("back", "castle", "blue"), ("chat", "chat", "green"),
                           ("boss", "boss", "red"), ("sksp", "shard", "indigo"), ("home", "castle", "gold"),
                           ("vehicle", "compass", "teal"), ("time", "hourglass", "gold")):
    icon(f"icon.world.{key}", motif, colors, 80)

word_art("font.DSJ.1", "资源争夺", 36, "gold")
word_art("font.DSJ.2", "野外BOSS", 36, "gold")
icon("icon.DSJ.1", "stone", "teal", 60)
icon("icon.DSJ.2", "compass", "teal", 60)


def scene(motifs, sky):
    drawing = Drawing(460, 200, ink=3)
    drawing.shape("M0 0 H460 V200 H0 Z", sky, ink=0)
    drawing.shape(polygon([(230, 40), (440, 130), (230, 220), (20, 130)]), ("#9fdc6a", "#5fae4a"), ink=2)
    for index, (motif, colors) in enumerate(motifs):
        with drawing.at(110 + index * 120, 110, scale=0.9):
            draw_motif(drawing, motif, colors)
    return drawing


picture("image.BIGWORLD.1", scene([("castle", "blue"), ("compass", "teal"), ("coins", "gold")], ("#8fdcff", "#2f7ce6")))
picture("image.BIGWORLD.2", scene([("swords", "silver"), ("boss", "red"), ("chest", "gold")], ("#ffb35c", "#e8532a")))


def loot(emblem, colors):
    """What a field boss carries: a glowing sack marked with its currency. It has no shadow on the ground, so
    that it is not taken for a treasure point of that currency."""
    drawing = Drawing(120, 120, ink=3)
    drawing.glow(60, 64, 54, "#fff3b0", 0.6)
    with drawing.at(60, 62, scale=1.1):
        draw_motif(drawing, "bag", "cream")
        with drawing.at(0, 13, scale=0.36):
            draw_motif(drawing, emblem, colors)
    return drawing


picture("image.BIGWORLD.3", loot("coin", "gold"))
picture("image.BIGWORLD.4", loot("diamond", "blue"))
picture("image.BIGWORLD.5", loot("badge", "purple"))
divider = Drawing(480, 16, ink=0)
divider.shape("M0 8 L240 2 L480 8 L240 14 Z", ("#ffe08a", "#c0841a"), ink=0)
picture("image.FENXIAN", divider)
