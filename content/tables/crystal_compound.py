"""Three crystals of a grade are cast into one of the next."""

# By the lowest crystal of a chain: the gold for each step up.
CHAINS = {
    221015050: [1000, 6000, 18000, 54000],
    221015055: [2000, 15000, 25000, 80000],
    221015060: [1500, 10000, 20000, 70000],
}


def rows():
    steps = [(first + grade, gold) for first, prices in CHAINS.items() for grade, gold in enumerate(prices)]
    return [
        {"id": number, "money_gold": gold, "cost_items": [[crystal, 3]], "get_items": [[crystal + 1, 1]]}
        for number, (crystal, gold) in enumerate(steps, 1)
    ]
