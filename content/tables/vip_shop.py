"""The VIP shop's offers: one a day for each VIP level, keyed VIP level × 100 + day, over a cycle of days."""

from world.items import GOLD
from world.prices import WORTH
from world.vip import TOP_LEVEL

CYCLE = 15
# Day by day: the goods, with the amount at VIP 1 and what each level above adds.
GOODS = [
    (GOLD, 50000, 25000), (221015054, 1, 0.1), (221033001, 30, 2), (221023003, 1, 0), (221011004, 2, 0.2),
    (221033002, 10, 1), (221023010, 1, 0), (221015001, 1, 0.1), (221023007, 1, 0.2), (GOLD, 80000, 30000),
    (221033003, 5, 0.5), (221015064, 1, 0.1), (221023006, 1, 0), (221011003, 3, 0.3), (221023011, 1, 0),
]
# The offers that the shop is known by.
FIXED = {101: ([[GOLD, 50000]], 15, 31), 1001: ([[GOLD, 300000]], 18, 187), 1002: ([[221015054, 2]], 40, 400),
         1003: ([[221033001, 50]], 8, 85), 1009: ([[221023007, 3]], 18, 183)}


def offer(level, day):
    item, first, step = GOODS[day - 1]
    amount = max(int(first + step * (level - 1)), 1)
    old_price = round(WORTH[item] * amount)
    return [[item, amount]], max(old_price // (4 + level // 4), 5), old_price


def rows():
    result = []
    for level in range(1, TOP_LEVEL + 1):
        for day in range(1, CYCLE + 1):
            key = level * 100 + day
            goods, price, old_price = FIXED.get(key) or offer(level, day)
            result.append({"id": key, "price": price, "old_price": old_price, "goodsConf": goods})
    return result
