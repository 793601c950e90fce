"""The limited exchange: celebration tokens for rewards, each row a number of times."""

from world.items import GOLD
from world.roster import KIND_OF_ITEM

TOKEN = 221023350
NAMES = {221051010: "时空碎片", 221023005: "神话灵兽箱", 221023004: "传说灵兽箱", 221023003: "稀有灵兽箱",
         221023012: "神话装备箱", 221023011: "传说装备箱", 221023010: "稀有装备箱", GOLD: "金币",
         221015064: "五级荣辉水晶", 221015054: "五级金辉水晶", 400205001: "特级符石", 400204001: "高级符石"}
CARDS = [231007028, 231007027, 231007023, 231007024, 231007025, 231007026]
OTHERS = [(221051010, 4, 1, 999), (221023005, 1, 100, 5), (221023004, 1, 20, 10), (221023003, 1, 4, 20),
          (221023012, 1, 25, 5), (221023011, 1, 5, 10), (221023010, 1, 1, 20), (GOLD, 500000, 2, 999),
          (221015064, 1, 2, 50), (221015054, 1, 2, 50), (400205001, 1, 20, 20), (400204001, 1, 16, 20)]


def row(row_id, item_id, amount, price, count):
    name = KIND_OF_ITEM[item_id].names[0] if item_id in KIND_OF_ITEM else NAMES[item_id]
    return {"id": row_id, "title": f"兑换{name}", "count": count, "costItem": [TOKEN, price],
            "awardList": [[item_id, amount]]}


def rows():
    cards = [row(i, card, 1, 200, 1) for i, card in enumerate(CARDS, 1)]
    return cards + [row(i, *other) for i, other in enumerate(OTHERS, len(CARDS) + 1)]
