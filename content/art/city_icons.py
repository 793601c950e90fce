"""The icons of the city's buttons, of the tab bar and of the head bar."""

from art.icons import icon
from art.svg import Drawing, rect
from art.words import draw_words
from baker import picture
from world.vip import TOP_LEVEL, colors_of_level

TABS = {"city": "castle", "lineup": "paw", "campaign": "swords", "adventure": "compass", "hub": "trophy",
        "activity": "tent"}
ENTRIES = {
    "icon.city.achievement": ("badge", "gold"),
    "icon.city.signin": ("calendar",),
    "icon.city.vip": ("crown",),
    "icon.city.recharge": ("diamonds",),
    "icon.city.task": ("task",),
    "icon.city.every": ("ticket",),
    "icon.city.festival": ("red_packet",),
    "icon.city.bag": ("bag",),
    "icon.city.friend": ("friends",),
    "icon.city.horn": ("horn",),
    "icon.city.chat": ("chat",),
    "icon.city.egg": ("egg",),
    "icon.CAMP_MIAN": ("banner",),
    "icon.BOSSMAIN": ("boss",),
    "icon.FRIST_CHARGE": ("gift",),
    "res/views/ui_res/icon/haoli_main.png": ("chest_open", "purple"),
    "res/views/ui_res/icon/newbie.png": ("star",),
}


def lit_tab():
    drawing = Drawing(106, 104)
    drawing.glow(53, 50, 53, "#ffc93d", 0.85)
    drawing.flat(rect(27, 100, 52, 4, 2), "gold")
    picture("ui.tab_lit", drawing)


def vip_plate(level):
    drawing = Drawing(68, 28, origin=(34, 14))
    drawing.shape(rect(-32, -12, 64, 24, 12), colors_of_level(level), ink=2)
    draw_words(drawing, f"VIP{level}", -1, 0, 21)
    picture(f"font.VIP.{level}", drawing)


for name, motif in TABS.items():
    icon(f"icon.tab.{name}", motif)
for name, look in ENTRIES.items():
    icon(name, *look)
for vip_level in range(TOP_LEVEL + 1):
    vip_plate(vip_level)
lit_tab()
