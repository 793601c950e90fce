"""The cross-server competitions: the tier badges, and the icons of the ladder's ways to the other screens."""

from art.icons import icon
from art.words import word_art

# Badges 1 to 4 are the first four groups of tiers; 6 to 9 and then 5 are the steps of the top groups.
BADGES = {1: ("shield", "bronze", 0), 2: ("shield", "silver", 0), 3: ("shield", "gold", 0),
          4: ("shield", "teal", 0), 6: ("crown", "purple", 1), 7: ("crown", "purple", 2), 8: ("crown", "purple", 3),
          9: ("crown", "purple", 4), 5: ("crown", "gold", 5)}
for number, (motif, colors, pips) in BADGES.items():
    icon(f"image.CROSS_DW.{number}", motif, colors, 96, pips=pips, shining=number == 5)

for name, motif, colors in (("king", "crown", "gold"), ("ranks", "chart", "blue"), ("worship", "heart", "pink"),
                            ("record", "swords", "orange"), ("machine", "swirl", "purple")):
    icon(f"icon.cross.{name}", motif, colors, 64)

word_art("image.CROSS_WIN", "胜", 44, "gold")
word_art("image.CROSS_LOSE", "败", 44, "silver")
