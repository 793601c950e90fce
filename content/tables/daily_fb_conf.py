"""The four daily treasure dungeons."""

# name, place on the page, days of the week, tile, boss, what the boss says
DUNGEONS = (
    ("金币宝藏", 1, [1, 3], "jb", 631501004, ["这些金币，全都被我吸住啦！", "想拿走宝藏？先过我这一关。", "叮叮当当，真是好听的声音。"]),
    ("钻石宝藏", 4, [7], "zs", 631500204, ["亮晶晶的东西都归我！", "你的速度，追得上闪电吗？", "一周只有今天，可别错过。"]),
    ("经验宝藏", 2, [2, 4], "card", 631501204, ["变强的秘诀，就藏在冰层下面。", "来吧，让我看看你的本事！", "挨得住我一掌，宝藏就归你。"]),
    ("进化石宝藏", 3, [5, 6], "equip", 631500504, ["我守着这些石头一千年了。", "想要进化，就来撼动我吧。", "山不会动，我也不会让。"]),
)


def rows():
    for number, (name, sort, days, tile, boss, lines) in enumerate(DUNGEONS, 1):
        dungeon = 6000 + number
        yield {
            "id": dungeon, "name": name, "sort": sort, "open_time": days, "comm_limit": 2,
            "viptq_id": 40353 + number, "icon": f"icon_fuben_{tile}01", "icon1": f"icon_fuben_{tile}02",
            "mapid": f"pic_map_{number}", "mapid2": f"chapter_map_{number}", "boss_id": boss,
            "difficulty": [dungeon * 100 + level for level in range(1, 6)],
            "condition": [1, 512000, 2560000, 8500000, 17000000], "speak": lines,
        }
