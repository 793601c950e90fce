"""The card items of the roster, and their fragments."""

from world.items import CARD, FROM_CAMPAIGN, FROM_DRAW, fragment, item
from world.roster import KIND_OF_ITEM, KINDS, SUCCESSORS

STAGE_NAMES = ["初阶", "中阶", "高阶", "终阶"]
NO_TALENT = 500000
TALENTS = 8
# Below this quality a card only gains levels.
LOWEST_GROWING = 4
ROLE_WORDS = {
    "striker": "出手迅猛，擅长一击制敌。",
    "caster": "操纵灵纹，适合在后排施展。",
    "fighter": "攻守兼备，哪里都能胜任。",
    "guard": "体魄强健，适合守在前排。",
}
PALETTES = {"fire": "red", "thunder": "gold", "light": "cream", "water": "blue", "ice": "ice",
            "shadow": "purple", "wood": "green", "earth": "wood", "wind": "teal"}
PREDECESSORS = {successor: first for first, successor in SUCCESSORS.items()}
ULTIMATE_STAGE = 205010


def talents(kind):
    count = TALENTS if kind.quality >= LOWEST_GROWING else 1
    return [kind.first_talent + i if i < count else NO_TALENT for i in range(TALENTS)]


def growth_columns(kind):
    if kind.quality < LOWEST_GROWING:
        return {}
    return {"jh_att_pre": kind.growth_line, "jj_att_pre": kind.growth_line,
            "jj_cl_pre": (kind.quality + 1) * 1000, "gene_pre": {6: -2000, 7: 1000}.get(kind.quality)}


def ultimate_columns(kind):
    if kind.item_id not in PREDECESSORS:
        return {"new_id": SUCCESSORS.get(kind.item_id), "formView": [FROM_DRAW, FROM_CAMPAIGN]}
    first = KIND_OF_ITEM[PREDECESSORS[kind.item_id]]
    return {"zhuan": 1, "old_id": first.item_id, "old_tianfu": talents(first), "gene_pre": 2000,
            "conditions": [[1, ULTIMATE_STAGE]]}


def row_of(kind):
    species = KIND_OF_ITEM[PREDECESSORS.get(kind.item_id, kind.item_id)]
    return item(kind.item_id, kind.names[0], kind.quality, None, kind.description, CARD,
                srcs=[kind.model_id(stage) for stage in kind.stages], jienname=STAGE_NAMES[:len(kind.stages)],
                word=f"{kind.description}\n{ROLE_WORDS[kind.role]}" if kind.quality > 1 else None,
                type_id=species.item_id,
                qinmi_id=412001 + species.number if kind.quality >= LOWEST_GROWING else None,
                tianfu_ids=talents(kind), sj_att_pre=kind.growth_line, iscard=1,
                max_lvl=220 if kind.quality >= LOWEST_GROWING else 20 * kind.quality,
                price=20 * 3**kind.quality,
                **growth_columns(kind) | ultimate_columns(kind))


def rows():
    fragments = [
        fragment(221_070_000 + kind.item_id % 10_000, row_of(kind), f"paw {PALETTES[kind.element]}",
                 10 * (kind.quality - 2), glyph=kind.names[0][-1])
        for kind in KINDS
        if kind.quality >= 5 and kind.item_id not in PREDECESSORS
    ]
    return [row_of(kind) for kind in KINDS] + fragments
