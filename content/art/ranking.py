"""The spending, ranking and purchase activities: the update gifts' button words, the rankings' titles and
posters, the praise heart and the mark of a player without a place."""

from art.icons import draw_motif, icon
from art.svg import Drawing, ellipse
from art.words import tag, word_art
from baker import alias, picture

# The update gifts' buttons: recharge, claim, claimed; the first gift's, then the second's.
for entry, (words, colors) in enumerate([("去充值", "ice"), ("领取", "gold"), ("已领取", "silver"),
                                         ("去充值", "ice"), ("领取", "gold")], 1):
    word_art(f"btn.ACT_UPDATE_BTN.{entry}", words, 30, colors)
alias("res/views/ui_res/button/btn_17.png", "ui.button_grey")

for kind, words in enumerate(["等级排行", "战力排行"], 1):
    word_art(f"image.ACT_RANK_TITLE.{kind}", words, 44, "gold" if kind == 1 else "orange")


def poster(name, badge, colors):
    """A ranking's trophy with the sign of what it counts; no player's figure, which would stand for a
    player whom the list does not name."""
    drawing = Drawing(120, 132, origin=(60, 72), ink=3.5)
    drawing.glow(0, -6, 58, "#fff3b0", 0.6)
    drawing.shape(ellipse(0, 50, 46, 11), "indigo")
    draw_motif(drawing, "trophy", "gold")
    with drawing.at(32, -42, scale=0.42):
        drawing.shape(ellipse(0, 0, 50), colors)
        draw_motif(drawing, badge)
    picture(name, drawing)


poster("image.ACT_RANK_GIRLS.1", "level_up", "orange")
poster("image.ACT_RANK_GIRLS.2", "swords", "red")
alias("res/views/ui_res/icon/icon_role_100_1.png", "res/head/100.png")
alias("res/views/ui_res/icon/icon_role_200_1.png", "res/head/200.png")

icon("ui.heart", "heart", "pink", 48)
tag("ui.not_ranked", "未上榜", "silver")
icon("ui.hourglass", "hourglass", "gold", 40)
for place in range(1, 4):
    alias(f"image.RANK_GUILD.{place}", f"icon.RANK.{place}")
