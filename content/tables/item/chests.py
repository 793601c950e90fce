"""Chests. Opening one gives one of its `drops`, by weight."""

from world.equipment import equipment_of
from world.items import DIAMONDS, FROM_ADVENTURE, FROM_SHOP, GOLD, item
from world.roster import cards_of


def any_of(items):
    return [[item_id, 1, 1] for item_id in items]


STONES = [[221033001, 20, 6], [221033002, 10, 3], [221033003, 5, 1]]
CHESTS = [
    (221023002, "精良灵兽箱", 4, "card blue", "一只4星灵纹兽", any_of(cards_of(4))),
    (221023003, "稀有灵兽箱", 5, "card purple", "一只5星灵纹兽", any_of(cards_of(5))),
    (221023004, "传说灵兽箱", 6, "card gold", "一只6星灵纹兽", any_of(cards_of(6))),
    (221023005, "神话灵兽箱", 7, "card red", "一只7星灵纹兽", any_of(cards_of(7))),
    (221023006, "冒险者宝箱", 4, "chest wood", "一件适合新手的4星装备", any_of(equipment_of(4)[:6])),
    (221023007, "突破材料箱", 4, "chest green", "一些突破材料", STONES),
    (221023009, "精良装备箱", 4, "chest blue", "一件4星装备", any_of(equipment_of(4))),
    (221023010, "稀有装备箱", 5, "chest purple", "一件5星装备", any_of(equipment_of(5))),
    (221023011, "传说装备箱", 6, "chest gold", "一件6星装备", any_of(equipment_of(6))),
    (221023012, "神话装备箱", 7, "chest red", "一件7星装备", any_of(equipment_of(7))),
    (221023031, "见习灵兽箱", 3, "card green", "一只3星灵纹兽", any_of(cards_of(3))),
    (221023034, "贵宾金币袋", 3, "bag gold", "一大笔金币", [[GOLD, 20000, 3], [GOLD, 50000, 1]]),
    (221023035, "贵宾经验礼包", 4, "gift green", "一些经验石", [[221063001, 5, 3], [221064001, 2, 1]]),
    (221023110, "活动礼盒", 4, "gift pink", "一些金币或钻石", [[GOLD, 30000, 3], [DIAMONDS, 50, 1]]),
    (221023126, "贵宾体力礼包", 4, "gift blue", "一些体力药剂", [[221011003, 3, 3], [221011004, 2, 1]]),
    (221023167, "首日豪礼袋", 3, "bag green", "一些体力药剂", [[221011003, 2, 3], [221011004, 1, 1]]),
    (221023168, "次日豪礼袋", 4, "bag blue", "一些突破石", [[221033001, 10, 3], [221033001, 20, 1]]),
    (221023359, "巡回礼盒", 4, "gift gold", "一些金币或突破材料", [[GOLD, 50000, 3], [221023007, 1, 1]]),
    (221023169, "每日豪礼袋", 4, "bag purple", "一些钻石", [[DIAMONDS, 30, 3], [DIAMONDS, 80, 1]]),
    (221023170, "七日豪礼袋", 6, "bag gold", "一只6星灵纹兽", any_of(cards_of(6))),
    (221023141, "单充礼盒", 5, "gift blue", "一些钻石", [[DIAMONDS, 60, 3], [DIAMONDS, 120, 1]]),
    (221023146, "单充至尊礼盒", 7, "gift red", "一只7星灵纹兽", any_of(cards_of(7))),
    (221023147, "限时充值礼盒", 4, "gift green", "一些金币或钻石", [[GOLD, 50000, 3], [DIAMONDS, 60, 1]]),
    (221023162, "金蛋礼盒", 5, "gift gold", "一些钻石", [[DIAMONDS, 100, 3], [DIAMONDS, 300, 1]]),
    (221023177, "基因秘藏", 7, "gift red", "一只7星灵纹兽", any_of(cards_of(7))),
    (221023179, "首充典藏礼盒", 7, "gift gold", "一件7星装备", any_of(equipment_of(7))),
    (221023183, "量子秘藏", 5, "gift purple", "一些钻石", [[DIAMONDS, 200, 3], [DIAMONDS, 500, 1]]),
    (221023184, "元素秘藏", 6, "gift gold", "一件7星装备", any_of(equipment_of(7))),
    (221023187, "首充豪华礼盒", 6, "gift purple", "一只6星灵纹兽", any_of(cards_of(6))),
]


def rows():
    return [
        item(item_id, name, quality, icon, f"打开后随机获得{contents}。", drops=drops, is_use_all=1,
             formView=[FROM_SHOP, FROM_ADVENTURE])
        for item_id, name, quality, icon, contents, drops in CHESTS
    ]
