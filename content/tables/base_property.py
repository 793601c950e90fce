"""The player's levels: the experience that fills each, and the role's own stats."""

from world.curves import through

TOP_LEVEL = 220
EXPERIENCE = {
    1: 1200, 12: 1233, 20: 2400, 30: 9000, 40: 30000, 60: 170000, 80: 520000,
    100: 1079376, 101: 1112710, 110: 1448196, 120: 1904292, 125: 2169460, TOP_LEVEL: 12000000,
}


def rows():
    return [
        {
            "id": level,
            "att_101": through(EXPERIENCE, level),
            "att_102": 20 + 5 * level,
            "att_103": 10 + 2 * level,
            "att_105": 200 + 40 * level,
            "att_117": through({1: 1, 10: 3, 12: 3, 100: 5}, level),
            "att_118": through({1: 5, 12: 5, 100: 50}, level),
        }
        for level in range(1, TOP_LEVEL + 1)
    ]
