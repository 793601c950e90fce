"""The glows of the lineup's frames and of the training trees."""

from effects.templates import *
from effects.timeline import *

publish([
    Effect(404803, "套装光效",
           Loop(2, light("frame", CYAN, size=116, alpha=wave(0.25, 0.7)), sparkle_frame(CYAN, 86, 86, 20)),
           Loop(3, twinkles(GOLD, 380, 70, 7, 3))),
    Effect(404856, "符文闪光", Clip(0.6, flash(VIOLET, 150), shockwave(WHITE, 140, 0.5))),
    Effect(404867, "训练节点",
           Loop(2, light("rune", GOLD, size=140, turn=(0, 60), alpha=0.8), twinkles(GOLD, 110, 110, 5)),
           Loop(1.4, light("ring", GREEN, size=(100, 150), alpha=(0, 0.8, 0)))),
])
