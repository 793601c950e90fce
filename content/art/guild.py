"""The guild: its three emblems."""

from art.icons import icon

for number, (motif, colors) in enumerate((("banner", "red"), ("shield", "blue"), ("crown", "gold")), 1):
    icon(f"icon.GUILD.{number}", motif, colors, 96)
