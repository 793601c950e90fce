"""The tower's signs and boxes."""

from art.icons import icon

for name, motif, colors, size in (
    ("courage", "flame", "gold", 48), ("life", "heart", None, 48), ("attack", "sword", None, 72),
    ("hp", "heart", "green", 72), ("ranking", "trophy", None, 64), ("box", "chest", None, 160),
    ("spire", "tower", None, 160), ("cleared", "trophy", None, 160),
):
    icon(f"icon.tower.{name}", motif, colors, size, shining=size == 160)
