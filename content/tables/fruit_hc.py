"""The holes of the fruit tree. Page 1 gives attack and page 2 hit points; the later steps add a rating."""

WIDEST = 5
# gold, attack, and the materials as {grade * 10 + serial: count}
STEPS = (
    (2149, 156, {11: 2, 12: 2}),
    (5373, 391, {11: 5, 12: 3}),
    (10746, 783, {11: 5, 12: 6, 13: 4}),
    (17910, 1306, {12: 8, 13: 9, 14: 7, 21: 1}),
    (26865, 1959, {14: 10, 21: 6, 22: 5, 23: 3}),
    (37611, 2742, {22: 9, 23: 8, 24: 6, 31: 2}),
    (50148, 3656, {24: 10, 31: 7, 32: 6, 33: 4}),
    (64476, 4701, {33: 9, 34: 8, 41: 5, 42: 3}),
    (80595, 5876, {42: 9, 43: 8, 44: 6, 51: 2}),
    (98505, 7182, {51: 8, 52: 8, 53: 6, 54: 6}),
)
FIRST_RATED_STEP = 5


def hole_id(page, step, hole):
    return 100_000_000 + page * 10_000 + step * 100 + hole


def material_id(page, code):
    """Page 2 takes each grade's materials in the opposite order."""
    grade, serial = divmod(code, 10)
    return 710_100_000 + grade * 1000 + (serial if page == 1 else 5 - serial)


def step_rows(page, step):
    gold, attack, materials = STEPS[step - 1]
    stats = {"att_102": attack} if page == 1 else {"att_105": attack * 8}
    if step >= FIRST_RATED_STEP:
        stats["att_106" if page == 1 else "att_108"] = step
    holes = min(step, WIDEST)
    for hole in range(1, holes + 1):
        opens = [hole_id(page, step, hole + 1)] if hole < holes else []
        opens += [hole_id(page, step + 1, 1)] if hole == 1 and step < len(STEPS) else []
        yield {
            "id": hole_id(page, step, hole), "jie": step, "color": max(1, step // 2), "cost_jb": gold,
            "fruit_icon": 1_000_000 + page * 100 + step, "power": attack // 2,
            "cons": [[material_id(page, code), count] for code, count in materials.items()],
        } | stats | ({"open_hole": opens} if opens else {})


def rows():
    return [row for page in (1, 2) for step in range(1, len(STEPS) + 1) for row in step_rows(page, step)]
