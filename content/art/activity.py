"""The activity hubs: their entry icons, the marks of a chosen entry and the gold purchase's backdrop."""

from art.icons import icon
from art.svg import Drawing, mix, rect, sparkle
from baker import alias, picture

# The icon of each entry, by the name that the activity table gives it.
ENTRIES = {
    "dengji": ("level_up", "green"),
    "meirishouchong": ("diamond", "pink"),
    "danbichongzhi": ("diamonds", "blue"),
    "meirileichong": ("chest", "purple"),
    "yaoqingma": ("friends", "teal"),
    "gonghuizhengbang": ("banner", "red"),
    "evolution_palace": ("castle", "purple"),
    "icon_rich_renwu1": ("crown", "gold"),
    "yueka": ("calendar", "orange"),
    "vipshop": ("shop", "gold"),
    "tiantianhaoli": ("gift", "red"),
    "baiyuan": ("ingot", "gold"),
    "meirizuanshi": ("diamond", "ice"),
    "fuhua": ("egg", "cream"),
    "jifen": ("badge", "blue"),
    "huigui": ("heart", "pink"),
    "shouchong": ("gift", "gold"),
    "touzi": ("chart", "green"),
    "dengjipaihang": ("trophy", "gold"),
    "zhanlipaihang": ("swords", "red"),
    "kuorong": ("bag", "wood"),
    "xingyunxing": ("star", "yellow"),
    "shuijing": ("crystal", "teal"),
    "gengxin": ("scroll", "blue"),
    "dafuweng": ("dice", "orange"),
    "shuangshiyi": ("red_packet", "red"),
    "zajindan": ("egg", "gold"),
    "qiandao": ("calendar", "green"),
    "zhuanpan": ("compass", "purple"),
    "caipiao": ("ticket", "pink"),
    "fudai": ("bag", "red"),
    "gonggao": ("mail", "indigo"),
    "hongbao": ("red_packet", "orange"),
    "jubaopen": ("coins", "bronze"),
    "juexing": ("gene", "purple"),
    "zhounian": ("burst", "gold"),
    "denglu": ("key", "gold"),
    "duihuan": ("ticket", "teal"),
    "jingcai": ("target", "red"),
    "xiaofei": ("diamonds", "purple"),
}
# "zhaocai" is the task screens' own icon.
# The login gift's key also stands large on its own page of a tall screen.
for name, (motif, colors) in ENTRIES.items():
    icon(f"res/itemicon/{name}.png", motif, colors, density=4 if name == "denglu" else 2)


def plate(lit):
    """The limited hub's entry plate, raised or pressed."""
    drawing = Drawing(112)
    edge, face = ("#ffe889", "#c9861a") if lit else ("#6a5dc4", "#30276f")
    drawing.shape(rect(2, 2, 108, 108, 22), (edge, face))
    drawing.shape(rect(9, 9, 94, 94, 17), ("#241d4d", mix("#241d4d", face, 0.4)), ink=1.5)
    if lit:
        for x, y in ((14, 14), (98, 98)):
            drawing.flat(sparkle(x, y, 9), "#ffffff", 0.95)
    return drawing


picture("res/views/ui_res/icon/icon_rich_up.png", plate(False))
picture("res/views/ui_res/icon/icon_rich_down.png", plate(True))
picture("btn.SELECT_BTN", plate(True))
# The VIP badge that a level gift's button may wear.
for level in range(1, 18):
    alias(f"icon.GIFT_VIP.V{level}", f"font.VIP.{level}")

