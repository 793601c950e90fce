"""The recharge tiers: ten diamonds a yuan."""

from world.items import DIAMONDS

PRICES = (1000, 500, 200, 100, 50, 30, 6)


def rows():
    return [{"id": n, "rmb": yuan, "money_price": 10 * yuan, "mid": DIAMONDS} for n, yuan in enumerate(PRICES, 1)]
