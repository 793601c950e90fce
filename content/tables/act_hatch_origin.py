"""The four eggs of the hatching event: what each costs, how long it hatches and what it may pay.

Each currency of an egg's pool pays one entry, by weight: its top amount, or one of the others spread
evenly from the lowest amount up."""

from world.items import BADGES, DIAMONDS, GOLD

TOP_WEIGHT, OTHER_WEIGHT = 10000, 5000
STEPS = {GOLD: 500, DIAMONDS: 1, BADGES: 5}

# id, hatch_time, cost item, and per currency: lowest, highest and the number of pool entries.
EGGS = [
    (1, 3600, None, [(GOLD, 5000, 15000, 11), (BADGES, 100, 150, 11)]),
    (2, 7200, 221015028, [(GOLD, 40000, 60000, 10), (DIAMONDS, 10, 20, 10), (BADGES, 450, 600, 10)]),
    (3, 14400, 221015029, [(GOLD, 90000, 110000, 12), (DIAMONDS, 20, 40, 10), (BADGES, 1100, 2200, 12)]),
    (4, 28800, 221015030, [(GOLD, 180000, 220000, 13), (DIAMONDS, 50, 100, 11), (BADGES, 3000, 6000, 13)]),
]


def pool(currency, lowest, highest, entries):
    step = STEPS[currency]
    others = entries - 1
    amounts = [lowest + round((highest - lowest) * k / others / step) * step for k in range(others)]
    return [[currency, highest, 1, 0, TOP_WEIGHT]] + [[currency, amount, 4, 0, OTHER_WEIGHT] for amount in amounts]


def rows():
    table = []
    for id, hatch_time, cost, rewards in EGGS:
        row = {"id": id, "hatch_time": hatch_time,
               "expect_reward": [[currency, lowest, highest] for currency, lowest, highest, _ in rewards],
               "reward_pool": [entry for reward in rewards for entry in pool(*reward)]}
        if cost:
            row["cost_item"] = [[cost, 1]]
        table.append(row)
    return table
