"""The big world map's currencies: the flying stone that moves a base, and the fragments that its quotas pay."""

from world.items import item


def rows():
    return [
        item(221051008, "飞行石", 4, "stone teal", "迁移大世界据点时消耗。", no_tujian=1),
        item(221051010, "时空碎片", 5, "shard indigo", "在大世界采集数据源获得，可以激活和升级雪橇。", no_tujian=1),
    ]
