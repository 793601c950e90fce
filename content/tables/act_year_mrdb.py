"""The year celebration's single recharges: the same seven tiers in each of the four stages."""

from world.items import DIAMONDS

TOKEN = 221023350
TIERS = [(60, 30, 1), (300, 150, 3), (500, 250, 5), (1000, 500, 10), (2000, 1000, 20), (5000, 2500, 50),
         (10000, 5000, 100)]


def rows():
    return [{"id": stage * 1000 + n, "gold": gold, "count": 3, "awardList": [[DIAMONDS, diamonds], [TOKEN, tokens]]}
            for stage in range(1, 5)
            for n, (gold, diamonds, tokens) in enumerate(TIERS, 1)]
