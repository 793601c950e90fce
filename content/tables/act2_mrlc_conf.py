"""The limited cumulative-recharge tiers."""

from world.recharge import limited_cumulative_rows


def rows():
    return limited_cumulative_rows()
