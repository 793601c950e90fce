"""The gold of one gold purchase by role level: it climbs in stretches, with a leap at 122."""

# Levels at which the gold is fixed; the levels between them lie on straight lines.
POINTS = [(1, 5264), (10, 5345), (100, 10466), (121, 10912), (122, 15277), (143, 15901), (200, 17600)]


def gold_at(level):
    for (low, low_gold), (high, high_gold) in zip(POINTS, POINTS[1:]):
        if low <= level <= high:
            return low_gold + (high_gold - low_gold) * (level - low) // (high - low)
    return POINTS[-1][1]


def rows():
    return [{"id": level, "reward_jb": gold_at(level)} for level in range(1, 201)]
