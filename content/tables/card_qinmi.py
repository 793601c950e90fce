"""The bonds of the creatures. Each is with a kindred kind of about the same quality."""

from world.roster import KINDS, SUCCESSORS

LOWEST_BONDING = 4
ATTACK, LIFE = ("攻击", 202), ("生命", 205)
ELEMENT_BONDS = {"fire": "薪火相传", "thunder": "雷霆共鸣", "light": "日月同辉", "water": "百川归海",
                 "ice": "凌霜傲雪", "shadow": "形影不离", "wood": "同气连枝", "earth": "坚如磐石", "wind": "风云际会"}
BODY_BONDS = {"beast": "百兽同盟", "bird": "比翼齐飞", "fish": "相濡以沫", "serpent": "龙腾九霄",
              "insect": "众志成城", "golem": "金石之交"}
ROLE_BONDS = {"striker": "双锋并进", "caster": "心有灵犀", "fighter": "并肩作战", "guard": "铜墙铁壁"}
BONDING = [kind for kind in KINDS if kind.quality >= LOWEST_BONDING and kind.item_id not in SUCCESSORS.values()]


def ties_of(kind):
    """For each bond: its name, its stat, and the test that a partner has to pass."""
    ties = [
        (ELEMENT_BONDS[kind.element], ATTACK, lambda other: other.element == kind.element),
        (BODY_BONDS[kind.body], LIFE, lambda other: other.body == kind.body),
        (ROLE_BONDS[kind.role], ATTACK, lambda other: other.role == kind.role),
        ("攻守相依", LIFE, lambda other: (other.role == "guard") != (kind.role == "guard")),
        ("宿命之敌", ATTACK, lambda other: other.restraint_type != kind.restraint_type),
    ]
    return ties[:max(3, kind.quality - 2)]


def row_of(kind):
    others = sorted((other for other in BONDING if other != kind),
                    key=lambda other: (abs(other.quality - kind.quality), abs(other.number - kind.number)))
    row = {"id": 412001 + kind.number, "effect_ids": [], "effect_names": [], "plus": [], "prop_affect": []}
    for name, (stat, property_id), suits in ties_of(kind):
        partner = next(other for other in others if suits(other) and other.item_id not in row["effect_ids"])
        percent = 15 if partner.quality >= 6 else 10
        row["effect_ids"].append(partner.item_id)
        row["effect_names"].append(name)
        row["plus"].append(f"{stat}   +{percent}%")
        row["prop_affect"].append([property_id, percent])
    return row


def rows():
    return [row_of(kind) for kind in BONDING]
