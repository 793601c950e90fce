"""Outdoor scenes. A biome is given by its name; the same seed draws the same scene."""

import math
import random

from art.svg import INK, Drawing, blob, darker, ellipse, lighter, mix, polar, rect, sparkle, star
from creatures.paths import spine
from scenery import horizons
from scenery.biomes import BIOMES
from scenery.props import place

SCREEN = (640, 1422)
# The props of a vista: shares of the width and of the depth, a scale, and whether it is the biome's tall one.
ROADSIDE = [(0.17, 0.13, 0.95, False), (0.82, 0.16, 1, False), (0.04, 0.3, 1.9, True), (0.97, 0.36, 2, True),
            (0.1, 0.6, 1.4, False), (0.94, 0.8, 1.8, False), (0.02, 0.96, 2.2, False)]  # fmt: skip


def motes(d, color, scatter):
    for _ in range(int(d.width * d.height / 22000)):
        x, y, radius = scatter.uniform(0, d.width), scatter.uniform(0, d.height), scatter.uniform(1.5, 3.5)
        d.glow(x, y, radius * 4, color, 0.5)
        d.flat(ellipse(x, y, radius), color, 0.85)


def magic_circle(d, x, y, rx, ry, color):
    with d.group(f'transform="translate({x:g} {y:g}) scale(1 {ry / rx:.3f})" opacity="0.5"'):
        d.line(ellipse(0, 0, rx), color, 5)
        rings = ellipse(0, 0, rx * 0.84) + ellipse(0, 0, rx * 0.3)
        d.line(rings + star(0, 0, rx * 0.84, rx * 0.5, 8), color, 3)
        for angle in range(0, 360, 15):
            d.flat(sparkle(*polar(0, 0, rx * 0.92, angle), rx * (0.03 if angle % 30 else 0.055)), color)


class Land:
    def __init__(self, biome, size, horizon, seed):
        self.biome = BIOMES[biome]
        self.d = Drawing(*size)
        self.horizon = round(size[1] * horizon)
        self.scatter = random.Random(f"{biome} {seed}")
        self.standing = []

    def nearness(self, y):
        return (y - self.horizon) / (self.d.height - self.horizon)

    def spot(self):
        return self.scatter.uniform(0, self.d.width), self.scatter.uniform(self.horizon + 30, self.d.height)

    def sky(self):
        d, biome, y, scatter = self.d, self.biome, self.horizon, self.scatter
        d.flat(rect(0, 0, d.width, y + 40), biome.sky)
        if biome.light is horizons.moon:
            horizons.stars(d, y, scatter)
        if biome.light:
            biome.light(d, d.width * 0.72, y * 0.52)
        for index, x in enumerate(horizons.across(d, 150, scatter) if biome.clouds else ()):
            horizons.cloud(d, x, y * (0.14 + index * 0.23 % 0.55), scatter.uniform(0.55, 1.1), biome.clouds)
        # Low skies get smaller mountains, on a drawing that is as much wider.
        zoom = min(1, y / 420)
        d.width, d.height = d.width / zoom, d.height / zoom
        with d.at(scale=zoom):
            biome.far(d, round(y / zoom), biome.far_colors, scatter)
        d.width, d.height = round(d.width * zoom), round(d.height * zoom)

    def ground(self):
        d, colors = self.d, self.biome.ground
        d.flat(horizons.rolling(d, self.horizon, 16, 240, self.scatter), colors)
        for share in (0.1, 0.28, 0.55, 0.8):
            y = self.horizon + share * (d.height - self.horizon)
            d.flat(horizons.rolling(d, y, 20 + 30 * share, 260, self.scatter),
                   (colors[0] + "48", *[colors[0] + "00"] * 3))

    def litter(self):
        d, biome = self.d, self.biome
        dark = darker(biome.ground[2], 0.1)
        for _ in range(int(d.width * (d.height - self.horizon) / 6500)):
            x, y = self.spot()
            with d.at(x, y, 0.6 + 0.8 * self.nearness(y), flip=self.scatter.random() < 0.5):
                rare = self.scatter.random() < 0.25
                if biome.litter == "grass" and rare:
                    d.flat(star(0, 0, 6, 3.5), self.scatter.choice(("#ffffff", "#ffe889", "#ffb3d9")), 0.8)
                elif biome.litter == "grass":
                    d.flat("M-8 0L-11 -10L-4 -4L0 -15L3 -4L10 -11L7 0Z", dark, 0.4)
                elif biome.litter == "cracks" and rare:
                    for color, width, opacity in (("#ff5a24", 8, 0.3), ("#ffb04a", 2, 0.9)):
                        d.line("M-34 0L-16 -5L-4 3L14 -4L32 2M-4 3L0 12", color, width, opacity)
                elif rare:
                    d.line("M-26 0Q-12 -7 0 -1T28 -2", dark, 2.5, 0.3)
                else:
                    d.flat(ellipse(0, 0, 7, 4) + ellipse(12, 3, 3.5, 2), dark, 0.3)
                    d.flat(ellipse(-1, -2, 5, 2.5), biome.ground[0], 0.5)

    def patch(self, x, y, rx, ry):
        around = (polar(0, 0, self.scatter.uniform(0.94, 1.12), angle) for angle in range(0, 360, 30))
        return blob([(x + u * rx, y + v * ry) for u, v in around])

    def pave(self, road):
        d, trail, ground = self.d, self.biome.trail, self.biome.ground
        d.shape(road, (mix(trail, ground[0], 0.4), trail, mix(trail, ground[2], 0.3)),
                line=darker(ground[1], 0.12), ink=4)
        with d.inside(road):
            for _ in range(int(d.width * d.height / 9000)):
                x, y = self.spot()
                size = (5 + 24 * self.nearness(y)) * self.scatter.uniform(0.6, 1.1)
                d.flat(self.patch(x, y + 2, size, size * 0.42), darker(trail, 0.2), 0.4)
                d.flat(self.patch(x, y, size, size * 0.4), lighter(trail, 0.2), 0.6)

    def pool(self, x, y, radius):
        if self.biome.pools:
            shore = darker(self.biome.ground[1], 0.2)
            self.d.shape(self.patch(x, y, radius, radius * 0.36), self.biome.pools, line=shore, ink=5)
            self.d.line(f"M{x - radius / 2:.0f} {y - 6:.0f}h30M{x:.0f} {y + 8:.0f}h24", "#ffffff", 3, 0.55)

    def stand(self, x, y, scale, name=""):
        self.standing.append((y, x, name or self.scatter.choice(self.biome.props.split()), scale))

    def line_the_horizon(self, scale):
        for x in horizons.across(self.d, int(110 * scale) + 20, self.scatter):
            if abs(x / self.d.width - 0.5) > 0.1:
                self.stand(x, self.horizon + self.scatter.uniform(10, 34),
                           scale * self.scatter.uniform(0.75, 1.15))

    def finished(self):
        d = self.d
        for y, x, name, scale in sorted(self.standing):
            place(d, name, x, y, scale, flip=x > d.width / 2)
        if self.biome.motes:
            motes(d, self.biome.motes, self.scatter)
        d.flat(rect(0, 0, d.width, d.height), (INK + "30", *[INK + "00"] * 4, INK + "50"))
        return d


