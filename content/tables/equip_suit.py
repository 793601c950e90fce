"""The suits of equipment. Their pieces are those whose item names the suit."""

from world.equipment import MIXED_SUIT, PIECES

CRIT, RESISTANCE, DODGE, HIT, ATTACK, HP = 106, 108, 109, 110, 202, 205
NAMES = {ATTACK: "攻击", HP: "生命", HIT: "命中", DODGE: "闪避", CRIT: "暴击", RESISTANCE: "抗暴"}
# For two, four and six pieces: attack and hit points in percent, then a third stat and its value.
BONUSES = {
    601002: [(7, 5)],
    601003: [(5, 7)],
    601004: [(7, 5), (10, 8, HIT, 45)],
    601005: [(5, 7), (8, 10, DODGE, 60)],
    601006: [(8, 6)],
    601007: [(6, 8)],
    601008: [(8, 6), (11, 9, HIT, 90)],
    601009: [(6, 8), (9, 11, DODGE, 120)],
    601010: [(9, 7)],
    601011: [(7, 9)],
    601012: [(9, 7), (12, 10, HIT, 270)],
    601013: [(7, 9), (10, 12, DODGE, 360)],
    601014: [(10, 8), (13, 11, HIT, 450), (17, 15, CRIT, 600)],
    601015: [(8, 10), (11, 13, DODGE, 600), (15, 17, RESISTANCE, 450)],
    601016: [(9, 9), (12, 12, HIT, 450), (16, 16, DODGE, 600)],
    601017: [(11, 9), (14, 12, HIT, 900), (18, 16, CRIT, 1200)],
    601018: [(9, 11), (12, 14, DODGE, 1200), (16, 18, RESISTANCE, 900)],
    601019: [(10, 10), (13, 13, HIT, 900), (17, 17, DODGE, 1200)],
    601020: [(1, 1)],
}


def text_of(pairs):
    terms = zip(pairs[::2], pairs[1::2])
    return "  ".join(f"{NAMES[stat]} +{value}{'%' if stat > 200 else ''}" for stat, value in terms)


def suit(suit_id, bonuses):
    pieces = sorted((piece for piece in PIECES if piece.suit_id == suit_id), key=lambda piece: piece.part)
    affect = [[] for _ in range(5)]
    for index, (attack, hp, *third) in enumerate(bonuses):
        affect[2 * index] = [ATTACK, attack, HP, hp, *third]
    return {"id": suit_id, "name": f"{pieces[0].set_name}套装", "items": [piece.item_id for piece in pieces],
            "items_name": [text_of(pairs) for pairs in affect], "prop_affect": affect}


def rows():
    mixed = {"id": MIXED_SUIT, "name": "混搭套装", "items": [112_003_000 + 10_001 * part for part in range(1, 7)],
             "items_name": ["攻击 +100"] * 5, "prop_affect": [[102, 100]] * 5}
    return [mixed, *(suit(*entry) for entry in BONUSES.items())]
