"""The guild: its three emblems, the five buildings of the hall, the level badge and the bar's signs."""

from art.icons import icon
from art.svg import INK, Drawing, ellipse, rect, star
from art.words import digit_strip
from baker import picture
from scenery.props import place

for number, (motif, colors) in enumerate((("banner", "red"), ("shield", "blue"), ("crown", "gold")), 1):
    icon(f"icon.GUILD.{number}", motif, colors, 96)

for name, motif, colors in (("ranking", "trophy", None), ("world", "compass", "teal"), ("manage", "cog", "silver"),
                            ("members", "friends", None), ("news", "scroll", "cream"), ("back", "castle", None)):
    icon(f"icon.guild.{name}", motif, colors, 64)


def plinth(d, width):
    """A round stone floor for a building to stand on, its middle at (0, 0)."""
    d.flat(ellipse(0, 6, width / 2 + 6, 18), INK, 0.25)
    d.shape(ellipse(0, 0, width / 2, 16), ("#8c82c8", "#4a3f8c"))
    d.shine(ellipse(0, -4, width / 2 - 12, 6), 0.3)


def building(name, props, size=(220, 200)):
    """Props are (name, x, y, scale), standing on the plinth in the order given."""
    width, height = size
    d = Drawing(width, height, origin=(width / 2, height - 22))
    plinth(d, width - 24)
    for prop, x, y, scale in props:
        place(d, prop, x, y, scale)
    picture(f"guild.building.{name}", d)


building("prayer", [("obelisk:gold", -62, -2, 0.9), ("obelisk:gold", 62, -2, 0.9), ("brazier:gold", 0, 4, 1.5)])
building("tech", [("tank:purple", -44, -2, 1.0), ("orb:teal", 42, 0, 1.1), ("flask", 78, 6, 0.8)])
building("dungeon", [("gateway:stone", 0, 0, 1.25), ("crystal:purple", -74, 4, 0.7)])
building("shop", [("stall", 0, 0, 1.2), ("crate", 70, 8, 0.75), ("barrel", -74, 8, 0.75)])
building("hall", [("banner:red", -34, -4, 1.1), ("banner:blue", 34, -4, 1.1), ("pedestal", 0, 4, 1.1)],
         size=(160, 150))

badge = Drawing(84, 84, origin=(42, 42))
badge.shape(star(0, 0, 40, 32, 8), "gold")
badge.shape(ellipse(0, 0, 27), ("#463b94", "#1d1650"), ink=2.5)
badge.shine(ellipse(0, -14, 16, 6), 0.35)
picture("image.GUILD_LV_DI", badge)
# The small gold digits of guild levels and of the places below the medals.
digit_strip("font.FLOAT_NUM.4", "gold", cell=(16, 21))

# The management menu's plate, behind its entries.
menu = Drawing(96, 96)
menu.shape(rect(2, 2, 92, 92, 16), ("#463b94", "#1d1650"))
picture("guild.menu", menu, slice=24)

# The mark on the chosen emblem.
chosen = Drawing(112, 112)
chosen.line("M18 4H94Q108 4 108 18V94Q108 108 94 108H18Q4 108 4 94V18Q4 4 18 4Z", "#ffe889", 6)
chosen.line("M18 4H94Q108 4 108 18V94Q108 108 94 108H18Q4 108 4 94V18Q4 4 18 4Z", "#c9861a", 2)
picture("image.SELECT_BTN", chosen)
