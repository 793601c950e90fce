"""The fragment exchange: every rune of the machine's top pool for the same number of fragments."""

COST = 45


def rows():
    return [{"id": kind, "fw_id": 400005001 + kind * 10000, "cost": COST} for kind in range(1, 17)]
