"""A card for each stage of each kind, and the kind's wild monster and boss."""

from world.curves import power_of
from world.roster import KINDS, ROLE_SHARES, SUCCESSORS
from world.skills import skills_of

# At the first stage, before the role takes its share. Hit points are eight times as many.
ATTACK = {1: 60, 2: 110, 3: 220, 4: 560, 5: 2800, 6: 14000, 7: 28000}
STAGE_FACTORS = {1: 1, 2: 1.3, 3: 1.7, 4: 2.2}
# An ultimate card starts its stages again, so its base holds what its predecessor had grown.
INHERITED = {"att_102": 1_500_000, "att_105": 8_000_000}
WILD, BOSS = 1_000_000, 2_000_000


def card_of(kind, stage):
    strength = ATTACK[kind.quality] * STAGE_FACTORS[stage] * (1 + kind.serial % 5 / 50)
    # Halfway to the role's share, so that a guard still hurts and a striker survives a blow.
    attack_share, hp_share = ((share + 1) / 2 for share in ROLE_SHARES[kind.role])
    attack, hp = round(strength * attack_share), round(strength * 8 * hp_share)
    rating = 20 * kind.quality + 10 * stage
    model = kind.model_id(stage)
    return {
        "id": model, "name": kind.names[stage - 1], "kz_type": kind.restraint_type,
        "res_id": model, "img_src": model, "fight_speak": f"cry_{kind.body}",
        "skills": [skill.id for skill in skills_of(kind.element, kind.role)],
        "att_102": attack, "att_103": round(strength * hp_share / 5), "att_105": hp,
        "att_106": round(rating * attack_share), "att_107": rating, "att_108": round(rating * hp_share),
        "att_109": rating // 2, "att_110": rating, "att_112": 0, "att_113": 0,
        "att_114": power_of(attack, hp), "att_115": attack // 20,
    }


def players_card_of(kind, stage):
    card = card_of(kind, stage)
    if kind.item_id in SUCCESSORS.values():
        card |= {column: card[column] + gain for column, gain in INHERITED.items()}
        card["att_114"] = power_of(card["att_102"], card["att_105"])
    return card


def monster_of(card, offset, title):
    return card | {"id": card["id"] + offset, "name": title.format(card["name"])}


def world_bosses():
    """Each fights like a kind of the roster, under a name and pictures of its own."""
    for number, name, item in ((541199999, "灭世炎龙", 231007016), (541199998, "雷狱魔像", 231007017)):
        kind = next(kind for kind in KINDS if kind.item_id == item)
        yield card_of(kind, 4) | {"id": number, "name": name, "res_id": number, "img_src": number}


def rows():
    cards = [players_card_of(kind, stage) for kind in KINDS for stage in kind.stages]
    wild = [monster_of(card_of(kind, 1), WILD, "野生{}") for kind in KINDS]
    bosses = [monster_of(card_of(kind, kind.stages[-1]), BOSS, "狂暴{}") for kind in KINDS]
    return cards + wild + bosses + list(world_bosses())
