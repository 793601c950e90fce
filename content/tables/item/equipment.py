"""Equipment, and the fragments of the best of it."""

from world.curves import power_of
from world.equipment import PIECES, STRENGTH
from world.items import EQUIPMENT, FROM_ADVENTURE, FROM_CAMPAIGN, fragment, item

# By part: name, motif, what it does, then attack and hit points at quality 4, and its third stat.
PARTS = {
    1: ("头冠", "crown", "提升攻击、生命和暴击伤害", 50, 600, "att_107"),
    2: ("利爪", "claw", "提升攻击和命中", 125, 0, "att_110"),
    3: ("护甲", "armor", "提升生命和抗暴", 0, 1000, "att_108"),
    4: ("护符", "amulet", "提升攻击、生命和暴击伤害", 78, 375, "att_107"),
    5: ("披风", "cloak", "提升生命和闪避", 0, 1000, "att_109"),
    6: ("灵珠", "orb", "提升攻击和暴击", 125, 0, "att_106"),
}


def icon_of(piece):
    return f"{PARTS[piece.part][1]} {piece.palette}"


def row_of(piece):
    name, _, effect, attack, hp, third_stat = PARTS[piece.part]
    attack, hp = (round(stat * STRENGTH[piece.quality]) for stat in (attack, hp))
    line = piece.growth_line
    growth = {"qh_att_pre": line, "jl_att_pre": line, "max_lvl": 200, "max_rank": 5} if line else {}
    return item(piece.item_id, piece.set_name + name, piece.quality, icon_of(piece),
                f"刻有{piece.set_name}灵纹的{name}，穿戴后{effect}。", EQUIPMENT,
                part=piece.part, suit_id=piece.suit_id, power=power_of(attack, hp),
                att_102=attack or None, att_105=hp or None, price=round(1000 * STRENGTH[piece.quality]),
                formView=[FROM_CAMPAIGN, FROM_ADVENTURE], **{third_stat: 5 * piece.quality**2}, **growth)


def rows():
    rows_by_piece = {piece: row_of(piece) for piece in PIECES}
    fragments = [
        fragment(221_080_000 + piece.quality * 1000 + piece.part * 100 + piece.serial, row,
                 icon_of(piece), 10 * (piece.quality - 3))
        for piece, row in rows_by_piece.items()
        if piece.quality >= 5 and piece.serial == 1
    ]
    return [*rows_by_piece.values(), *fragments]
