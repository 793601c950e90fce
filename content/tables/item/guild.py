"""The contribution that guild members earn, and the packs of the guild shop."""

from world.equipment import equipment_of
from world.items import BADGES, fragment, item
from world.roster import KINDS, cards_of

CONTRIBUTION = 221051004
# The guild shop's two fragments that the roster leaves free: the tiger's final form, and the star golem's.
FRAGMENTS = {221077002: (231007010, "paw purple"), 221077003: (231007017, "paw indigo")}


def any_of(items):
    return [[item_id, 1, 1] for item_id in items]


PACKS = [
    (221015066, "公会经验礼包", 4, "gift green", "一些经验石", [[221063001, 5, 3], [221064001, 2, 1]]),
    (221015067, "公会突破礼包", 4, "gift blue", "一些突破材料", [[221033001, 20, 3], [221033002, 10, 1]]),
    (221015068, "公会装备箱", 5, "chest purple", "一件5星装备", any_of(equipment_of(5))),
    (221015069, "公会体力礼包", 4, "gift teal", "一些体力药剂", [[221011003, 3, 3], [221011004, 2, 1]]),
    (221015070, "公会灵兽箱", 5, "card purple", "一只5星灵纹兽", any_of(cards_of(5))),
    (221015071, "公会秘藏", 6, "gift gold", "一只6星灵纹兽", any_of(cards_of(6))),
    (221051007, "公会徽章袋", 4, "bag purple", "一些徽章", [[BADGES, 500, 3], [BADGES, 1000, 1]]),
]


def rows():
    return [
        item(CONTRIBUTION, "公会贡献", 4, "badge green", "公会成员祈福和挑战副本获得，可以在公会商店使用。",
             no_tujian=1),
        *(item(item_id, name, quality, icon, f"打开后随机获得{contents}。", drops=drops, is_use_all=1)
          for item_id, name, quality, icon, contents, drops in PACKS),
        *(fragment(item_id, whole_row(card), icon, 50, glyph=whole_row(card)["name"][-1])
          for item_id, (card, icon) in FRAGMENTS.items()),
    ]


def whole_row(card):
    kind = next(kind for kind in KINDS if kind.item_id == card)
    return {"id": card, "name": kind.names[0], "color": kind.quality}
