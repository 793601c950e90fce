"""The levels of runes, by prefix * 1000 + level."""

from world.runes import ATTRIBUTES, FIRST_FOOD_PREFIX, FOOD_WORTH, TOP_LEVELS, prefix_of

FRESH_WORTH = 168
# Of the common attack rune, from level 1. The other lines are multiples of it.
NEEDS = [int(227.12 * 1.01545**step) for step in range(18)]
ATTACK = [23, 45, 68, 92, 116, 140, 165, 190, 216, 242, 268, 295, 322, 349, 377, 406, 435, 464]


def continued(values, level, step):
    return values[level - 1] if level <= len(values) else values[-1] + step * (level - len(values))


def line(quality, att_type, attribute):
    grade = quality - 2
    total = FRESH_WORTH * grade**2
    first = prefix_of(quality, att_type) * 1000
    yield {"id": first, "all_exp": total, f"att_{attribute.stat}": 0, "power": 0}
    for level in range(1, TOP_LEVELS[quality] + 1):
        need = continued(NEEDS, level, 5) * grade**2
        attack = continued(ATTACK, level, 30) * grade
        total += need
        yield {"id": first + level, "need_exp": need, "all_exp": total,
               f"att_{attribute.stat}": round(attack * attribute.pace), "power": attack // 2 + 1}


def rows():
    lines = [line(quality, *entry) for quality in TOP_LEVELS for entry in enumerate(ATTRIBUTES, 1)]
    food = [{"id": prefix * 1000, "need_exp": 0, "all_exp": worth, "power": 1}
            for prefix, worth in enumerate(FOOD_WORTH, FIRST_FOOD_PREFIX)]
    return [row for levels in lines for row in levels] + food
