"""The creature kinds. docs/world.md explains their ids."""

from dataclasses import dataclass

# One kind a line: serial, body plan, element, role, the name of each stage, description.
KINDS_BY_QUALITY = {
    1: """
        1 insect wood striker 芽芽虫 躲在新叶背面午睡，醒来就把被子吃掉。
        2 fish water guard 泡泡鲀 一紧张就鼓成圆球，顺着溪水漂走。
        3 beast fire fighter 炭团鼠 喜欢钻进熄灭的篝火里取暖。
    """,
    2: """
        1 bird wind striker 绒风雀 羽毛比蒲公英还轻，常被自己扇的风吹跑。
        2 golem earth guard 苔石仔 发呆太久，头顶长出了一片青苔。
        3 serpent water caster 露珠蛇 每天清晨收集露水，串成项链戴着。
    """,
    3: """
        1 beast earth fighter 砂爪獾 一夜能挖出十条地道，却总忘了出口。
        2 bird fire caster 灯芯鸮 冠羽会发光，专为迷路的旅人引路。
        3 fish ice guard 薄冰鳐 贴着冰面滑行，身后留下一串霜花。
        4 insect thunder striker 电须蟋 触须一碰就冒火花，叫声像远处的雷。
        5 serpent wood caster 藤环蟒 盘在树上装成藤蔓，连小鸟都会上当。
        6 golem fire guard 陶火俑 从古窑里走出来，肚子里还留着余温。
    """,
    4: """
        1 beast wind striker 追风貂/疾风貂/旋风貂/岚影貂 跑起来只看得见一道白线。
        2 bird water caster 雨铃鹭/烟雨鹭/骤雨鹭/霖天鹭 它一鸣叫，山谷里就会落下细雨。
        3 fish fire fighter 暖泉鲤/沸泉鲤/熔泉鲤/赤潮鲤 住过的池塘都会变成温泉。
        4 serpent earth guard 岩节蛇/岩环蛇/岩脊蟒/岩城蟒 每过一年，身上就多出一节石环。
        5 insect wood striker 叶刀螂/竹刀螂/翠刃螂/森罗螂 把落叶切成两半，是它每天的功课。
        6 golem ice guard 雪墩墩/雪垒卫/冰垒卫/冰川卫 暴风雪来临时，会替小动物挡风。
        7 beast thunder fighter 响蹄羊/鸣蹄羊/雷角羊/震岳羊 蓬松的羊毛里存满了静电。
        8 bird shadow striker 墨羽鸦/暮羽鸦/夜幕鸦/永夜鸦 爱收集亮晶晶的东西，尤其是星光。
        9 fish light caster 提灯鱼/明灯鱼/华灯鱼/千灯鱼 深海里的灯火，多半是它点亮的。
        10 serpent fire striker 火绳蛇/火链蛇/炎索蟒/燎原蟒 尾巴像引信，生气时会越烧越短。
        11 insect earth guard 铜壳甲/铁壳甲/钢角甲/金城甲 能顶起比自己重百倍的石头。
        12 golem wood fighter 木桩灵/年轮灵/古木卫/参天卫 被砍倒的老树，靠灵纹重新站了起来。
        13 beast water guard 圆石獭/溪石獭/堰河獭/镇江獭 随身带着一块最心爱的鹅卵石。
        14 bird ice fighter 霜翎鸥/寒翎鸥/冰海鸥/极光鸥 追着浮冰迁徙，从不飞错方向。
        15 insect light caster 微光萤/流光萤/星光萤/银河萤 成群飞舞时，夜空像多了一条河。
    """,
    5: """
        1 fish water guard 涟漪鲸/碧波鲸/沧浪鲸/瀚海鲸王 性情温和，总把伙伴护在浪花后面。
        2 bird thunder striker 闪羽隼/电光隼/惊雷隼/九霄雷隼 俯冲时，雷声总比它晚到一步。
        3 beast fire striker 烛尾狸/焰尾狸/烈焰狸/焚天焰狸 尾尖的火苗会随着斗志越烧越旺。
        4 serpent ice caster 霜鳞蛟/寒潭蛟/冰魄蛟/玄冰蛟皇 呼出的气息能让瀑布停在半空。
        5 golem earth guard 磐石童/磐石卫/磐山将/不动山君 站定之后，连洪水也要绕路。
        6 beast light caster 月芽鹿/新月鹿/皓月鹿/望舒灵鹿 鹿角盛着月光，能抚平一切伤痛。
        7 insect shadow striker 影针蜂/暗针蜂/夜刺蜂/幽冥蜂后 振翅无声，出手只需要一瞬间。
        8 fish thunder fighter 电鳍鲨/雷鳍鲨/怒涛鲨/雷海霸鲨 背鳍划过海面，会留下蓝色的电光。
        9 bird fire caster 丹霞雉/流霞雉/赤霞鸾/霞光天鸾 展开尾羽，天边就烧起了晚霞。
        10 golem thunder fighter 磁石偶/磁甲兵/磁暴将/雷磁巨像 走到哪里，铁器就跟到哪里。
        11 serpent wind striker 风哨蛇/风翎蛇/御风蛟/长空风蛟 乘着山风滑翔，一生很少落地。
        12 beast ice fighter 雪掌熊/霜甲熊/冰岭熊/极地熊王 一掌拍下，湖面就冻到了底。
        13 bird wood fighter 青芽雀/翠叶鹰/苍林鹰/万木神鹰 羽毛是常青的叶片，落地便会发芽。
        14 insect fire guard 火漆甲/熔壳甲/熔岩甲/地火甲王 在火山口泡澡，甲壳越泡越硬。
        15 fish shadow caster 墨纱鱼/幽纱鱼/魅影鳐/深渊影鳐 吐出的墨雾里，藏着别人的梦。
    """,
    6: """
        1 beast thunder fighter 雷纹虎/奔雷虎/啸霆虎/万钧雷虎 每一道虎纹，都是被它降伏的闪电。
        2 bird ice caster 雪羽鹤/凌霜鹤/寒宫鹤/琼霄仙鹤 起舞之时，方圆十里都会飘雪。
        3 serpent fire striker 赤鳞螭/炎角螭/熔心螭/烬海炎螭 沉睡在地脉深处，翻身便是火山喷发。
        4 golem light guard 晶簇灵/水晶卫/辉晶将/圣辉晶皇 能把袭来的攻击折射成彩虹。
        5 fish wind caster 云鳍鲲/浮云鲲/凌云鲲/扶摇天鲲 在云海里遨游，把天空当作池塘。
        6 insect wood caster 花信蝶/芳华蝶/百花蝶/春神灵蝶 它飞过的地方，春天会提前到来。
        7 beast shadow striker 夜行豹/暗影豹/噬月豹/无光影豹 能从一片影子跳进另一片影子。
        8 bird light fighter 晨曦鹏/朝阳鹏/金翎鹏/曜日金鹏 每天第一个迎接太阳，羽毛因此镀金。
        9 serpent water guard 潮音蛟/回澜蛟/镇海蛟/四海蛟尊 潮起潮落，都跟着它的呼吸。
        10 golem fire fighter 炉心偶/锻火卫/熔炉将/天工炉神 胸中的炉火已经燃烧了一千年。
        11 fish ice striker 冰锥鱼/冰枪鱼/破冰鲟/凛冬枪鲟 长吻如枪，能刺穿最厚的冰山。
        12 insect earth guard 沙钳蝎/岩钳蝎/金甲蝎/大漠蝎皇 守着沙海下的古城，寸步不离。
        13 beast wood guard 苗背犀/林背犀/森甲犀/万古森犀 背上的小树林里住着许多鸟儿。
        14 bird wind striker 剪风燕/裂风燕/断云燕/天岚神燕 双翼掠过，云层便被整齐地剪开。
        15 golem shadow caster 墨碑灵/玄碑卫/镇魂碑/太古玄碑 身上刻着早已失传的灵纹。
    """,
    7: """
        1 serpent light fighter 曦光龙/耀光龙/天辉龙/创世曦龙 传说世上第一道灵纹出自它的爪下。
        4 bird fire caster 余烬凰/涅火凰/炽天凰/不灭炎凰 每次从灰烬中醒来，都比从前更耀眼。
        5 fish water guard 渊瞳鲸/归墟鲸/吞海鲸/万川渊主 天下的河流，最终都汇入它的梦里。
        6 beast ice striker 霜牙狼/凛风狼/啸雪狼/永冬狼神 一声长嚎，便能唤来整个冬天。
        10 beast light fighter 天罡虎/天威虎/天劫虎/紫霄虎神 雷纹虎历尽天劫，化成的究极之姿。
        16 serpent shadow striker 蚀影龙/蚀月龙/蚀日龙/终焉蚀龙 以灵纹为食，所到之处星辰黯淡。
        17 golem earth guard 星核灵/星岩卫/星陨将/擎天星神 随流星坠落，至今仍在仰望故乡。
        23 insect thunder striker 鸣雷蜓/惊雷蜓/霆翼蜓/九霄雷蜓 振翅之间，雷光在薄翼上跳跃。
        24 fish fire caster 焰鳍鲤/炎浪鲤/熔金鲤/赤焰龙鲤 逆流而上的那一刻，江水都被它点燃。
        25 golem ice guard 冰岩灵/霜岩卫/寒晶将/永冻冰皇 千年不化的冰川，是它沉睡时的铠甲。
        26 bird shadow striker 夜羽鸦/影羽鸦/冥羽鸦/永夜冥鸦 它的影子落到哪里，哪里便入夜。
        27 serpent wood caster 青藤蛇/翠藤蛇/古藤蛇/万木藤尊 盘踞在古树的根下，掌管森林的生长。
        28 beast earth guard 岩背熊/山背熊/峰甲熊/擎岳神熊 一掌拍下，山峦也要颤上三颤。
        99 bird light caster 星愿雀/星辉雀/星耀雀/万象星雀 只在流星雨的夜里现身，为许愿的人衔来好运。
    """,
}

