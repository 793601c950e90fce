"""The year celebration's task chest and the bundles of its limited shop."""

from world.items import DIAMONDS, GOLD, item

TOKEN = 221023350
BUNDLES = [
    (221023351, "庆典宝盒", 4, "chest pink", "一些庆典礼券", [[TOKEN, 2, 3], [TOKEN, 5, 1]]),
    (221023352, "庆典福袋", 4, "bag pink", "一些钻石", [[DIAMONDS, 200, 3], [DIAMONDS, 400, 1]]),
    (221023331, "庆典体力礼包", 4, "gift green", "一些体力药剂", [[221011003, 3, 3], [221011004, 2, 1]]),
    (221023339, "庆典金币礼包", 4, "gift gold", "一大笔金币", [[GOLD, 200000, 3], [GOLD, 500000, 1]]),
    (221023340, "庆典经验礼包", 4, "gift blue", "一些经验石", [[221064001, 3, 3], [221065001, 1, 1]]),
    (221023328, "庆典突破礼包", 5, "gift purple", "一些突破材料", [[221033002, 20, 3], [221033003, 10, 1]]),
    (221023353, "庆典符文箱", 5, "chest purple", "一枚符文", [[400204001, 1, 3], [400205001, 1, 1]]),
]


def rows():
    return [item(item_id, name, quality, icon, f"庆典限定，打开后随机获得{contents}。", drops=drops, is_use_all=1)
            for item_id, name, quality, icon, contents, drops in BUNDLES]
