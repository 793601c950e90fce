"""Currencies, refills, growth stones and the props with a use of their own."""

from world.items import BADGES, DIAMONDS, FROM_ADVENTURE, FROM_CAMPAIGN, FROM_DUNGEON, FROM_SHOP, GOLD, item
from world.prices import WORTH

DAY = 86400
# 2024-01-01 and 2100-01-01 in UTC+8: an event long open, and one that never is.
PAST, FUTURE = 1704038400, 4102416000
SIZES = ["小", "中", "大"]


def currencies():
    return [
        item(GOLD, "金币", 3, "coin gold", "通行各地的货币，培养灵纹兽和装备都少不了它。", no_tujian=1),
        item(DIAMONDS, "钻石", 5, "diamond blue", "珍贵的宝石，可以用来抽奖和购买稀有道具。", no_tujian=1),
        item(BADGES, "徽章", 4, "badge purple", "驯兽师实力的证明，可以在商店兑换物品。", no_tujian=1),
        item(221051006, "活跃币", 4, "coin green", "完成每日任务获得，可以在活跃商店使用。", no_tujian=1),
        item(221051011, "水晶", 5, "crystal teal", "在水晶商店领取，可以与钻石一起兑换珍稀道具。", no_tujian=1),
    ]


def refills():
    families = [
        (221011002, "{}瓶体力药剂", "potion", "恢复{}点体力", [10, 20, 50]),
        (221011005, "{}捆竞技券", "ticket", "增加{}次竞技场挑战次数", [1, 3, 5]),
        (221011008, "{}卷探险地图", "compass", "增加{}次探险次数", [5, 10, 20]),
    ]
    sized = [
        item(first + i, name.format(SIZES[i]), 3 + i, f"{motif} {['green', 'blue', 'purple'][i]}",
             f"使用后{effect.format(amount)}。", exp=amount, is_use_all=1, formView=[FROM_SHOP])
        for first, name, motif, effect, amounts in families
        for i, amount in enumerate(amounts)
    ]
    return sized + [
        item(221011001, "能量果", 2, "fruit red", "香甜的果实，使用后恢复5点体力。", exp=5, is_limit=20),
        item(221011011, "跨服挑战令", 5, "banner gold", "使用后增加1次跨服挑战次数。", exp=1),
        item(221011021, "特级体力药剂", 5, "potion gold", "使用后恢复100点体力。", exp=100, is_use_all=1),
    ]


def growth_stones():
    grades = [("微光", "silver"), ("初级", "green"), ("中级", "blue"), ("高级", "purple"), ("特级", "gold")]
    to_level_up = ["FORMATION", 0, [["PETDETAIL", 0], ["PROMOTE_LV", 1]]]
    to_evolution = ["FORMATION", 0, [["PETDETAIL", 0], ["PROMOTE_LV", 2]]]
    experience = [
        item(221061001 + 1000 * i, f"{grade}经验石", i + 1, f"stone {palette}",
             f"灵纹兽吞噬后获得{300 * 4**i}点经验。", exp=300 * 4**i, buy_price=300 * 4**i, buy_type=1,
             viewid=to_level_up, formView=[FROM_SHOP, FROM_CAMPAIGN])
        for i, (grade, palette) in enumerate(grades)
    ]
    breakthrough = [
        item(221033001 + i, name, 3 + i, icon, f"灵纹兽{use}所需的材料。", viewid=to_evolution,
             formView=[FROM_DUNGEON, FROM_ADVENTURE])
        for i, (name, icon, use) in enumerate([("突破石", "glyph_stone blue", "每次突破"),
                                               ("灵纹精华", "drop purple", "突破到高阶"),
                                               ("灵纹之心", "heart red", "突破到终阶")])
    ]
    return experience + breakthrough


def red_packets():
    # Name, quality, shares, total and money type.
    packets = [("金币红包", 3, 10, 100000, 1), ("金币大红包", 4, 20, 500000, 1), ("钻石红包", 4, 10, 200, 2),
               ("钻石大红包", 5, 20, 1000, 2), ("徽章红包", 4, 10, 2000, 3), ("徽章大红包", 5, 20, 10000, 3),
               ("贡献红包", 4, 10, 1000, 4)]
    moneys = {1: ("金币", "gold"), 2: ("钻石", "blue"), 3: ("徽章", "purple"), 4: ("公会贡献", "green")}
    return [
        item(221015003 + i, name, quality, f"red_packet {moneys[money][1]}",
             f"发出后，{shares}名玩家可以分得共{total}{moneys[money][0]}。",
             ext_type=money, ext01=shares, ext02=total, ext03=money)
        for i, (name, quality, shares, total, money) in enumerate(packets)
    ]


