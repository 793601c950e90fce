"""The main hub's single-recharge tiers: one recharge of 30 to 1000 yuan; the last pays up to four times."""

from world.recharge import single_rows


def rows():
    return single_rows(2001)
