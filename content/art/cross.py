"""The cross-server competitions: the tier badges, the icons of the ladder's ways to the other screens, and the
king's war's bracket lines, match buttons and titles, and the second contest's title."""

from art.icons import icon
from art.svg import Drawing, ellipse, polygon, rect
from art.words import word_art
from baker import picture

# Badges 1 to 4 are the first four groups of tiers; 6 to 9 and then 5 are the steps of the top groups.
BADGES = {1: ("shield", "bronze", 0), 2: ("shield", "silver", 0), 3: ("shield", "gold", 0),
          4: ("shield", "teal", 0), 6: ("crown", "purple", 1), 7: ("crown", "purple", 2), 8: ("crown", "purple", 3),
          9: ("crown", "purple", 4), 5: ("crown", "gold", 5)}
for number, (motif, colors, pips) in BADGES.items():
    icon(f"image.CROSS_DW.{number}", motif, colors, 96, pips=pips, shining=number == 5)

for name, motif, colors in (("king", "crown", "gold"), ("ranks", "chart", "blue"), ("worship", "heart", "pink"),
                            ("record", "swords", "orange"), ("machine", "swirl", "purple")):
    icon(f"icon.cross.{name}", motif, colors, 64)


# The match buttons: a fought match plays its video, one still to come takes bets.
video = Drawing(56, origin=(28, 28))
video.shape(rect(-26, -20, 52, 40, 10), "blue")
video.shape(polygon([(-8, -11), (-8, 11), (12, 0)]), "#ffffff", ink=2)
picture("image.LUXIANG", video)
bet = Drawing(56, origin=(28, 28))
bet.shape(ellipse(0, 4, 22, 9), "gold")
bet.shape(ellipse(0, -3, 22, 9), "gold")
bet.shape(ellipse(0, -10, 22, 9), "gold")
bet.text("猜", 0, -10, 14, "#8a4b00", font="text", ink=0)
picture("image.JINGCAI", bet)

word_art("image.CROSS_CH", "王者之王", 40, "gold")
word_art("image.CROSS_CH_LAB", "本届冠军", 26, "silver")

# The second contest's champion is its ruler.
word_art("image.CROSS2_WANG", "统治者", 40, "purple")
word_art("image.CROSS2_GROUP", "小组", 30, "gold")
