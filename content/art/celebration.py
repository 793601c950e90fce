"""The year celebration's stage titles."""

from art.words import word_art

for stage, (name, colors) in enumerate([("初春庆典", "green"), ("盛夏庆典", "orange"), ("金秋庆典", "gold"),
                                        ("瑞冬庆典", "ice")], 1):
    word_art(f"image.YEAR_STAGE.{stage}", name, 48, colors)

word_art("image.YEAR_PAST", "已结束", 36, "silver")
