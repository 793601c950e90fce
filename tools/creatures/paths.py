"""Paths of absolute M, L, Q, C and Z commands only, which can be mirrored and measured."""

import math
import re

from art.svg import blob, polar, polygon

ARC = 0.5523  # how far a quarter circle's control points reach


def segments(path):
    for command, numbers in re.findall(r"([MLQC])([^A-Z]*)", path):
        values = [float(number) for number in numbers.split()]
        yield command, list(zip(values[::2], values[1::2]))


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def points_on(path):
    last = None
    for command, points in segments(path):
        for share in (0.25, 0.5, 0.75, 1) if command in "QC" else ():
            hull = [last, *points]
            while len(hull) > 1:
                hull = [between(a, b, share) for a, b in zip(hull, hull[1:])]
            yield hull[0]
        last = points[-1]
        yield last


def symmetric(half):
    """Closes a right half, which starts and ends on x = 0, with its mirror image."""
    steps = list(segments(half))
    back = []
    for (_, before), (command, points) in reversed(list(zip(steps, steps[1:]))):
        back.append(command + " ".join(f"{-x:g} {y:g}" for x, y in [*points[-2::-1], before[-1]]))
    return half + "".join(back) + "Z"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    corners = [(0, -1), (1, 0), (0, 1), (-1, 0), (0, -1)]
    path = f"M{x:.1f} {y - ry:.1f}"
    for (ax, ay), (bx, by) in zip(corners, corners[1:]):
        controls = ((ax + ARC * bx, ay + ARC * by), (bx + ARC * ax, by + ARC * ay), (bx, by))
        path += "C" + " ".join(f"{x + u * rx:.1f} {y + v * ry:.1f}" for u, v in controls)
    return path + "Z"


def rounded(points, radius=8):
    """A polygon with its corners rounded off."""
    path = ""
    for before, corner, after in zip([points[-1], *points], points, [*points[1:], points[0]]):
        (ax, ay), (bx, by) = (
            between(corner, end, min(0.5, radius / math.dist(corner, end))) for end in (before, after)
        )
        path += f"{'L' if path else 'M'}{ax:.1f} {ay:.1f}Q{corner[0]:.1f} {corner[1]:.1f} {bx:.1f} {by:.1f}"
    return path + "Z"


def box(x, y, width, height, radius=10):
    """Centred on (x, y)."""
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    return rounded([(x + u * width / 2, y + v * height / 2) for u, v in corners], radius)


def spine(joints, steps=6):
    """A smooth line through joints of (x, y, radius), as (x, y, radius, heading in degrees)."""
    padded = [joints[0], *joints, joints[-1]]
    samples = []
    for index in range(len(joints) - 1):
        for step in range(steps):
            t = step / steps
            samples.append([
                b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                for a, b, c, d in zip(*padded[index : index + 4])
            ])  # fmt: skip
    samples.append(joints[-1])
    neighbours = zip([samples[0], *samples], [*samples[1:], samples[-1]])
    headings = (math.degrees(math.atan2(b[0] - a[0], a[1] - b[1])) for a, b in neighbours)
    return [(*sample, heading) for sample, heading in zip(samples, headings)]


def tube(*joints):
    """A limb, tail or horn with round ends, through joints of (x, y, radius)."""
    line = spine(joints)

    def side(samples, turn):
        x, y, radius, heading = samples[-1]
        cap = [polar(x, y, radius, heading + turn + angle) for angle in (36, 72, 108, 144)]
        return [polar(x, y, radius, heading + turn) for x, y, radius, heading in samples] + cap

    return blob(side(line, -90) + side(line[::-1], 90))


def fluff(x, y, rx, ry, count=10, puff=1.3):
    """A cloud of wool or leaves."""

    def point(step, reach):
        u, v = polar(0, 0, reach, step * 360 / count)
        return f"{x + u * rx:.1f} {y + v * ry:.1f}"

    bumps = (f"C{point(i + 0.05, puff)} {point(i + 0.95, puff)} {point(i + 1, 1)}" for i in range(count))
    return f"M{point(0, 1)}{''.join(bumps)}Z"


def diamond(x, y, rx, ry):
    return polygon([(x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y)])
