"""The runes, and those that are only food for others."""

from world.items import RUNE, item
from world.runes import ATTRIBUTES, FIRST_FOOD_PREFIX, FOOD_WORTH, TOP_LEVELS, prefix_of

FROM_MYSTERY_SHOP = ["SHOP", 1]
BASE_ATTACK = 40
# Above what is added automatically.
FOOD_QUALITY = 4
FOOD_NAMES = ("微光", "初级", "中级", "高级", "特级")

# The id, the suit's word, the quality, att_type and the suit.
RUNES = [
    (400011001, "萌芽", 3, 1, 1), (400021001, "萌芽", 3, 2, 1), (400031001, "星火", 3, 3, 2), (400041001, "星火", 3, 4, 2),
    (400012001, "疾风", 4, 1, 3), (400022001, "疾风", 4, 2, 3),
    *((400002001 + att_type * 10000, "潮汐", 4, att_type, 4) for att_type in range(3, 7)),
    *((400201001 + att_type, "远古", 5, att_type, None) for att_type in range(1, 8)),
]
# The draw machine's higher pools: kind 1 to 16 of grade 3, 4 and 5, each family seven kinds wide.
MACHINE_FAMILIES = {3: ("烈阳",), 4: ("苍穹", "星辰", "曜日"), 5: ("神谕", "天启", "永恒")}
MACHINE_KINDS = {3: 4, 4: 16, 5: 16}
RUNES += [
    (400000001 + kind * 10000 + grade * 1000, MACHINE_FAMILIES[grade][(kind - 1) // len(ATTRIBUTES)], 5,
     (kind - 1) % len(ATTRIBUTES) + 1, None)
    for grade, kinds in MACHINE_KINDS.items()
    for kind in range(1, kinds + 1)
]


def rune(item_id, family, quality, att_type, suit):
    attribute = ATTRIBUTES[att_type - 1]
    base = BASE_ATTACK * (quality - 2)
    stats = {f"att_{attribute.stat}": round(base * attribute.pace)}
    if quality == 5:
        stats["att_202" if att_type % 2 else "att_205"] = 3
    return item(item_id, f"{family}{attribute.word}", quality, f"rune {attribute.colors}",
                f"镶嵌后可提升灵纹兽的{attribute.word}。", RUNE, {"glyph": attribute.glyph},
                att_type=att_type, att_pre=prefix_of(quality, att_type), max_lvl=TOP_LEVELS[quality], suit_id=suit,
                power=base // 2, formView=[FROM_MYSTERY_SHOP], **stats)


def food(grade):
    return item(400201001 + grade * 1000, f"{FOOD_NAMES[grade]}符石", FOOD_QUALITY, "rune silver",
                f"不能镶嵌。被其他符文吞噬时提供{FOOD_WORTH[grade]}点经验。", RUNE,
                {"glyph": FOOD_NAMES[grade][0]},
                att_type=0, att_pre=FIRST_FOOD_PREFIX + grade, max_lvl=0, no_tujian=1)


def rows():
    return [*(rune(*entry) for entry in RUNES), *map(food, range(len(FOOD_WORTH)))]
