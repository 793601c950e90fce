"""Numbers that grow with a level."""

from itertools import pairwise


def through(points, x):
    """The whole number at `x` on straight lines through `points` {x: y}; level after the last."""
    for (x0, y0), (x1, y1) in pairwise(sorted(points.items())):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) // (x1 - x0)
    return points[max(points)]


def power_of(attack, hp):
    """The combat power that attack and hit points are worth, in every table."""
    return int(attack / 2 + hp / 16 + 0.5)
