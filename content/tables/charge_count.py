"""The main hub's cumulative-recharge tiers: from 30 to 5000 yuan in all, each claimed once."""

from world.recharge import cumulative_rows


def rows():
    return cumulative_rows(1001)
