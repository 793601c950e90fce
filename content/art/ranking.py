"""The spending, ranking and purchase activities: the update gifts' button words, the rankings' titles and
posters, the praise heart and the mark of a player without a place."""

from art.icons import icon
from art.words import tag, word_art
from baker import alias

# The update gifts' buttons: recharge, claim, claimed; the first gift's, then the second's.
for entry, (words, colors) in enumerate([("去充值", "ice"), ("领取", "gold"), ("已领取", "silver"),
                                         ("去充值", "ice"), ("领取", "gold")], 1):
    word_art(f"btn.ACT_UPDATE_BTN.{entry}", words, 30, colors)
alias("res/views/ui_res/button/btn_17.png", "ui.button_grey")

for kind, words in enumerate(["等级排行", "战力排行"], 1):
    word_art(f"image.ACT_RANK_TITLE.{kind}", words, 44, "gold" if kind == 1 else "orange")
alias("image.ACT_RANK_GIRLS.1", "image.ROLE_GRILS")
alias("image.ACT_RANK_GIRLS.2", "image.ROLE_BOY")
alias("res/views/ui_res/icon/icon_role_100_1.png", "res/head/100.png")
alias("res/views/ui_res/icon/icon_role_200_1.png", "res/head/200.png")

icon("ui.heart", "heart", "pink", 48)
tag("ui.not_ranked", "未上榜", "silver")
icon("ui.hourglass", "hourglass", "gold", 40)
for place in range(1, 4):
    alias(f"image.RANK_GUILD.{place}", f"icon.RANK.{place}")
