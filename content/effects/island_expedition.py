"""The islands under way: fire on an attacked island, dust behind a running card, the raiding monsters and the
rescue's verdict."""

from effects.templates import *
from effects.timeline import *


def fire():
    def flames(height):
        return [
            light("glow", AMBER, size=wave(height * 1.2, height * 1.5, 2), alpha=0.6),
            rising("flame", RED, 8, height * 0.8, height, height * 0.4, 0.8, 0.8),
            rising("flame", AMBER, 6, height * 0.6, height * 0.8, height * 0.3, 0.8, 0.7),
            rising("smoke", "#5c4a7a", 4, height * 0.8, height * 1.4, height * 0.5, 0.8, 1.2, glows=False),
        ]

    return Effect(404839, "岛屿着火", Loop(0.8, flames(120)), Loop(0.8, flames(200)))


def verdict():
    won = lettering("DIG_HELP_WIN", "救援成功", 72, "gold")
    lost = lettering("DIG_HELP_LOSE", "救援失败", 72, "silver")

    def cheer(color):
        return Clip(1.2, flash(color, 300), scatter("star", color, 14, 260, 30, 1.0, 40, 200))

    return Effect(404840, "救援结果", cheer(GOLD), Clip(1.6, banner(won, 1.6)), cheer(CYAN),
                  Clip(1.6, banner(lost, 1.6, CYAN)))


def dust():
    return Effect(404841, "扬尘", Loop(0.6, rising("smoke", "#d8c8a8", 6, 120, 60, 40, 0.6, 0.6, glows=False)))


MONSTERS = {404844: 11, 404842: 12, 404845: 13, 404843: 14}


def monster(effect_id, state):
    picture = f"image.DIG_BOOS.{state}"
    menace = Layer(picture, y=wave(-6, 6, 2), scale=0.8, turn=wave(-3, 3))
    return Effect(effect_id, "岛屿怪物", Loop(1.2, Layer(picture, scale=0.8)),
                  Loop(1.2, light("glow", RED, size=wave(260, 320), alpha=0.4), menace))


publish([fire(), verdict(), dust(), *(monster(key, state) for key, state in MONSTERS.items())])
