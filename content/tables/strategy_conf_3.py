"""The guide book's sources: where each thing comes from."""

# By name, which is also that of its word picture: the line, and the jump.
PLACES = {
    "campaign": ("通关战役关卡", ["COPY"]),
    "achievement": ("达成各项成就", ["ACHIEVEMENTVIEW"]),
    "tower": ("挑战无尽深渊", ["FUNBENVIEW", 0, [["ATHLETICS", 2]]]),
    "arena": ("在竞技场中获胜", ["FUNBENVIEW", 0, [["ATHLETICS", 1]]]),
    "islands": ("派灵纹兽去海岛探险", ["FUNBENVIEW", 0, [["DIG_MIAN", 4]]]),
    "treasure": ("前往新大陆寻宝", ["FUNBENVIEW", 0, [["DIG_MIAN", 7]]]),
    "raid": ("挑战公会副本", ["GUILD_VIEW", 0, [["GUILD_FB", 0]]]),
    "prayer": ("每日为公会祈福", ["GUILD_VIEW", 0, [["GUIILD_QIFU", 0]]]),
    "guild": ("在公会商店兑换", ["GUILD_VIEW"]),
    "adventure": ("在探险途中获得", ["ADVENTUREVIEW"]),
    "task": ("完成日常任务", ["TASK"]),
    "signin": ("领取每日签到奖励", ["SINGNIN"]),
    "fortune": ("参加招财活动", ["ACTIVITY", 0, [["ACTIVITYZHAOCAI", 1]]]),
    "draw": ("在召唤法阵召唤", ["LUCKYDRAW"]),
    "mystery": ("在神秘商店购买", ["SHOP", 1]),
    "shop": ("在道具商店购买", ["SHOP", 2]),
}

# By sub-topic: the page's title, and its places with the level that each needs.
SOURCES = {
    201: ("获得钻石", dict(campaign=1, achievement=5, tower=20, raid=30, islands=35, treasure=30)),
    202: ("获得金币", dict(campaign=1, adventure=12, task=1, signin=1, fortune=1, islands=35, treasure=30)),
    203: ("获得徽章", dict(arena=15, islands=35)),
    204: ("获得公会贡献", dict(prayer=1, raid=30)),
    301: ("获得灵纹兽", dict(draw=1, mystery=1, adventure=12, campaign=1, tower=20, signin=1, guild=1, treasure=30)),
    302: ("获得装备", dict(shop=1, mystery=1, adventure=12, campaign=1, signin=1, guild=1, treasure=30)),
    303: ("获得进化材料", dict(tower=1)),
    304: ("获得经验方块", dict(campaign=1, adventure=12, shop=1)),
}


def rows():
    table = {}
    for parent, (title, places) in SOURCES.items():
        for key, (place, level) in enumerate(places.items(), parent * 100 + 1):
            content, jump = PLACES[place]
            table[key] = {"id": key, "content": content, "iconSrc": f"source_{place}.png", "title": title,
                          "limited_LV": level, "viewid": jump}
    return table
