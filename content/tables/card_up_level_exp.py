"""Each level of each growth line: the experience gathered by then, and the bonus."""

from fractions import Fraction

from world.growth import LINES, bonus, nearest

TOP_LEVEL = 220


def experience(base, level):
    return nearest((Fraction(2455, 9) * level * (level + 1) - Fraction("2.6")) * LINES[base][0])


def rows():
    return [{"id": 1001, "att_101": 2}] + [
        {"id": base + level, "att_101": experience(base, level), **bonus(base, level, 840, 4480, 700)}
        for base in LINES
        for level in range(1, TOP_LEVEL + 1)
    ]
