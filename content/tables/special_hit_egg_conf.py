"""The egg's recharge steps: each pays hammers once the recharges of the activity reach it."""

STEPS = [(30, 5), (50, 5), (100, 10), (200, 20), (500, 60), (1000, 100), (1500, 100), (2000, 100), (3000, 200)]


def rows():
    return [{"id": 1001 + i, "money": money, "money_zs": money * 10, "hammer": hammer}
            for i, (money, hammer) in enumerate(STEPS)]
