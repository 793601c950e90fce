"""The small pictures that stand beside amounts, and the restraint types."""

from art.icons import draw_motif, icon
from art.svg import Drawing, ellipse
from baker import alias, picture

for key, motif, colors in (
    ("GOLD", "coin", None),
    ("ZS", "diamond", None),
    ("BADGE", "badge", None),
    ("SJY", "chip", None),
    ("SKSP", "shard", None),
    ("SH", "flame", "purple"),
    ("EXP", "level_up", None),
    ("TILI", "bolt", None),
):
    icon(f"image.{key}", motif, colors, 40)

icon("icon.ZS", "diamond")
icon("icon.GONGXIANIOCN", "banner", "teal", 40)
for money_type, key in enumerate(("GOLD", "ZS", "BADGE"), 1):
    alias(f"icon.MONEY_ICON.{money_type}", f"image.{key}")

for restraint, (motif, colors) in enumerate((("flame", "red"), ("drop", "blue"), ("leaf", "green")), 1):
    disc = Drawing(56, origin=(28, 28))
    disc.shape(ellipse(0, 0, 26), colors)
    disc.flat(ellipse(0, 0, 21), "#1b1433", 0.55)
    with disc.at(scale=0.44):
        draw_motif(disc, motif)
    picture(f"icon.PET_TYPE.{restraint}", disc)
