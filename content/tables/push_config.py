"""The reminders that a phone shows. One without `mouth` (the month) and `day` is for today."""

REMINDERS = (
    ("新服今日开启，快来唤醒你的第一只灵纹兽！", {"mouth": 8, "day": 20, "hour": 10, "minute": 0}),
    ("次日登录礼已送达，记得来领取哦。", {"mouth": 8, "day": 21, "hour": 9, "minute": 0}),
    ("七日登录大礼正在等你，别错过啦！", {"mouth": 8, "day": 26, "hour": 9, "minute": 0}),
    ("午饭时间到，体力已经补满啦。", {"hour": 12, "minute": 0}),
    ("体力已恢复，伙伴们等着和你出发。", {"hour": 18, "minute": 0}),
    ("睡前再冒险一次吧，体力已经满了。", {"hour": 21, "minute": 30}),
)


def rows():
    for number, (text, time) in enumerate(REMINDERS, 1001):
        yield {"id": number, "title": "灵纹兽", "dec": text} | time
