"""The talents: a block of eight for each kind, and those earned by composing."""

from world.roster import KINDS

STAT_NAMES = {106: "暴击", 108: "抗暴", 109: "闪避", 110: "命中", 202: "攻击", 205: "生命"}
INNATE_STAT = {"striker": 110, "caster": 106, "fighter": 109, "guard": 108}


def stat(property, value):
    percent = "%" if property > 200 else ""
    return {"des": f"{STAT_NAMES[property]}+{value}{percent}", "prop_affect": [[property, value]]}


def after_anger_skill(word, buff):
    return {"des": f"怒气攻击后，提高{word}1500，持续1回合", "buff_affect": [buff]}


def block_of(kind):
    first, second = (205, 202) if kind.role == "guard" else (202, 205)
    percent = 8 + 2 * max(kind.quality - 5, 0)
    return {
        kind.names[0]: stat(INNATE_STAT[kind.role], 780 + 30 * kind.quality),
        "初阶+2": stat(first, percent),
        "初阶+5": stat(second, percent),
        "突破中阶": {"des": "初始怒气加1点", "prop_affect": [[115, 1]]},
        "中阶+5": stat(first, percent),
        "突破高阶": after_anger_skill("坚韧", 501001),
        "高阶+5": stat(second, percent),
        "突破终阶": after_anger_skill("闪避", 501002),
    }


def rows():
    for kind in KINDS:
        for position, (name, effect) in enumerate(block_of(kind).items()):
            yield {"id": kind.first_talent + position, "name": name, **effect}
    for first, property in ((413001, 202), (413005, 205)):
        for rank in range(1, 5):
            yield {"id": first + rank - 1, "name": f"融合{10 * rank}只", **stat(property, 2 + 2 * rank)}
