"""The guardians of islands 2 to 6: a beaten guardian opens its island."""

from world.roster import KINDS

WILD, BOSS = 1_000_000, 2_000_000
WEIGHT = 10000
# By island: the guardian's card, its power, the crystals it leaves.
GUARDIANS = {
    2: (631501502, 58400, "【第一章·一】浅滩守卫", [221015058, 221015053]),
    3: (631500603, 116800, "【第一章·二】珊瑚哨兵", [221015054, 221015059, 221015064]),
    4: (631501403, 204400, "【第二章·一】礁石领主", [221015054, 221015059, 221015064]),
    5: (631500904, 321333, "【第二章·二】深渊看守", [221015054, 221015059, 221015064]),
    6: (631601301, 467333, "【第三章·一】群岛之王", [221015054, 221015059, 221015064]),
}


def army(boss_id):
    kind = next(kind for kind in KINDS if any(kind.model_id(stage) == boss_id for stage in range(1, 5)))
    pack = [other for other in KINDS if other.quality == kind.quality and other is not kind]
    wild = [pack[(kind.serial + i) % len(pack)].model_id(1) + WILD for i in range(5)]
    # The roster's raging monsters are of each kind's last stage only.
    return wild[:2] + [kind.model_id(kind.stages[-1]) + BOSS] + wild[2:]


def rows():
    for island, (boss_id, power, name, crystals) in GUARDIANS.items():
        yield {"id": 900100 + island, "boss_id": boss_id, "model": boss_id, "name": name, "power": power,
               "army": army(boss_id), "awards": [[crystal, 1, WEIGHT] for crystal in crystals],
               "match_level": 1, "max_count": 1}
