"""The four loops and the short pieces that take their place. A step is an eighth note."""

from sound.synth import *

# Bass note, then the chord from below.
CHORDS = {
    "C": "C3 G3 C4 E4", "Dm": "D3 A3 D4 F4", "Em": "E2 G3 B3 E4", "E": "E2 G#3 B3 E4", "F": "F2 A3 C4 F4",
    "G": "G2 G3 B3 D4", "Am": "A2 A3 C4 E4", "A": "A2 A3 C#4 E4", "Bb": "Bb2 Bb3 D4 F4", "Gm": "G2 G3 Bb3 D4",
}  # fmt: skip
PAD = "{1}+{2}+{3}:8"


def figure(pattern, chords):
    """Plays a bar's pattern over each chord; {0} is its bass note."""
    return " ".join(pattern.format(*CHORDS[chord].split()) for chord in chords.split())


def login():
    chords = "Am F C G Am F G C"
    tune = """E5:3 G5 A5:4 | A5:2 G5 E5 C5:4 | E5:3 D5 C5:2 G4:2 | D5:6 -:2 |
              E5:3 G5 A5:2 C6:2 | A5:3 G5 F5:2 A5:2 | G5:2 E5:2 D5:3 E5 | C5:6 -:2"""
    return (
        Sound(0.4, 0.26, loop=64, room=1.4)
        .notes(FLUTE, tune, gain=0.55)
        .notes(HARP, figure("{0} {1} {2} {3} {2} {3} {2} {1}", chords), gain=0.45)
        .notes(STRINGS, figure(PAD, chords), gain=0.14)
    )


def city():
    chords = "C Am F G C Am G C F G Em Am F C Dm G"
    verse = """E5 G5 G5:2 A5 G5 E5:2 | C5 D5 E5:2 A4:4 | A4 C5 C5:2 D5 C5 A4 C5 | D5:3 E5 D5:2 -:2 |
               E5 G5 G5:2 A5 G5 C6:2 | A5 G5 E5:2 C5:4 | D5:2 E5 G5 E5:2 D5:2 | C5:6 -:2"""
    answer = """A5:3 G5 A5:2 C6:2 | G5:4 D5:4 | E5:3 G5 B5:2 G5:2 | A5:6 -:2 |
                A5:2 G5:2 F5:2 A5:2 | G5:3 E5 C5:4 | D5:2 F5:2 A5:2 F5:2 | G5:4 D5:2 -:2"""
    return (
        Sound(0.28, 0.24, loop=128)
        .notes(BELL, verse, gain=0.6)
        .notes(FLUTE, "-:64 " + answer, gain=0.42)
        .notes(MARIMBA, figure("- {1}+{3} - {2} - {1}+{3} {2} -", chords), gain=0.3)
        .notes(BASS, figure("{0}:3 - {0}:2 -:2", chords), gain=0.45)
        .drums("..h...hh" * 16, 0.5)
    )


def battle_theme(beat, chords, tune, drums):
    return (
        Sound(beat, 0.28, loop=128, room=0.7)
        .notes(HORN, tune, gain=0.5)
        .notes(HARP, figure("{1} {3} {2} {3} {1} {3} {2} {3}", chords), gain=0.25)
        .notes(BASS, figure("{0} {0} - {0} {0} - {0} {0}", chords), gain=0.5)
        .drums(drums * 4, 0.75)
    )


def battle():
    tune = """A4:3 C5 E5:2 A4:2 | G4 A4 C5:2 B4:2 A4:2 | F4:3 A4 C5:4 | D5:2 C5 B4 G4:4 |
              A4:3 C5 E5:2 A5:2 | G5:2 E5:2 C5:2 E5:2 | F5:3 E5 D5:2 C5:2 | B4:6 -:2 |
              C5:3 C5 F5:4 | D5:3 D5 G5:4 | E5:2 G5:2 E5:2 D5:2 | C5:2 B4:2 A4:4 |
              D5:3 E5 F5:2 D5:2 | C5:3 D5 E5:2 C5:2 | B4:2 G#4:2 B4:2 D5:2 | E5:6 -:2"""
    chords = "Am Am F G Am C Dm E F G C Am Dm Am E E"
    return battle_theme(0.21, chords, tune, "khshkksh" * 3 + "khshktts")


def hard_battle():
    tune = """D4:3 D4 A4:4 | G4 F4 E4 F4 D4:4 | F4:3 F4 Bb4:4 | A4:2 G4:2 E4:4 |
              D4:3 F4 A4:2 D5:2 | E5 F5 E5 D5 A4:4 | Bb4:3 A4 G4:2 Bb4:2 | A4:6 -:2 |
              D5:3 D5 F5:4 | E5:3 E5 G5:4 | F5:2 E5:2 D5:2 A4:2 | D5:6 -:2 |
              G5:3 F5 D5:4 | F5:3 D5 Bb4:4 | A4:2 C#5:2 E5:2 G5:2 | E5:4 C#5:2 -:2"""
    chords = "Dm Dm Bb A Dm Dm Gm A Bb C Dm Dm Gm Bb A A"
    return battle_theme(0.185, chords, tune, "kktskhts" * 3 + "kkttttss")


def sounds():
    return {
        "bg_login": login(),
        "bg_zhuchengbeijingyinyue": city(),
        "bg_zhandoubeijingyinyue": battle(),
        "bg_zhandou_hard": hard_battle(),
        "ui_guanqiashengli": Sound(0.12)
        .notes(HORN, "G4 C5 E5 G5:2 E5 F5:2 A5:2 B5:2 C6:8")
        .notes(HORN, "-:3 C4+E4:3 F4+A4:4 G4+D5:2 C4+G4+E5:8", gain=0.45)
        .notes(BELL, "-:12 C6 E6 G6 C7:4", gain=0.4)
        .drums("...k..k...ttk"),
        "ui_guanqiashibai": Sound(0.24, 0.36)
        .notes(FLUTE, "E5:2 D5 C5 B4:2 G#4:2 A4:5")
        .notes(HARP, "A2+C4:2 F3+A3:2 E3+B3:4 A2+E3+C4:5", gain=0.7),
        "ui_shengji": Sound(0.08)
        .notes(HARP, "C4 E4 G4 C5 E5 G5")
        .notes(HORN, "-:6 F5+A5:2 G5+B5:2 E5+G5+C6:8", gain=0.5)
        .notes(BELL, "-:10 C6 G6 E6 C7:4", gain=0.5),
        "ui_lingwenjinhua": Sound(0.1)
        .notes(HARP, "C4 E4 G4 C5 D4 F#4 A4 D5 E4 G#4 B4 E5 F4 A4 C5 F5 G4 B4 D5 G5 B5 D6 G6", gain=0.7)
        .add(noise, 300, 4000, 2.5, 0.92, gain=0.4)
        .add(sweep, 130, 40, 0.6, at=2.4)
        .notes(HORN, "C4+G4+E5:3 F4+C5+F5:2 G4+D5+G5:2 C4+E5+C6:10", at=2.4, gain=0.5)
        .notes(BELL, "C6 E6 G6 C7:5", at=3.1, gain=0.5),
    }


publish(sounds())