def vista(biome, size=SCREEN, *, horizon=0.47, seed=0, props=()):
    """A view along a road. `horizon` is a share of the height; `props` are more (name, x, y, scale)."""
    land = Land(biome, size, horizon, seed)
    (width, height), top = size, land.horizon + 10
    depth, middle = height - top, width / 2
    land.sky()
    land.ground()
    land.litter()
    far, near = top + depth * 0.16, top + depth * 0.3
    road = (
        f"M{middle + 4} {top}C{middle - 110} {far} {middle + 10} {near} {middle - depth * 0.34} {height + 9}"
        f"H{middle + depth * 0.3}C{middle + 190} {near} {middle - 50} {far} {middle + 26} {top}Z"
    )
    land.pave(road)
    zoom = min(1, height / 600)
    land.pool(width * 0.86, top + depth * 0.5, 100 * zoom)
    land.line_the_horizon(0.6 * zoom)
    tall = land.biome.props.split()[0]
    for x, share, scale, is_tall in ROADSIDE:
        land.stand(width * x, top + depth * share, scale * zoom, tall if is_tall else "")
    for name, x, y, scale in props:
        land.stand(x, y, scale, name)
    return land.finished()


def battleground(biome, size=SCREEN, *, seed=0):
    """A high horizon, and a clear floor for both sides."""
    land = Land(biome, size, 0.25, seed)
    d, (width, height), trail = land.d, size, land.biome.trail
    land.sky()
    land.ground()
    for share in (1, 0.9):
        d.flat(land.patch(width / 2, height * 0.56, width * 0.52 * share, height * 0.26 * share), trail, 0.3)
    land.litter()
    magic_circle(d, width / 2, height * 0.53, width * 0.4, height * 0.085, lighter(trail, 0.6))
    land.line_the_horizon(0.75)
    for index, share in enumerate((0.33, 0.37, 0.5, 0.55, 0.72, 0.78, 0.92, 0.97)):
        land.stand(width + 4 if index % 2 else -4, height * share, 0.6 + share)
    return land.finished()


def land_map(biome, size=SCREEN, *, stops=(), horizon=0.14, seed=0):
    """A land seen from above, with a road through `stops` (x, y) that the props keep clear of."""
    land = Land(biome, size, horizon, seed)
    d, trail = land.d, land.biome.trail
    road = [sample[:2] for sample in spine([(*stop, 0) for stop in stops], 10)] if stops else []
    land.sky()
    land.ground()
    land.litter()
    taken = list(road)
    for index in range(int(size[0] * size[1] / 7000)):
        x, y = land.spot()
        pool = land.biome.pools and index < 8
        if all(math.dist((x, y - 20), other) > (120 if pool else 84) for other in taken):
            taken.append((x, y))
            if pool:
                land.pool(x, y, 64)
            else:
                land.stand(x, y, land.scatter.uniform(0.65, 0.95))
    if road:
        path = "M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in road)
        d.line(path, mix(darker(trail), land.biome.ground[1], 0.4), 46)
        d.line(path, trail, 37)
    return land.finished()
