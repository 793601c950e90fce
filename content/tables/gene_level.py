"""Each level of each gene slot. Family 1000 has all eight slots; 2000, of the ultimate cards, has six."""

from world.roster import cards_of

GOODS, EQUIP, MONSTER = 1, 2, 3
STONE = 221033001
SLOTS_OF_FAMILY = {1000: 8, 2000: 6}
# The slot's name, its property and what each level adds. The second slot gives buffs.
SLOTS = [
    ("力量基因", "攻击", 202, 8), ("狂怒基因", None, None, None), ("生命基因", "生命", 205, 8),
    ("坚壁基因", "防御", 203, 10), ("锐眼基因", "命中", 210, 6), ("迅影基因", "闪避", 209, 6),
    ("致命基因", "暴击", 206, 6), ("始源基因", "攻击", 202, 12),
]  # fmt: skip
CARDS = cards_of(7)
FIRST_COSTS = {
    (1, 0): [[MONSTER, 231007017, 1, 0, 0]],
    (1, 1): [[MONSTER, 231007001, 1, 0, 0], [EQUIP, 112017001, 1, 0]],
    (1, 4): [[MONSTER, 231007004, 1, 0, 0], [EQUIP, 112057001, 1, 0]],
    (2, 0): [[MONSTER, 231007005, 1, 0, 0], [EQUIP, 112067001, 1, 0], [GOODS, STONE, 400]],
    (2, 1): [[MONSTER, 231007006, 1, 0, 0], [EQUIP, 112027002, 1, 1], [GOODS, STONE, 500]],
}


def effect(slot, level):
    _, word, property, percent = SLOTS[slot - 1]
    if property:
        return {"text": f"{word}+{percent * level}%", "add_att": [[property, percent * level]]}
    rank = min(level, 3)
    fury = {"text": f"怒气攻击后，攻击提高{5 * rank}%", "buff_id": [512140 + rank]}
    if level > rank:
        fury |= {"text": f"{fury['text']}；生命+{5 * (level - rank)}%", "add_att": [[205, 5 * (level - rank)]]}
    return fury


def price(slot, level):
    turn = slot + level
    usual = [[MONSTER, CARDS[turn % len(CARDS)], 1, 0, 0], [EQUIP, 112_017_001 + turn % 6 * 10_000, 1, 0]]
    if slot > 1:
        usual.append([GOODS, STONE, 200 * slot + 100 * level])
    return {"cost": FIRST_COSTS.get((slot, level), usual), "money_jb": 1_000_000 * turn}


def rows():
    return [
        {"id": family * 10000 + slot * 100 + level, "name": SLOTS[slot - 1][0]}
        | (effect(slot, level) if level > 0 else {})
        | (price(slot, level) if level < 5 else {})
        for family, slots in SLOTS_OF_FAMILY.items()
        for slot in range(1, slots + 1)
        for level in range(6)
    ]
