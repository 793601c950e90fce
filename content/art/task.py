"""The pictures of the task screens and of the guide book."""

from art.icons import icon, item_icon
from art.svg import Drawing
from art.words import word_art
from baker import picture

TASKS = {310001: "swords", 310002: "level_up", 310003: "swirl", 310006: "boss", 310008: "tower", "zhaocai": "coins"}
CHESTS = ("wood", "blue", "purple", "red")
TOPICS = {
    "stats": "chart", "gold": "coins", "material": "crystal", "power": "swords", "card": "paw", "equipment": "armor",
    "diamond": "diamonds", "badge": "badge", "guild": "banner", "block": "glyph_stone",
}
SOURCES = {
    "campaign": "战役", "achievement": "成就", "tower": "深渊", "arena": "竞技场", "islands": "海岛", "treasure": "寻宝",
    "raid": "副本", "prayer": "祈福", "guild": "公会", "adventure": "探险", "task": "任务", "signin": "签到",
    "fortune": "招财", "draw": "召唤", "mystery": "秘店", "shop": "商店",
}


def marker(name, colors):
    drawing = Drawing(22, 30, origin=(11, 15), ink=2)
    drawing.shape("M0 -13L9 0L0 13L-9 0Z", colors)
    picture(name, drawing)


for src, motif in TASKS.items():
    # The fortune's coins also stand large on the gold purchase page of a tall screen.
    item_icon(src, motif, density=4 if src == "zhaocai" else 2)
for number, chest_colors in enumerate(CHESTS, 1):
    icon(f"icon.task.chest.{number}", "chest", chest_colors)
    icon(f"icon.OPENXIANGZI.{number}", "chest_open", chest_colors)
for topic, motif in TOPICS.items():
    icon(f"res/views/ui_res/icon/book_{topic}.png", motif)
for source, words in SOURCES.items():
    word_art(f"res/views/ui_res/imagefont/source_{source}.png", words, 36)
word_art("res/views/ui_res/imagefont/font_pro_desc.png", "战斗属性", 36)
marker("other.MARKER", "stone")
marker("other.OTER_JIAN", "green")
