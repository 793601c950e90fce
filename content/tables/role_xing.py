"""Family names for a new role: two characters each."""

NAMES = """
    欧阳 司马 上官 东方 慕容 南宫 诸葛 皇甫 尉迟 公孙 轩辕 令狐 宇文 长孙 司徒 夏侯 独孤 端木 百里 西门
    星野 云间 风谷 月见 青岚 白露 苍原 流光 雪岭 落霞
""".split()


def rows():
    return [{"id": number, "xing": name} for number, name in enumerate(NAMES, 1)]
