"""The limited single-recharge tiers."""

from world.recharge import limited_single_rows


def rows():
    return limited_single_rows()
