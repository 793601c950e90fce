"""The stages of the guild dungeon: four a chapter, each guarded by a raging beast and its pack."""

from world.roster import KINDS

CHAPTERS = 5
WILD, BOSS = 1_000_000, 2_000_000
CONTRIBUTION, REFRESH, BLUE_EQUIPMENT, BLUE_CARDS = 221051004, 221015101, 221023009, 221023002
SPEECHES = [
    ["这片土地归我们守护！", "想过去？先问问我的爪子。"],
    ["又来了一群不怕死的。", "我已经闻到你们的气味了。"],
    ["你们的公会，够团结吗？", "一个人可打不倒我。"],
    ["终于等到像样的对手了。", "来吧，让我活动活动筋骨。"],
]


def guardians(quality):
    return [kind for kind in KINDS if kind.quality == quality and len(kind.stages) == 4]


def stage_row(chapter, stage, kinds, offset):
    kind = kinds[offset % len(kinds)]
    pack = [kinds[(offset + i) % len(kinds)].model_id(1) + WILD for i in range(1, 6)]
    boxes = [[CONTRIBUTION, 100 if chapter < 3 else 120, 10000], [REFRESH, 1, 10000],
             [BLUE_EQUIPMENT, 1, 10000], [BLUE_CARDS, 1, 10000]]
    return {"id": (5000 + chapter) * 100 + stage, "model": kind.model_id(1),
            "army": pack[:4] + [kind.model_id(4) + BOSS] + pack[4:], "awards": [boxes[stage - 1]],
            "name": f"狂暴{kind.names[0]}", "speak": SPEECHES[stage - 1]}


def rows():
    for chapter in range(1, CHAPTERS + 1):
        kinds = guardians(5 if chapter <= 3 else 6)
        for stage in range(1, 5):
            yield stage_row(chapter, stage, kinds, 1 + (chapter - 1) * 4 + stage - 1)
