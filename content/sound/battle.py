"""The battle's blows and cries. They are soft, because several may sound at once."""

from sound.synth import *

# The pitch at which each body plan's cry starts and ends.
CRIES = {
    "beast": (260, 110), "bird": (900, 1500), "fish": (300, 620), "serpent": (420, 150),
    "insect": (1300, 800),
    "golem": (130, 60),
}


def blow(peak=0.22):
    return Sound(peak=peak, room=0.4)


def cry(start, end):
    return blow(0.35).add(sweep, start, end, 0.5, 3).add(sweep, start * 1.5, end * 1.5, 0.45, 4, gain=0.5) \
        .add(noise, start * 3, end * 3, 0.45, 0.3, gain=0.5)


publish({f"cry_{body}": cry(*pitches) for body, pitches in CRIES.items()} | {
    "fight_hit": blow().add(noise, 2400, 500, 0.12).add(sweep, 220, 60, 0.16),
    "fight_critical": blow(0.32).add(noise, 4200, 300, 0.28).add(sweep, 300, 40, 0.3).notes(ANVIL, "E6",
                                                                                            gain=0.3),
    "fight_block": blow().notes(ANVIL, "A5").add(noise, 3000, 1500, 0.06),
    "fight_swing": blow().add(noise, 700, 3800, 0.16, 0.6),
    "fight_shot": blow(0.16).add(sweep, 1100, 280, 0.2).add(noise, 3000, 900, 0.2, 0.2, gain=0.6),
    "fight_blast": blow(0.16).add(noise, 2600, 700, 0.25, 0.8, gain=0.4).add(noise, 900, 90, 0.5, at=0.25)
        .add(sweep, 130, 35, 0.45, at=0.25),
    "fight_rage": blow(0.35).add(noise, 300, 4200, 0.6, 0.85).add(sweep, 110, 660, 0.6, 1, gain=0.5),
    "fight_heal": Sound(beat=0.06, peak=0.14).notes(BELL, "E5 G5 C6 E6:2"),
    "fight_fall": blow().add(sweep, 520, 70, 0.45, 4).add(noise, 900, 200, 0.35, gain=0.5),
})