def double_cards():
    cards = [(221015021, "金币双倍卡", "gold", "战役获得的金币", 2, PAST),
             (221015022, "经验双倍卡", "green", "战役获得的经验", 2, PAST),
             (221015023, "掉落双倍卡", "blue", "战役掉落的物品", 2, PAST),
             (221015024, "徽章双倍卡", "purple", "竞技场获得的徽章", 2, FUTURE),
             (221015033, "充值双倍卡", "orange", "下一次充值获得的钻石", 2, None),
             (221023347, "充值三倍卡", "red", "下一次充值获得的钻石", 3, None)]
    return [
        item(item_id, name, 3 + times, f"card {palette}", f"使用后，{gain}变为{times}倍。",
             marks={"glyph": times}, args={"arg1": times}, use_time=use_time,
             viewid=["ACTIVITY", 0] if use_time else None)
        for item_id, name, palette, gain, times, use_time in cards
    ]


def expedition_crystals():
    """From the second grade on, a crystal can be bought with diamonds: at its worth where it has one, and a diamond
    crystal at twice what it yields."""
    families = [(221015050, "金辉", "gold", GOLD, "金币", 5000), (221015055, "钻辉", "blue", DIAMONDS, "钻石", 5),
                (221015060, "荣辉", "purple", BADGES, "徽章", 50)]
    return [
        item(first + i, f"{grade}级{name}水晶", 2 + i, f"crystal {palette}",
             f"海岛探险时使用，可以产出{base * 3**i}{resource}。", args={"arg1": base * 3**i, "arg5": yields},
             marks={"glyph": i + 1}, **({"buy_price": WORTH.get(first + i, 10 * 3**i), "buy_type": 2} if i else {}),
             viewid=["FUNBENVIEW", 0, [["DIG_MIAN", 4]]])
        for first, name, palette, yields, resource, base in families
        for i, grade in enumerate("一二三四五")
    ]


def special_props():
    eggs = [
        item(221015025 + i, f"{name}灵蛋", 4 + i, f"egg {palette}", "倒计时结束后即可打开。",
             drops=[[DIAMONDS, 50 * (i + 1), 1]])
        for i, (name, palette) in enumerate([("翠纹", "green"), ("紫纹", "purple"), ("金纹", "gold")])
    ]
    hatching = [
        item(221015028 + i, f"{grade}孵化令", 3 + i, f"hourglass {palette}",
             f"孵化灵蛋活动中，开始孵化第{i + 2}枚灵蛋时使用。", viewid=["ACTIVITY", 0])
        for i, (grade, palette) in enumerate([("中级", "blue"), ("高级", "purple"), ("特级", "gold")])
    ]
    return eggs + hatching + [
        item(221015001, "抽奖券", 4, "ticket red", "可以进行一次抽奖，有机会获得稀有的灵纹兽。",
             viewid=["LUCKYDRAW"], formView=[FROM_SHOP]),
        item(221015002, "小喇叭", 3, "horn gold", "向全服玩家发送一条广播。", formView=[FROM_SHOP]),
        item(221015011, "改名卡", 5, "scroll blue", "可以修改一次角色的名字，过期失效。", time_limit=7 * DAY),
        item(221015012, "公会改名卡", 5, "scroll red", "会长可以修改一次公会的名字，过期失效。",
             time_limit=7 * DAY),
        item(221015065, "限时灵纹蛋", 5, "egg silver", "蛋里睡着一只月芽鹿，请在限定的时间内唤醒它。",
             time_limit=10800, drops=[[231005006, 1, 1]], no_tujian=1),
        item(221015101, "商店刷新令", 3, "swirl teal", "可以免费刷新一次神秘商店。", viewid=["SHOP", 1]),
        item(221023350, "庆典礼券", 5, "ticket pink", "庆典期间，可以在限时商店兑换奖励。", use_time=FUTURE),
    ]


def rows():
    groups = [currencies, refills, growth_stones, red_packets, double_cards, expedition_crystals,
              special_props]
    return [row for group in groups for row in group()]
