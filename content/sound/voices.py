"""Nobody speaks words: a line is a short babble in its speaker's instrument and range."""

import random

from sound.synth import BASS, FLUTE, HARP, MARIMBA, Sound, publish
from world.story import COMPANION, LINES, PLAYER, VILLAIN

VOICES = {COMPANION: (MARIMBA, 5), PLAYER: (HARP, 4), VILLAIN: (BASS, 3)}
CREATURE_VOICE = (FLUTE, 5)


def babble(number, speaker):
    instrument, octave = VOICES.get(speaker, CREATURE_VOICE)
    tune = " ".join(f"{note}{octave}" for note in random.Random(number).choices("CDEGA", k=6))
    return Sound(0.075, 0.22, room=0.3).notes(instrument, tune)


publish({f"pc_guide_{number}": babble(number, speaker) for number, speaker, _, voiced in LINES if voiced})
