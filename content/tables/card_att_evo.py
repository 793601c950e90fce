"""The bonus for each number of cards of one kind consumed by composing."""

from world.growth import step_rows


def rows():
    return step_rows(40, "29502.15", "157344.8", "24585.15")
