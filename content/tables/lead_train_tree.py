"""The leader's three training trees, with their nodes and the levels of those."""

from dataclasses import dataclass

from art.icons import draw_motif
from art.svg import Drawing, ellipse
from baker import picture, rows

TYPES = {1: ("火系", "orange"), 2: ("木系", "green"), 3: ("水系", "blue")}
FIRST_COSTS = (250, 350, 500, 700, 900, 1100, 1350, 1600, 1879, 2132, 2420)


@dataclass(frozen=True)
class Node:
    number: int  # tier and index
    name: str
    effect: str
    motif: str
    max_level: int
    parents: dict
    attribute: int
    gain: int  # per level, in the attribute's unit
    cost_share: float

    def effect_at(self, level):
        value = self.gain * level
        amount = {126: f"{value / 100:g}%", 128: f"{value / 100:g}%", 202: f"{value}%", 205: f"{value}%"}
        return f"{self.effect}+{amount.get(self.attribute, value)}"


NODES = [
    Node(101, "克制强化", "克制伤害", "burst", 30, {}, 126, 50, 1),
    Node(201, "体魄锻炼", "生命", "heart", 100, {101: 10}, 105, 400, 0.4),
    Node(202, "力量锻炼", "攻击", "sword", 100, {101: 10}, 102, 50, 0.4),
    Node(301, "生生不息", "生命", "shield", 20, {201: 30}, 205, 1, 4),
    Node(302, "锐不可当", "攻击", "swords", 20, {202: 30}, 202, 1, 4),
    Node(401, "浴火重生", "复活几率", "wings", 40, {301: 10, 302: 10}, 128, 50, 6),
]
NAMES = {node.number: node.name for node in NODES}


def description(tree, node):
    cards = f"{TYPES[tree][0]}灵纹兽"
    if node.attribute == 126:
        return f"{cards}对{TYPES[tree % 3 + 1][0]}造成额外伤害"
    if node.attribute == 128:
        return f"{cards}倒下时有几率复活并恢复生命"
    return f"{'按比例' if node.attribute > 200 else ''}提升{cards}的{node.effect}"


def node_row(tree, slot, node):
    base = tree * 10000
    row = {"id": base + node.number, "kz_id": tree, "max_lev": node.max_level, "name": node.name,
           "desc": description(tree, node), "icon": f"other_pet_{6 * (tree - 1) + slot}",
           "attr_pri": base + node.number, "parent_node": [base + parent for parent in node.parents] or [0],
           "desc1": [f"{NAMES[parent]}达到{level}级" for parent, level in node.parents.items()]}
    parents = [[base + parent, level] for parent, level in node.parents.items()]
    return row | ({"parent_levs": parents} if parents else {})


def level_row(tree, node, level):
    cost = FIRST_COSTS[level] if level < len(FIRST_COSTS) else FIRST_COSTS[-1] + 300 * (level - 10)
    cost = round(cost * node.cost_share) if level < node.max_level else 0
    return {"id": (tree * 10000 + node.number) * 1000 + level, "lev": level, "cost_sjy": cost,
            "cost_jb": 10 * cost, f"att_{node.attribute}": node.gain * level,
            "d_text": node.effect_at(level) if level else " ",
            "x_text": node.effect_at(level + 1) if level < node.max_level else " "}


def node_icon(row, node):
    drawing = Drawing(96, origin=(48, 48))
    drawing.shape(ellipse(0, 0, 46), TYPES[row["kz_id"]][1])
    drawing.flat(ellipse(0, 0, 40), "#1b1433", 0.45)
    with drawing.at(scale=0.72):
        draw_motif(drawing, node.motif)
    picture(f"icon.PET_TYPE_SKILL.{row['icon']}", drawing)


for tree in TYPES:
    nodes = [node_row(tree, slot, node) for slot, node in enumerate(NODES, 1)]
    rows("lead_train_tree", [{"id": tree, "open_player_lev": 1, "up_conf": [row["id"] for row in nodes]}])
    rows("lead_train_up", nodes)
    for row, node in zip(nodes, NODES):
        rows("lead_train_up_attr", [level_row(tree, node, level) for level in range(node.max_level + 1)])
        node_icon(row, node)
