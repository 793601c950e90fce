"""What an item is worth in diamonds: the price that the item shop asks for it, the price of buying it directly
where it has one, and the old price that every shop shows beside its own (the VIP goods and the VIP shop, the dice
board's shop, the limited palace and the crystal exchange); a package is worth what its goods are together. Each item
has one, wherever it is sold. The limited palace's material packages are the one exception: what they show as old is
the open-server palace's price of the same package, which rises from row to row."""

from world.items import GOLD

WORTH = {
    GOLD: 0.000623,
    221011003: 61,  # 中瓶体力药剂
    221011004: 150,  # 大瓶体力药剂
    221011009: 40,  # 中卷探险地图
    221011021: 400,  # 特级体力药剂
    221015001: 270,  # 抽奖券
    221015011: 180,  # 改名卡
    221015012: 200,  # 公会改名卡
    221015021: 430,  # 金币双倍卡
    221015022: 510,  # 经验双倍卡
    221015023: 520,  # 掉落双倍卡
    221015033: 970,  # 充值双倍卡
    221015051: 8,  # 二级金辉水晶
    221015052: 22,  # 三级金辉水晶
    221015053: 66,  # 四级金辉水晶
    221015054: 200,  # 五级金辉水晶
    221015061: 8,  # 二级荣辉水晶
    221015062: 22,  # 三级荣辉水晶
    221015063: 66,  # 四级荣辉水晶
    221015064: 200,  # 五级荣辉水晶
    221015101: 10,  # 商店刷新令
    221023002: 300,  # 精良灵兽箱
    221023003: 1280,  # 稀有灵兽箱
    221023004: 2560,  # 传说灵兽箱
    221023005: 10500,  # 神话灵兽箱
    221023006: 21,  # 冒险者宝箱
    221023007: 61,  # 突破材料箱
    221023009: 100,  # 精良装备箱
    221023010: 500,  # 稀有装备箱
    221023011: 1010,  # 传说装备箱
    221023012: 2500,  # 神话装备箱
    221023034: 2,  # 贵宾金币袋
    221023035: 100,  # 贵宾经验礼包
    221023126: 90,  # 贵宾体力礼包
    221023183: 550,  # 量子秘藏
    221033001: 1.7,  # 突破石
    221033002: 4,  # 灵纹精华
    221033003: 12,  # 灵纹之心
    221051010: 100,  # 时空碎片
    221063001: 16,  # 中级经验石
    221064001: 46,  # 高级经验石
    221065001: 90,  # 特级经验石
}
