"""The VIP shop's offers: one a day for each VIP level, keyed VIP level × 100 + day, over a cycle of days."""

from world.items import GOLD
from world.vip import TOP_LEVEL

CYCLE = 15
# Day by day: the goods, with the amount at VIP 1 and what each level above adds, and the full price of one.
GOODS = [
    (GOLD, 50000, 25000, 0.00062), (221015054, 1, 0.1, 200), (221033001, 30, 2, 1.7), (221023003, 1, 0, 300),
    (221011004, 2, 0.2, 30), (221033002, 10, 1, 4), (221023010, 1, 0, 280), (221015001, 1, 0.1, 120),
    (221023007, 1, 0.2, 61), (GOLD, 80000, 30000, 0.00062), (221033003, 5, 0.5, 12), (221015064, 1, 0.1, 200),
    (221023006, 1, 0, 90), (221011003, 3, 0.3, 61), (221023011, 1, 0, 600),
]
# The offers that the shop is known by.
FIXED = {101: ([[GOLD, 50000]], 15, 31), 1001: ([[GOLD, 300000]], 18, 187), 1002: ([[221015054, 2]], 40, 400),
         1003: ([[221033001, 50]], 8, 85), 1009: ([[221023007, 3]], 18, 183)}


def offer(level, day):
    item, first, step, full = GOODS[day - 1]
    amount = max(int(first + step * (level - 1)), 1)
    old_price = max(round(full * amount), 10)
    return [[item, amount]], max(old_price // (4 + level // 4), 5), old_price


def rows():
    result = []
    for level in range(1, TOP_LEVEL + 1):
        for day in range(1, CYCLE + 1):
            key = level * 100 + day
            goods, price, old_price = FIXED.get(key) or offer(level, day)
            result.append({"id": key, "price": price, "old_price": old_price, "goodsConf": goods})
    return result
