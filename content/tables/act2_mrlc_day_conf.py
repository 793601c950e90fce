"""The daily cumulative-recharge tiers, which only the server reads: the limited thresholds, smaller gifts."""

from world.items import GOLD
from world.recharge import limited_cumulative_rows

SMALLER = [[[GOLD, 30000], [221023002, 2], [221023010, 1]], [[GOLD, 60000], [221023002, 3], [221023010, 2]],
           [[GOLD, 120000], [221023003, 1], [221023010, 3]], [[GOLD, 250000], [221023003, 2], [221023010, 5]],
           [[GOLD, 500000], [221023003, 4], [221023010, 7]], [[GOLD, 800000], [221023003, 6], [221023010, 10]]]
LARGEST = [[GOLD, 1100000], [221023003, 10], [221023010, 15]]


def rows():
    return [{"id": row["id"], "quota": row["quota"], "count": 1,
             "gifts": SMALLER[place] if place < len(SMALLER) else LARGEST}
            for place, row in enumerate(limited_cumulative_rows())]
