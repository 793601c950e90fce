"""The small pictures that stand beside amounts, and the restraint types."""

from art.icons import draw_motif, icon
from art.svg import Drawing, ellipse, star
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
icon("res/itemicon/202010003.png", "egg")  # stands in for a figure that is missing
icon("icon.GONGXIANIOCN", "banner", "teal", 40)
for money_type, key in enumerate(("GOLD", "ZS", "BADGE"), 1):
    alias(f"icon.MONEY_ICON.{money_type}", f"image.{key}")

for restraint, (motif, colors) in enumerate((("flame", "red"), ("leaf", "green"), ("drop", "blue")), 1):
    disc = Drawing(56, origin=(28, 28))
    disc.shape(ellipse(0, 0, 26), colors)
    disc.flat(ellipse(0, 0, 21), "#1b1433", 0.55)
    with disc.at(scale=0.44):
        draw_motif(disc, motif)
    picture(f"icon.PET_TYPE.{restraint}", disc)

ultimate = Drawing(40, origin=(20, 20), ink=2)
ultimate.shape(star(0, 0, 19, 15.5, 8), "gold")
ultimate.shape(ellipse(0, 0, 13), "red", ink=1.5)
ultimate.text("极", 0, -1, 17, font="text", ink=1)
picture("icon.ZHUAN.1", ultimate, density=3)
alias("icon.ZHUANFRAME.1", "icon.ZHUAN.1")
