"""The runes' attributes, and the lines along which they grow."""

from typing import NamedTuple

FOOD_WORTH = (10000, 40000, 60000, 80000, 100000)
FIRST_FOOD_PREFIX = 20001
TOP_LEVELS = {3: 20, 4: 30, 5: 40}


class Attribute(NamedTuple):
    stat: int
    word: str
    glyph: str
    colors: str
    # What it gains a level, as a multiple of what attack gains.
    pace: float


# By att_type, from 1.
ATTRIBUTES = (
    Attribute(102, "攻击", "攻", "red", 1),
    Attribute(105, "生命", "生", "green", 8),
    Attribute(103, "防御", "防", "blue", 0.5),
    Attribute(106, "暴击", "暴", "orange", 0.1),
    Attribute(110, "命中", "命", "yellow", 0.1),
    Attribute(109, "闪避", "闪", "teal", 0.1),
    Attribute(108, "抗暴", "抗", "purple", 0.1),
)


def prefix_of(quality, att_type):
    return (quality - 1) * 1000 + att_type