# Each type restrains the next: fire burns wood, wood drinks water, and water quenches fire.
RESTRAINT_TYPES = {
    "fire": 1, "thunder": 1, "light": 1, "wood": 2, "earth": 2, "wind": 2, "water": 3, "ice": 3, "shadow": 3,
}
# How a role shares out its strength: attack, hit points.
ROLE_SHARES = {"striker": (1.6, 0.4), "caster": (1.4, 0.6), "fighter": (1.2, 0.8), "guard": (0.4, 1.6)}
GROWTH_LINES = {
    6: {"striker": 8000, "guard": 9000, "fighter": 10000, "caster": 11000},
    7: {"fighter": 12000, "caster": 13000, "striker": 14000, "guard": 15000},
}
# The result of each ultimate evolution, by the item that it starts from.
SUCCESSORS = {231006001: 231007010}


@dataclass(frozen=True)
class Kind:
    number: int  # its place in the roster, from 0
    quality: int
    serial: int
    body: str
    element: str
    role: str
    names: tuple
    description: str

    @property
    def item_id(self):
        return 231_000_000 + self.quality * 1000 + self.serial

    @property
    def stages(self):
        return range(1, len(self.names) + 1)

    def model_id(self, stage):
        """Also the id of that stage's card and of its head."""
        return 631_000_000 + self.quality * 100_000 + self.serial * 100 + stage

    @property
    def restraint_type(self):
        return RESTRAINT_TYPES[self.element]

    @property
    def growth_line(self):
        """The base key of its level, evolution and stage rows."""
        return GROWTH_LINES[self.quality][self.role] if self.quality >= 6 else (self.quality + 1) * 1000

    @property
    def first_talent(self):
        return 411001 + 10 * self.number


def _read_kinds():
    lines = [(q, line.split()) for q, text in KINDS_BY_QUALITY.items() for line in text.strip().splitlines()]
    for number, (quality, (serial, body, element, role, names, description)) in enumerate(lines):
        yield Kind(number, quality, int(serial), body, element, role, tuple(names.split("/")), description)


KINDS = list(_read_kinds())
KIND_OF_ITEM = {kind.item_id: kind for kind in KINDS}


def cards_of(quality):
    """The card items of a quality that can be found, which the result of an ultimate evolution can't."""
    return [k.item_id for k in KINDS if k.quality == quality and k.item_id not in SUCCESSORS.values()]
