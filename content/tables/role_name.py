"""Given names for a new role: three characters at most, so that a whole name fits its box."""

NAMES = """
    岚 澈 羽 烁 霖 瑶 岳 翎 晴 朔 小满 惊蛰 清和 子墨 若溪 星河 逐风 听雨 望舒 长歌 知夏 凌霄 初雪 映川
    飞鸿 语棠 景行 乐游 千帆 念青 明烛 南乔 远山 拾光 问渠 踏歌 小团子 追风客 夜归人 小灯笼 摘星人 云中鹤
""".split()


def rows():
    return [{"id": number, "ming": name} for number, name in enumerate(NAMES, 1)]
