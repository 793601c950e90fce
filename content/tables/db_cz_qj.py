"""The bounds of the limited single-recharge tiers, which only the server reads."""

from world.recharge import limited_single_rows


def rows():
    return [{key: row[key] for key in ("id", "quota", "min", "max")} for row in limited_single_rows()]
