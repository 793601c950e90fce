"""The conditions for activating gene slots."""

from world.roster import KIND_OF_ITEM, cards_of

ROLE_GRADE, FB_SECTION, SELF_GENE_GRADE, RESTS_CENE_GRADE = 1, 2, 3, 4


def rows():
    yield {"id": 1001, "type": ROLE_GRADE, "cons": [100], "dec": "玩家等级达到100级"}
    yield {"id": 2001, "type": FB_SECTION, "cons": [205010], "dec": "通关普通战役第50章"}
    for family in range(1, 7):
        for n in range(1, 14):
            slot, level = (n + 1) // 2, 3 if n % 2 else 5
            key = family * 10_000_000 + slot * 100 + level
            yield {"id": 2900 + 100 * family + n, "type": SELF_GENE_GRADE, "cons": [key],
                   "dec": f"第{slot}个基因达到{level}级"}  # fmt: skip
    for n, card in enumerate(cards_of(7)[:5], 1):
        yield {"id": 4000 + n, "type": RESTS_CENE_GRADE, "cons": [card, 10000103],
               "dec": f"上阵的{KIND_OF_ITEM[card].names[0]}第1个基因达到3级"}  # fmt: skip
