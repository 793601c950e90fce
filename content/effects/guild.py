"""The guild's prayer, its tech cups and their grand prize."""

from effects.templates import *
from effects.timeline import *


def prayer():
    idle = Loop(3, light("glow", GOLD, size=wave(260, 320), alpha=0.45),
                group(rising("dot", GOLD, 10, 200, 260, 12, over=3), y=-60))  # fmt: skip

    def offering(color, size):
        return Clip(1.4, gather(color, 24, 260, 0.7, 12), delayed(0.6, burst(color, size, "star")),
                    delayed(0.5, light("rays", color, 0, 0.9, size=ease_out(120, size * 2), alpha=(0, 1, 0))))  # fmt: skip

    return Effect(404833, "祈福", idle, offering(AMBER, 240), offering(CYAN, 320), offering(GOLD, 420))


def grand_prize():
    return Effect(404847, "大奖", Loop(1.6, sparkle_frame(GOLD, 96, 96, 26),
                                     light("frame", GOLD, size=104, alpha=wave(0.4, 0.9))))  # fmt: skip


def cups():
    fall = Clip(0.9, Layer("image.guild_cups", 0, 0.9, y={0: -120, 0.5: 0, 1: 0}, alpha={0: 0, 0.3: 1, 0.9: 1, 1: 0}),
                delayed(0.45, shockwave(VIOLET, 300)))  # fmt: skip
    falling = Loop(1, Layer("fx.guild_cup_lying", tall=wave(0.97, 1.03)))
    spare = Loop(1, light("glow", VIOLET, size=60, alpha=0.3))
    idle = Loop(2.4, Layer("image.guild_cups", y=wave(-4, 4)), twinkles(WHITE, 300, 240, 6, 2.4))
    resting = Loop(2, Layer("fx.guild_cup"), light("glow", VIOLET, size=wave(90, 110), alpha=0.25))
    glow = Loop(2, rays(GOLD, 180, 2), light("glow", AMBER, size=wave(120, 150), alpha=0.6))
    return Effect(404865, "翻杯", fall, falling, spare, idle, resting, glow)


publish([prayer(), grand_prize(), cups()])
