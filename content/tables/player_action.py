"""The keyframe actions of battle units. Each is a list of steps, whose tracks run together."""

TRIGGER = {"type": "trigger"}


def track(kind, time, *value):
    return {"type": kind, "time": time} | ({"value": value} if value else {})


def step(time, scale=None, move=None, turn=None, trigger=False):
    tracks = [TRIGGER] if trigger else []
    if scale:
        tracks.append(track("scale", time, *scale))
    if move:
        tracks.append(track("move", time, *move))
    if turn is not None:
        tracks.append(track("rotation", time, turn, 0))
    return tracks


def wait(time):
    return [track("delay", time)]


ONE, REST = (1, 1), (0, 0)
IDLE = 1001
ACTIONS = {
    IDLE: [step(0.5, (0.98, 0.98), (0, -5)), step(0.5, ONE, REST)],
    1002: [step(0.2, (0.98, 0.98), (0, -15)), step(0.1, (1.1, 1.2), (0, 42), trigger=True),
           step(0.05, ONE, (0, -3)), step(0.12, ONE, REST)],
    1003: [step(0.2, (1.02, 0.95), (-25, -21), -15), step(0.12, (1, 1.05), (24, 61), 15, trigger=True),
           step(0.08, (1, 1.05), (55, -45), 45), step(0.05, (1, 1.05), (60, -43), 40),
           step(0.08, (1, 1.02), (-2, 10), 0), step(0.12, ONE, REST)],
    1004: [step(0.08, (1, 0.98), (-31, -1), -15), step(0.08, (1, 0.96), (-49, -5), -20),
           step(0.17, (1, 1.02), (11, -1), 5), step(0.12, ONE, REST, 0)],
    1005: [step(0.05, (1, 0.9), (0, -7)), step(0.1, ONE, REST, trigger=True)],
    1006: [step(0.04, (0.94, 0.94), turn=8.5) + step(0.1, move=(7, 40)),
           step(0.04, (0.94, 0.94), (2, 20), -4),
           step(0.12, ONE, REST, 0)],
    1007: [step(0.04, (0.94, 0.94), (10, -19), 8.5), step(0.04, (0.94, 0.94), (-3, -25), -3.5),
           step(0.12, ONE, REST, 0)],
    1008: [step(0.05, (1.05, 0.9), (0, -13)), step(0.1, ONE) + step(0.12, move=REST)],
    1009: [step(0.2, (1.5, 1.5), trigger=True), wait(1)],
    1010: [step(0.05, move=(0, -40), trigger=True), step(0.05, move=REST), wait(0.2)],
    1011: [step(0.2, (1.5, 1.5)), step(0.05, ONE, trigger=True)],
    1012: [],
    1013: [step(0.12, move=(0, -50)), step(0.05, move=REST, trigger=True)],
    1014: [step(0.2, (1.4, 1.4)), wait(0.05), step(0.05, (1.7, 1.7), (0, 30)),
           step(0.1, ONE, REST, trigger=True)],
    1015: [step(0.05, move=(0, 30)), step(0.1, ONE, REST, trigger=True)],
    1018: [step(0.25, (1, 1.1), (0, 69)), step(0.08, move=(0, 32)),
           step(0.04, (1, 0.95), (0, -2), trigger=True),
           step(0.04, (1, 0.9), (0, -7)), step(0.08, ONE, REST)],
    1019: [step(0.5, turn=20, trigger=True), step(0.1, turn=0)],
    1020: [step(0.5, turn=-20, trigger=True), step(0.1, turn=0)],
    1021: [step(0.15, ONE if i % 2 else (1, 0.7), trigger=i == 0) for i in range(10)],
    1022: [step(time, move=REST, trigger=i % 2 == 0) for i,
           time in enumerate((0.08, 0.28, 0.08, 0.28, 0.08, 0.08))],
    1023: [step(0.3, turn=-50), step(0.1, turn=0, trigger=True), step(0.3, turn=50),
           step(0.1, turn=0, trigger=True)],
    1024: [step(0.3, turn=-50), step(0.1, turn=0, trigger=True)],
    1025: [step(0.1, move=(0, 50)), step(0.12, move=(-70, 35)), step(0.14, move=(75, 45)),
           step(0.1, move=REST)],
    1026: [step(0.1, move=(0, -50)), step(0.12, move=(-70, -35)), step(0.14, move=(75, -45)),
           step(0.1, move=REST)],
}


def rows():
    return [{"id": id, "repeat": int(id == IDLE), "info": steps} for id, steps in ACTIONS.items()]
