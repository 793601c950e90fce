"""The campaign's stages. `power` is the whole army's, which the stand-in shares out among it."""

import random
from dataclasses import dataclass

from world.campaign import (CHAPTERS, ELITE, NIGHTMARE, NORMAL, STAGES_PER_CHAPTER, Chapter, material_id,
                            material_stages)
from world.curves import through
from world.equipment import equipment_of
from world.roster import KINDS, cards_of

WILD, BOSS = 1_000_000, 2_000_000
EXPERIENCE_STONES = [221061001, 221062001, 221063001]
BREAKTHROUGH = [221033001, 221033002, 221033003]

# By a stage's depth: ten to a chapter, whatever its difficulty.
LEVELS = {
    NORMAL: {1: 1, 10: 10, 20: 16, 50: 28, 100: 42, 200: 70, 400: 130, 600: 190},
    ELITE: {1: 40, 200: 90, 600: 205},
    NIGHTMARE: {1: 60, 200: 110, 600: 220},
}
# By the recommended level.
POWER = {1: 700, 5: 1900, 10: 3600, 16: 7000, 28: 20000, 42: 60000, 70: 400000, 130: 2000000, 220: 8000000}
EXPERIENCE = {1: 1200, 30: 1500, 60: 4000, 100: 9000, 220: 40000}
GOLD = {1: 500, 30: 2500, 100: 12000, 220: 40000}
WORTH = {NORMAL: 1, ELITE: 2, NIGHTMARE: 3}
TRIES = {NORMAL: 10, ELITE: 5, NIGHTMARE: 3}

# The slots that an army of each size fills; the first is its leader's.
SLOTS = {1: [1], 2: [1, 4], 3: [1, 0, 2], 4: [4, 0, 1, 2], 5: [4, 0, 2, 3, 5], 6: [4, 0, 1, 2, 3, 5]}
MATERIALS = {
    stage: material_id(grade, serial)
    for grade in range(1, 6)
    for serial in range(1, 5)
    for stage in material_stages(grade, serial)
}
# What the first win adds, so that a new player soon has a team.
FIRST_GIFTS = {
    200101: [[EXPERIENCE_STONES[0], 5]],
    200103: [[231004007, 1]],
    200105: [[equipment_of(4)[0], 1]],
    200108: [[231004002, 1]],
    200110: [[BREAKTHROUGH[0], 10]],
}
PLOTS = {200101: {"plot": 1801}, 200110: {"plot_end": 1802}}
BOASTS = {
    "fire": "靠得太近，小心烫着！", "water": "尝尝浪花的厉害吧！", "wood": "这里的草木都听我的！",
    "earth": "我可是一步也不会让的。", "wind": "你追得上风吗？", "thunder": "噼里啪啦，电你没商量！",
    "ice": "把你冻成冰雕怎么样？", "light": "我的光芒，你敢直视吗？", "shadow": "嘘，我就在你的影子里。",
}  # fmt: skip
TAUNTS = ["想过去？先打赢我！", "又来了一个驯兽师。", "这里是我的地盘！", "别吵，我刚睡着呢……",
          "让我看看你的本事。", "现在回头还来得及哦。", "你的伙伴看起来不错嘛。"]  # fmt: skip


@dataclass(frozen=True)
class Stage:
    difficulty: int
    chapter: Chapter
    position: int

    @property
    def id(self):
        return self.chapter.id(self.difficulty) * 100 + self.position

    @property
    def depth(self):
        return 10 * (self.chapter.number - 1) + self.position * 10 // STAGES_PER_CHAPTER[self.difficulty]

    @property
    def level(self):
        return through(LEVELS[self.difficulty], self.depth)

    @property
    def has_boss(self):
        return self.position == STAGES_PER_CHAPTER[self.difficulty]

    @property
    def quality(self):
        """Of its army's leader."""
        return min(7, through({1: 1, 2: 2, 4: 3, 9: 4, 40: 5, 100: 6}, self.level) + self.has_boss)


def natives(stage, quality):
    """The region's kinds of about that quality, in an order that is the chapter's own."""
    elements = stage.chapter.region.elements.split()
    kinds = [kind for kind in KINDS if kind.element in elements and 0 <= quality - kind.quality <= 1]
    random.Random(stage.chapter.id(stage.difficulty)).shuffle(kinds)
    return kinds


def leader_of(stage):
    kinds = natives(stage, stage.quality)
    if stage.has_boss:
        return max(kinds, key=lambda kind: kind.quality)
    return kinds[stage.position % len(kinds)]


def army_of(stage, leader_id):
    size = through({1: 1, 2: 2, 6: 3, 14: 4, 24: 5, 36: 6}, stage.level)
    followers = natives(stage, max(1, stage.quality - 1))
    army = [0] * 6
    for index, slot in enumerate(SLOTS[size]):
        follower = followers[(stage.position + index) % len(followers)]
        army[slot] = follower.model_id(1) + WILD if index else leader_id
    return army


def title_of(stage):
    region = stage.chapter.region
    if stage.has_boss:
        return f"决战{stage.chapter.name}"
    moods, places = region.moods.split(), region.places.split()
    index = (stage.chapter.number - 1) % 5 * len(places) + stage.position - 1
    return moods[index % len(moods)] + places[index % len(places)]


def drops_of(stage):
    """{item, amount, chance in a hundred}"""
    tier = min(2, stage.level // 35)
    gear = equipment_of(4 if stage.difficulty == NORMAL else 5)
    cards = cards_of(min(4, stage.quality))
    material = MATERIALS.get((stage.difficulty, stage.chapter.number, stage.position))
    return [
        [EXPERIENCE_STONES[tier], WORTH[stage.difficulty], 100],
        [material, 1, 60] if material else [BREAKTHROUGH[tier], WORTH[stage.difficulty], 40],
        [(gear[stage.depth % len(gear)] if stage.position % 2 else cards[stage.depth % len(cards)]), 1, 15],
    ]


def row_of(stage):
    leader, level, worth = leader_of(stage), stage.level, WORTH[stage.difficulty]
    growth = leader.stages[-1] if stage.has_boss else min(leader.stages[-1], 1 + level // 45)
    model = leader.model_id(growth)
    leader_id = model + BOSS if stage.has_boss else model
    drops = drops_of(stage)
    greeting = f"{stage.chapter.name}归我管！" if stage.has_boss else TAUNTS[stage.depth % len(TAUNTS)]
    row = {
        "id": stage.id,
        "name": f"({stage.chapter.number}-{stage.position}){title_of(stage)}",
        "model": model,
        "match_level": level,
        "max_count": TRIES[stage.difficulty],
        "exp": through(EXPERIENCE, level) * worth,
        "money_jb": through(GOLD, level) * worth,
        "money_zs": 10 * worth,
        "army": army_of(stage, leader_id),
        "power": through(POWER, level) * (120 if stage.has_boss else 100) // 100,
        "awards": drops,
        "box": [drop[:2] for drop in drops],
        "speak": [greeting, BOASTS[leader.element]],
        "auto_gift": FIRST_GIFTS.get(stage.id),
        "boss_id": [leader_id] if stage.has_boss else None,
    }
    return {column: value for column, value in row.items() if value is not None} | PLOTS.get(stage.id, {})


def rows():
    return [
        row_of(Stage(difficulty, chapter, position))
        for difficulty, count in STAGES_PER_CHAPTER.items()
        for chapter in CHAPTERS
        for position in range(1, count + 1)
    ]
