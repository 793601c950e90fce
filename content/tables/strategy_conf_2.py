"""The guide book's sub-topics. One without a jump opens its sources."""

TITLES = {2: "我要资源", 3: "我要材料", 4: "我要提升战力", 5: "我要高星灵纹兽", 6: "我要高星装备"}

LEVEL_UP, PROMOTE = (["FORMATION", 0, [["PETDETAIL", 0], ["PROMOTE_LV", page]]] for page in (1, 2))
EQUIPMENT = ["FORMATION", 0, [["EQUIPMENT_MESSAGE", 0]]]

SUB_TOPICS = {
    201: ("获得钻石", "diamond", None),
    202: ("获得金币", "gold", None),
    203: ("获得徽章", "badge", None),
    204: ("获得公会贡献", "guild", None),
    301: ("获得灵纹兽", "card", None),
    302: ("获得装备", "equipment", None),
    303: ("获得进化材料", "material", None),
    304: ("获得经验方块", "block", None),
    401: ("升级灵纹兽", "block", LEVEL_UP),
    402: ("进化灵纹兽", "material", PROMOTE),
    403: ("突破灵纹兽", "power", PROMOTE),
    404: ("强化装备", "equipment", EQUIPMENT),
    405: ("精炼装备", "stats", EQUIPMENT),
    501: ("用低星灵纹兽合成", "card", ["COMPOSE", 0]),
    601: ("用低星装备合成", "equipment", ["COMPOSE", 0]),
}


def rows():
    return {
        key: {"id": key, "content": content, "iconSrc": f"book_{icon}.png", "title": TITLES[key // 100],
              "limited_LV": 1, **({"hasNext": 0, "viewid": jump} if jump else {"hasNext": 1})}
        for key, (content, icon, jump) in SUB_TOPICS.items()
    }
