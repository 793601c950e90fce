"""The activities that the hubs list, by the server's switches. Rows 1001 to 1016 are the welfare hub's own."""

MAIN, DOUBLE_ELEVEN, LIMITED, SPEND = 1, 2, 3, 4

# id, name, on_off, sort, src
FIRST_ROWS = [
    (1001, "招财", 1, 1, "zhaocai"),
    (1002, "领体力", 1, 6, "221011004"),
    (1003, "等级豪礼", 1, 15, "dengji"),
    (1004, "礼包码", 1, 18, "221023110"),
    (1005, "每日首充", 2, 7, "meirishouchong"),
    (1006, "单笔充值", 1, 8, "danbichongzhi"),
    (1007, "每日累充", 1, 9, "meirileichong"),
    (1008, "疯狂回馈", 2, 17, "221023110"),
    (1009, "邀请好友", 1, 16, "yaoqingma"),
    (1010, "公会争榜", 2, 11, "gonghuizhengbang"),
    (1011, "灵纹神殿", 2, 12, "evolution_palace"),
    (1012, "全民土豪", 2, 10, "icon_rich_renwu1"),
    (1013, "月卡", 2, 14, "yueka"),
    (1014, "VIP商店", 1, 13, "vipshop"),
    (1015, "天天豪礼", 1, 5, "tiantianhaoli"),
    (1016, "累充返利", 2, 19, "meirileichong"),
]
SCHEDULES = {
    1010: {"openDay": 3, "mergDay": 3, "time_type": 1},
    1011: {"openDay": 7, "mergDay": 3, "time_type": 1},
    1012: {"openDay": -1, "mergDay": 1, "time_type": 1},
    1013: {"startTime": 1419436800, "endDay": 7300, "time_type": 2},
    1016: {"time_type": -1},
}

# id, actType, name, src; their sorts follow in this order.
LATER_ROWS = [
    (1017, MAIN, "新手礼包", "221023110"),
    (1018, MAIN, "百元豪礼", "baiyuan"),
    (1019, MAIN, "每日钻石", "meirizuanshi"),
    (1020, MAIN, "孵化灵蛋", "fuhua"),
    (1021, MAIN, "积分商店", "jifen"),
    (1022, MAIN, "老友回归", "huigui"),
    (1023, MAIN, "首充礼包", "shouchong"),
    (1024, MAIN, "投资计划", "touzi"),
    (1029, MAIN, "等级排行", "dengjipaihang"),
    (1030, MAIN, "战力排行", "zhanlipaihang"),
    (1031, MAIN, "扩容奖励", "kuorong"),
    (1032, MAIN, "幸运星", "xingyunxing"),
    (1040, MAIN, "水晶商店", "shuijing"),
    (1042, MAIN, "更新豪礼", "gengxin"),
    (1044, LIMITED, "大富翁", "dafuweng"),
    (1049, LIMITED, "幸运星·二", "xingyunxing"),
    (2001, DOUBLE_ELEVEN, "双十一充值", "shuangshiyi"),
    (2002, DOUBLE_ELEVEN, "双十一签到", "shuangshiyi"),
    (2003, DOUBLE_ELEVEN, "双十一转盘", "shuangshiyi"),
    (3001, LIMITED, "土豪排行", "icon_rich_renwu1"),
    (3002, LIMITED, "砸金蛋", "zajindan"),
    (3003, LIMITED, "进化殿堂", "evolution_palace"),
    (3004, LIMITED, "限时累充", "meirileichong"),
    (3005, LIMITED, "限时单充", "danbichongzhi"),
    (3006, LIMITED, "七日签到", "qiandao"),
    (3007, LIMITED, "六格转盘", "zhuanpan"),
    (3008, LIMITED, "限时月卡", "yueka"),
    (3009, LIMITED, "百元豪礼·一", "baiyuan"),
    (3010, LIMITED, "百元豪礼·二", "baiyuan"),
    (3011, LIMITED, "彩票大奖", "caipiao"),
    (3012, LIMITED, "福袋", "fudai"),
    (3013, LIMITED, "限时公告", "gonggao"),
    (3014, LIMITED, "红包拉霸", "hongbao"),
    (3015, LIMITED, "聚宝盆", "jubaopen"),
    (3016, LIMITED, "觉醒奖励", "juexing"),
    (3017, LIMITED, "每日单充", "danbichongzhi"),
    (3018, LIMITED, "周年庆典", "zhounian"),
    (3019, LIMITED, "登录豪礼", "denglu"),
    (3020, LIMITED, "限时兑换", "duihuan"),
    (3023, LIMITED, "竞猜", "jingcai"),
    (4001, SPEND, "消费豪礼", "xiaofei"),
]
LATER_EXTRAS = {
    # Seven evening draws, one a day of its week.
    3011: {"endDay": 7},
    # The notices of a new-year event: 28 January to 7 February.
    3013: {"startTime": 1769529600, "endDay": 10},
}


def rows():
    table = []
    for id, name, on_off, sort, src in FIRST_ROWS:
        table.append({"id": id, "actType": MAIN, "name": name, "on_off": on_off, "sort": sort, "lv": 1,
                      "color": 1, "src": src, **SCHEDULES.get(id, {})})
    for sort, (id, act_type, name, src) in enumerate(LATER_ROWS, 20):
        table.append({"id": id, "actType": act_type, "name": name, "on_off": 1, "sort": sort, "lv": 1,
                      "color": 1, "src": src, **LATER_EXTRAS.get(id, {})})
    return table
