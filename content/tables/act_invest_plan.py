"""The investment plan: a reward for each of seven days once the recharge target is reached."""

from world.items import DIAMONDS, GOLD

DAYS = ["第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"]
DIAMONDS_BY_DAY = [500, 800, 1000, 1200, 1400, 1600]


def rows():
    plan = [[[GOLD, 300000], [DIAMONDS, diamonds]] for diamonds in DIAMONDS_BY_DAY]
    plan.append([[GOLD, 500000], [221023005, 1]])
    return [{"id": day, "day": day, "dec": DAYS[day - 1], "itemList": items} for day, items in enumerate(plan, 1)]
