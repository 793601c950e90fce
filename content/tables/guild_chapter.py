"""The chapters of the guild dungeon. The last one only marks the end, and is never fought."""

CONTRIBUTION, BLUE_EQUIPMENT, PURPLE_CARDS = 221051004, 221023009, 221023003
REWARDS = [800, 930, 1410, 1890, 2370, 2850]
NAMES = ["荒原哨站", "迷雾沼泽", "熔岩峡谷", "霜冻冰原", "雷鸣高塔", "未知之地"]


def rows():
    for number, (name, contribution) in enumerate(zip(NAMES, REWARDS, strict=True), 1):
        chapter = 5000 + number
        row = {"id": chapter, "title": f"第{number}章", "name": name, "mapid": "pic_map_gonghui",
               "mapid2": "chapter_map_gonghui",
               "award": [[CONTRIBUTION, contribution], [PURPLE_CARDS, 1], [BLUE_EQUIPMENT, 1]],
               "levels": [chapter * 100 + stage for stage in range(1, 5)],
               "min_gx": 460 * number, "max_gx": 1022 * number, "money_gx": 153 * number, "ratio": 20,
               "damping_factor": 0}
        if number == len(NAMES):
            row["forbiden"] = True
        yield row
