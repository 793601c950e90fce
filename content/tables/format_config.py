"""Where each battle slot stands on the 640 by 960 field, and the points used when it is the target."""

COLUMNS = (150, 320, 490)
# By side: the front and the back row, the step towards the other side, and the heights of its shared points.
SIDES = {
    10: {"rows": (325, 115), "step": 110, "before": 435, "line": 325, "middle": 215, "beyond": -50},
    20: {"rows": (575, 750), "step": -85, "before": 490, "line": 750, "middle": 665, "beyond": 1000},
}


def slot_row(slot, x, y, side):
    points = [
        (x, y + side["step"]), (320, y), (-100, y + 25), (x, side["before"]), (x, side["line"]), (x, 435),
        (320, side["middle"]), (x, side["beyond"]), (-100, side["middle"]), (740, side["middle"]), (320, 435),
        (320, 665),
    ]
    return {"id": slot, "init_pos": (x, y)} | {f"pos_{n}": point for n, point in enumerate(points, 1)}


def rows():
    return [
        slot_row(base + place + 1, COLUMNS[place % 3], side["rows"][place // 3], side)
        for base, side in SIDES.items()
        for place in range(6)
    ]
