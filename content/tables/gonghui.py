"""The guild levels: the experience of each bar, the member limit and the prayer bar with its four chests."""

EXP = [1710, 5490, 13710, 31540, 69940, 152230, 327770, 700800, 1490740]
# The chests open at 20, 40, 60 and 80 per cent of the prayer bar.
CHESTS = [221023006, 221015006, 221023007, 221023003]
TOP_LEVEL = 10


def rows():
    for level in range(1, TOP_LEVEL + 1):
        bar = 90 + 10 * level
        row = {"id": level, "limit_count": 18 + 2 * level, "fb_daylimit": 23 + 2 * level, "qf_jindu": bar,
               "qf_awards": [[item, 1, bar * (i + 1) // 5] for i, item in enumerate(CHESTS)]}
        if level < TOP_LEVEL:
            row |= {"exp": EXP[level - 1], "src": f"icon_vip{level}"}
        yield row
