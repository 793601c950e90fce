"""Layers, clips and effects, and how they become animation files and rows of the effect table."""

import math
from dataclasses import dataclass, field, replace

from baker import data, rows
from effects.sprites import SPRITES, Sprite

SAMPLES_A_SECOND = 30
# How far x, y, the two scales, the rotation and the alpha may stray where a key is left out.
TOLERANCES = (0.4, 0.4, 0.006, 0.006, 0.6, 0.015)


def ease_out(*stops):
    """Runs through the stops fast at first, then slowly."""
    return lambda u: value_at(stops, 1 - (1 - u) ** 3)


def ease_in(*stops):
    return lambda u: value_at(stops, u * u)


def wave(low, high, cycles=1, phase=0.0):
    """Swings from `low` to `high` and back."""
    return lambda u: low + (high - low) * (1 - math.cos((u * cycles + phase) * math.tau)) / 2


def value_at(track, u):
    """A track is a number, evenly spaced stops, {share: value}, or a function of the share `u`."""
    if callable(track):
        return track(u)
    if isinstance(track, (int, float)):
        return track
    if not isinstance(track, dict):
        track = {i / (len(track) - 1): stop for i, stop in enumerate(track)}
    stops = sorted(track.items())
    for (before, low), (after, high) in zip(stops, stops[1:]):
        if u <= after:
            return low + (high - low) * max(u - before, 0) / (after - before)
    return stops[-1][1]


@dataclass
class Layer:
    """One picture, or a carrier of `children`, shown from `start` for `length` seconds.

    `image` is a shared sprite's name, a Sprite, or any picture's key or path. All that follows `length`,
    up to `alpha`, is a track. Without a `length` the layer lasts as long as its clip.
    """

    image: object = None
    start: float = 0
    length: float | None = None
    x: object = 0
    y: object = 0
    size: object = None  # the width in points, for a sprite
    scale: object = 1
    wide: object = 1
    tall: object = 1
    turn: object = 0  # degrees, clockwise
    alpha: object = 1
    color: str = "#ffffff"
    glows: bool = False
    anchor: tuple = (0.5, 0.5)
    children: list = field(default_factory=list)

    @property
    def sprite(self):
        return self.image if isinstance(self.image, Sprite) else SPRITES.get(self.image)

    def pose(self, u):
        scale = value_at(self.scale, u)
        if self.size is not None:
            scale *= value_at(self.size, u) / self.sprite.width
        x, y, wide, tall, turn, alpha = (
            value_at(track, u) for track in (self.x, self.y, self.wide, self.tall, self.turn, self.alpha)
        )
        return (x, y, scale * wide, scale * tall, turn, alpha)


def flatten(parts):
    """The layers in any nesting of lists and generators."""
    if isinstance(parts, Layer):
        return [parts]
    return [layer for part in parts for layer in flatten(part)]


def group(*parts, **tracks):
    """Moves, scales or fades several layers as one. Their times stay those of the clip."""
    return Layer(children=flatten(parts), **tracks)


def delayed(seconds, *parts):
    return [
        replace(layer, start=layer.start + seconds, children=delayed(seconds, layer.children))
        for layer in flatten(parts)
    ]


def _between(first, last, key):
    share = (key[0] - first[0]) / (last[0] - first[0])
    return all(
        abs(low + (high - low) * share - value) <= tolerance
        for low, high, value, tolerance in zip(first[1:], last[1:], key[1:], TOLERANCES)
    )


def _keys(layer, start, length):
    """The layer's poses, without those that lie on the way between two others."""
    steps = max(8, math.ceil(length * SAMPLES_A_SECOND)) if length < 6 else 6 * SAMPLES_A_SECOND
    samples = [(start + length * i / steps, *layer.pose(i / steps)) for i in range(steps + 1)]
    kept = [0]
    for i in range(2, len(samples)):
        if not all(_between(samples[kept[-1]], samples[i], key) for key in samples[kept[-1] + 1 : i]):
            kept.append(i - 1)
    return [[round(value, 3) for value in samples[i]] for i in (*kept, steps)]


class Clip:
    """Plays once and stays on its last picture. `events` gives the time of each named frame event."""

    loops = False

    def __init__(self, duration, *parts, events=None):
        self.duration = duration
        self.layers = flatten(parts)
        self.events = list(events.items() if isinstance(events, dict) else events or ())

    def sprites(self):
        pending = list(self.layers)
        for layer in pending:
            pending.extend(layer.children)
        return {layer.sprite for layer in pending if layer.sprite}

    def document(self):
        entries = []
        for layer in self.layers:
            self._write(layer, None, entries)
        events = sorted([time, name] for name, time in self.events)
        return {"duration": self.duration, "loop": self.loops, "events": events, "layers": entries}

    def _write(self, layer, parent, entries, wraps=True):
        length = layer.length or max(self.duration - layer.start, 0.001)
        entry = {"keys": _keys(layer, layer.start, length)}
        if layer.image:
            entry["image"] = layer.sprite.path if layer.sprite else layer.image
            entry["color"] = list(bytes.fromhex(layer.color[1:]))
            entry["additive"] = layer.glows
            entry["anchor"] = layer.anchor
        if parent is not None:
            entry["parent"] = parent
        entries.append(entry)
        index = len(entries) - 1
        overruns = wraps and self.loops and layer.start + length > self.duration + 0.001
        for child in layer.children:
            self._write(child, index, entries, wraps and not overruns)
        if overruns:
            self._write(delayed(-self.duration, layer)[0], parent, entries, wraps=False)


class Loop(Clip):
    """Never ends. A layer that runs past the end goes on at the beginning."""

    loops = True


class Effect:
    """A row of the effect table with its clips. `columns` are the row's other columns.

    With `skeleton` it is stored under that key; with `skeleton` and no clips it shares another's file.
    """

    def __init__(self, id, name, *clips, skeleton=None, body=(-50, -50, 100, 100), **columns):
        self.key = skeleton or int(f"7{id}1")
        self.clips = clips
        self.body = body
        self.row = {"id": id, "name": name, "effect_id": self.key, **columns}

    @property
    def path(self):
        return f"res/effects/{self.key // 10 * 10}/{self.key}.json"

    def sprites(self):
        return {sprite for clip in self.clips for sprite in clip.sprites()}

    def document(self):
        return {"body": self.body, "clips": [clip.document() for clip in self.clips]}


def publish(effects):
    """Declares the effects of one recipe: their rows, their files and the sprites that are their own."""
    effects = list(effects)
    rows("effect_config", [effect.row for effect in effects])
    for effect in effects:
        if effect.clips:
            data(effect.path, effect.document())
    used = {sprite for effect in effects for sprite in effect.sprites()}
    for sprite in sorted(used - set(SPRITES.values()), key=lambda sprite: sprite.name):
        sprite.declare()
