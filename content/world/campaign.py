"""The twelve regions that the campaign leads through, five chapters to each."""

from dataclasses import dataclass

NORMAL, ELITE, NIGHTMARE = 2, 3, 7
STAGES_PER_CHAPTER = {NORMAL: 10, ELITE: 5, NIGHTMARE: 5}


@dataclass(frozen=True)
class Region:
    biome: str
    name: str
    height: int  # of its piece of the map
    elements: str  # of the creatures that live there
    chapters: str  # each is "name=landmark", where the landmark is a prop of the scenery
    moods: str  # a stage's title is one of these
    places: str  # and one of these


# fmt: off
REGIONS = [
    Region("meadow", "晨风原野", 1120, "wood wind earth",
           "启程草原=tree 落樱山坡=tree:pink 旅人集市=stall 巨石牧场=rock 晨风关口=gateway",
           "晨露 青草 暖阳 蝶舞 微风 铃兰 麦香", "小径 花田 溪畔 木桥 山丘 营地 岔路 篱笆 哨站"),
    Region("forest", "翠语森林", 1156, "wood earth thunder",
           "低语林地=pine 蘑菇村落=mushroom 萤火古道=lantern 苔痕石碑=obelisk 万年树心=tree:gold",
           "青苔 藤蔓 鸟鸣 浓荫 松果 斑驳 迷踪", "林道 树洞 空地 浅滩 吊桥 幽谷 树屋 灌丛 深处"),
    Region("coast", "碧潮海岸", 988, "water wind thunder",
           "椰风沙滩=palm 渔火码头=crate 珊瑚浅湾=crystal:pink 沉船宝地=chest 潮汐灯塔=column:silver",
           "白沙 贝壳 浪花 海鸥 咸风 珍珠 退潮", "海滩 礁石 栈桥 水湾 渔村 断崖 小岛 船坞 岬角"),
    Region("desert", "流金沙海", 1266, "earth fire wind",
           "仙人掌谷=cactus 月牙绿洲=palm 驼铃商道=stall:blue 风蚀石林=spire:bronze 黄金王陵=hoard",
           "烈日 流沙 蜃影 热风 枯骨 赤岩 鸣沙", "沙丘 古井 驿站 峡谷 荒滩 营帐 石阵 废墟 烽台"),
    Region("swamp", "迷雾沼泽", 1267, "water shadow wood",
           "芦苇湿地=reeds 枯木水乡=dead_tree 紫菇毒潭=mushroom:purple 药师小屋=flask 迷雾之眼=portal",
           "浓雾 泥泞 蛙鸣 磷火 腐叶 幽绿 沉寂", "水洼 浮桥 泥潭 草甸 渡口 孤洲 暗流 木栈 深潭"),
    Region("snow", "霜语雪岭", 1315, "ice water wind",
           "初雪松林=snow_pine 暖炉驿站=brazier 镜面冰湖=crystal:ice 极光雪峰=spire:ice 永冬之门=gateway:ice",
           "飘雪 寒风 冰凌 霜花 银白 冻云 凛冽", "山道 雪原 冰桥 松坡 冰窟 垭口 猎屋 冰瀑 绝壁"),
    Region("cave", "回声地窟", 1125, "earth shadow thunder",
           "钟乳洞厅=spire:bronze 废弃矿道=barrel 荧光菌园=mushroom:teal 地底工坊=anvil 深岩宝库=strong_door",
           "滴水 回声 昏暗 碎石 微光 锈迹 曲折", "隧道 矿坑 石厅 暗河 竖井 裂隙 轨道 石阶 密室"),
    Region("volcano", "赤焰火山", 1317, "fire earth thunder",
           "焦土荒原=dead_tree 黑曜石岭=spire 不熄熔炉=furnace 炎晶矿脉=crystal:orange 烈焰祭坛=brazier",
           "灰烬 硫磺 滚烫 火星 浓烟 赤红 沸腾", "坡道 裂谷 石桥 熔池 山腰 岩台 火口 洞穴 险径"),
    Region("ruins", "落日遗迹", 1122, "light earth fire",
           "残柱广场=column 王旗旧垒=banner 失落书库=bookcase 灵纹碑林=obelisk 落日王庭=gateway:gold",
           "残阳 断壁 古老 尘封 风化 无名 铭文", "长廊 庭院 城墙 祭台 钟楼 石道 拱门 花园 殿堂"),
    Region("night", "永夜幽境", 1272, "shadow ice light",
           "月影树海=tree:indigo 引魂灯径=lantern 梦境菌林=mushroom:blue 观星高台=orb 蚀月之门=portal",
           "月影 星屑 无声 梦魇 暮色 幽蓝 子夜", "小路 湖畔 迷宫 林间 石冢 荒野 庭园 回廊 高塔"),
    Region("crystal", "幻晶秘境", 1053, "light ice thunder",
           "紫晶山谷=crystal 蓝辉镜宫=crystal:blue 沉眠晶棺=tank 棱光尖塔=spire:indigo 万象晶核=orb:pink",
           "棱光 剔透 虹彩 共鸣 碎晶 倒影 幻色", "晶簇 镜湖 阶梯 洞天 晶桥 秘径 穹顶 矿脉 圣所"),
    Region("sky", "云上天城", 1286, "light wind thunder",
           "浮云花园=tree:pink 登天长阶=column:silver 雷鸣云台=obelisk:gold 曦光圣门=gateway:silver 灵纹之源=orb:gold",
           "流云 曙光 虹霞 天风 圣羽 金辉 凌霄", "浮岛 云桥 天阶 神殿 露台 回廊 星池 云海 尖顶"),
]
# fmt: on


@dataclass(frozen=True)
class Chapter:
    number: int
    region: Region
    name: str
    landmark: str

    def id(self, difficulty):
        return difficulty * 1000 + self.number

    def stage_ids(self, difficulty):
        return [self.id(difficulty) * 100 + n for n in range(1, STAGES_PER_CHAPTER[difficulty] + 1)]


_ENTRIES = [(region, *entry.split("=")) for region in REGIONS for entry in region.chapters.split()]
CHAPTERS = [Chapter(number, *entry) for number, entry in enumerate(_ENTRIES, 1)]


def material_id(grade, serial):
    return 710_100_000 + grade * 1000 + serial


def material_stages(grade, serial):
    """Where a material of the fruit tree drops: (difficulty, chapter, position)."""
    return [(NORMAL, 2 * grade - 1, 2 * serial), (NORMAL, 2 * grade, 2 * serial + 1), (ELITE, grade, serial)]
