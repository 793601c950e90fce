"""The evolution steps within a stage."""

from world.growth import step_rows


def rows():
    return step_rows(20, 29502, 157345, "24585.35")
