"""What the fruit tree is fed with: four materials in each of five grades, all from campaign stages."""

from world.campaign import material_id, material_stages
from world.items import MATERIAL, item

GRADES = [("青涩", "green"), ("清润", "blue"), ("馥郁", "purple"), ("鎏金", "gold"), ("赤霞", "red")]
MATERIALS = [("灵叶", "leaf"), ("晨露", "drop"), ("花蜜", "flower"), ("浆果", "berries")]
DIFFICULTIES = {2: "普通", 3: "精英"}


def sources(grade, serial):
    stages = material_stages(grade, serial)
    return {
        "formView": [["COPY_CHAPTER", *stage] for stage in stages],
        "mode": [DIFFICULTIES[difficulty] for difficulty, _, _ in stages],
        "jump_font": [f"第{chapter}章 第{stage}关" for _, chapter, stage in stages],
        "jump_desc": [["通关后有概率掉落"] for _ in stages],
    }


def rows():
    return [
        item(material_id(grade, serial), prefix + name, grade + 1, f"{motif} {palette}",
             f"蕴含灵气的{name}，是合成果实的材料。", MATERIAL, price=100 * 3**grade, **sources(grade, serial))
        for grade, (prefix, palette) in enumerate(GRADES, 1)
        for serial, (name, motif) in enumerate(MATERIALS, 1)
    ]
