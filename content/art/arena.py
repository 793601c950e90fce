"""The arena's ladder: the rivals' figures and plates, the stone tiles behind them; the camp battle's signs."""

from art.icons import icon
from art.svg import Drawing, ellipse, rect
from art.words import word_art
from baker import alias, picture

alias("image.jjc_rw_m", "image.ROLE_BOY")
alias("image.jjc_rw_w", "image.ROLE_GRILS")

for number, colors in ((1, "gold"), (2, "indigo"), (3, "purple")):
    plate = Drawing(220, 112)
    plate.shape(rect(3, 3, 214, 106, 22), colors)
    plate.shine(ellipse(110, 22, 90, 10))
    picture(f"image.jjc_rw_info{number}", plate, slice=24)

# The camp battle.
icon("image.CAMP5", "compass", "teal", 96, shining=True)
icon("image.CAMP13", "hourglass", "red", 96)
icon("image.CAMP_MARK_LEFT", "flame", "orange", 56)
icon("image.CAMP_MARK_RIGHT", "flame", "ice", 56)
word_art("image.CAMP7", "胜利", 72, "gold")
word_art("image.CAMP8", "失败", 72, "silver")
word_art("image.CAMP14", "胜", 96, "gold")
word_art("image.CAMP15", "败", 96, "red")
icon("image.CAMP_BG_LEFT1", "banner", "teal", 200, shining=True)
icon("image.CAMP_BG_LEFT2", "banner", "pink", 200, shining=True)
icon("icon.arena.shop", "shop", "gold", 72)
