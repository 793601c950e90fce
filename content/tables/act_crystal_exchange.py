"""The crystal exchange: each reward at 30% of what it is worth, paid in diamonds and crystals."""

from world.prices import WORTH

DISCOUNT = 3  # in tenths
# The title, the reward, its amount, the crystals and the exchanges allowed.
EXCHANGES = [("兑换7星灵纹蛋x1", 221023005, 1, 20, 2), ("兑换6星灵纹蛋x1", 221023004, 1, 4, 5),
             ("兑换5星灵纹蛋x2", 221023003, 2, 2, 10), ("兑换7星装备宝箱x1", 221023012, 1, 5, 2),
             ("兑换6星装备宝箱x1", 221023011, 1, 2, 5), ("兑换时空碎片x10", 221051010, 10, 2, 10)]


def rows():
    table = []
    for i, (title, item, amount, crystals, count) in enumerate(EXCHANGES, 1):
        price = round(WORTH[item] * amount)
        table.append({"id": i, "title_name": title, "awardList": [[item, amount]], "price": price, "disc": DISCOUNT,
                      "cost_diamond": price * DISCOUNT // 10, "cost_crystal": crystals, "count": count, "level": 1})
    return table
