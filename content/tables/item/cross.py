"""What the cross-server competitions pay: their coins, the chests of the brackets and the draw machine's token."""

from world.items import item
from world.roster import cards_of

CROSS_COINS = 221051005


def any_of(items):
    return [[item_id, 1, 1] for item_id in items]


def rows():
    return [
        item(CROSS_COINS, "神魂", 5, "flame purple", "跨服战中赢得，可以在神魂商店和神魂炼制中使用。", no_tujian=1),
        item(221023171, "跨服银宝箱", 5, "chest purple", "打开后随机获得一只5星灵纹兽。", drops=any_of(cards_of(5)),
             is_use_all=1),
        item(221023172, "跨服金宝箱", 6, "chest gold", "打开后随机获得一只6星灵纹兽。", drops=any_of(cards_of(6)),
             is_use_all=1),
        item(221023220, "巅峰宝箱", 7, "chest red", "打开后随机获得一只7星灵纹兽。", drops=any_of(cards_of(7)),
             is_use_all=1),
        item(400000000, "魂晶", 3, "shard purple", "神魂炼制的副产物，出售后可得符文碎片。", no_tujian=1),
    ]
