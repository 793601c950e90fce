"""The skills: each is a move in an element. content/effects/skills.py stages them."""

from dataclasses import dataclass

STUN, FORTIFY, POISON, BURN, INSPIRE, DAUNT, MEND, CLEANSE = range(501001, 501009)
BUFF_NAMES = {STUN: "眩晕", POISON: "中毒", BURN: "灼烧", DAUNT: "怒气降低"}


@dataclass(frozen=True)
class Element:
    key: str
    words: tuple  # how the names of its plain and of its anger skills begin
    color: str
    debris: str  # a shared effect sprite
    ailment: int

    @property
    def hit_effect(self):
        return 405_099 + 100 * ELEMENTS.index(self)


ELEMENTS = [
    Element("fire", ("火焰", "焚天"), "#ff6a26", "flame", BURN),
    Element("thunder", ("电光", "九霄"), "#ffe23c", "spark", STUN),
    Element("water", ("水流", "沧海"), "#38a4ff", "bubble", DAUNT),
    Element("ice", ("寒冰", "极寒"), "#86ecff", "shard", STUN),
    Element("wood", ("飞叶", "森罗"), "#5fdc4c", "leaf", POISON),
    Element("earth", ("岩石", "山崩"), "#e0a050", "shard", DAUNT),
    Element("light", ("辉光", "圣耀"), "#ffdf8a", "star", BURN),
    Element("wind", ("疾风", "苍穹"), "#62f0c8", "leaf", DAUNT),
    Element("shadow", ("暗影", "幽冥"), "#b060ff", "flame", POISON),
]
ELEMENT_OF = {element.key: element for element in ELEMENTS}
AIMS = {
    "single": "敌方前排单体", "row": "敌方前排", "column": "敌方一列", "weakest": "生命最低的敌人",
    "pair": "随机两名敌人", "all": "敌方全体", "allies": "我方全体",
}


@dataclass(frozen=True)
class Move:
    number: int
    name: str
    aim: str
    percent: int
    group: int = 6  # targets in one strike group
    rage: bool = False
    ailment_chance: int = 0
    own_buff: int = 0
    shake: int = 0


MOVES = {
    "claw": Move(1, "爪", "single", 110),
    "volley": Move(2, "连弹", "row", 50),
    "pierce": Move(3, "冲击", "column", 75),
    "ram": Move(4, "猛撞", "single", 100, own_buff=FORTIFY, shake=2),
    "mend": Move(5, "甘霖", "allies", 110, rage=True),
    "flurry": Move(6, "双袭", "pair", 65, group=1),
    "orb": Move(7, "法球", "weakest", 100, ailment_chance=25),
    "cleave": Move(8, "十字斩", "column", 210, rage=True, own_buff=MEND, shake=1),
    "meteors": Move(9, "流星雨", "all", 105, rage=True, shake=2),
    "quake": Move(10, "震地击", "row", 130, rage=True, ailment_chance=40, own_buff=INSPIRE, shake=1),
    "pillars": Move(11, "审判", "all", 90, rage=True, ailment_chance=50, shake=1),
}


@dataclass(frozen=True)
class Skill:
    element: Element
    move_key: str
    fixed_id: int = 0

    @property
    def move(self):
        return MOVES[self.move_key]

    @property
    def id(self):
        return self.fixed_id or 403_060 + 100 * (ELEMENTS.index(self.element) + 1) + self.move.number

    @property
    def name(self):
        return self.element.words[self.move.rage] + self.move.name

    def effect(self, step=0):
        """The id of a step of its effect chain."""
        return 405_000 + 100 * ELEMENTS.index(self.element) + 3 * self.move.number + step

    @property
    def description(self):
        move = self.move
        if move.aim == "allies":
            return f"为{AIMS[move.aim]}恢复{move.percent}%攻击的生命，并驱散一名队友的负面状态。"
        text = f"对{AIMS[move.aim]}造成{move.percent}%的伤害"
        if move.ailment_chance:
            text += f"，有{move.ailment_chance}%几率使其{BUFF_NAMES[self.element.ailment]}"
        return text + {FORTIFY: "，自身防御提升", MEND: "，并恢复自身生命", INSPIRE: "，自身回复1点怒气", 0: ""}[move.own_buff] + "。"


def skills_of(element, role):
    """The plain attack and the anger skill of a kind."""
    nimble, healing = element in ("shadow", "wind"), element in ("light", "wood", "water")
    moves = {
        "fighter": ("claw", "cleave"),
        "striker": ("flurry" if nimble else "volley", "meteors"),
        "caster": ("orb", "mend") if healing else ("pierce", "pillars"),
        "guard": ("ram", "quake"),
    }[role]
    return [Skill(ELEMENT_OF[element], move) for move in moves]


SCRIPTED = [
    Skill(ELEMENT_OF[element], move, id)
    for id, element, move in (
        (403122, "fire", "volley"), (403125, "fire", "meteors"), (403102, "water", "pierce"),
        (403105, "water", "cleave"), (403222, "wood", "claw"), (403225, "wood", "pillars"),
        (403753, "shadow", "volley"), (403135, "shadow", "meteors"), (403455, "shadow", "quake"),
    )
]
_ROLES = ("fighter", "striker", "caster", "guard")
SKILLS = [skill for element in ELEMENTS for role in _ROLES
          for skill in skills_of(element.key, role)] + SCRIPTED
