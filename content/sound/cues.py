"""The short sounds of the interface."""

from sound.synth import *

# Each screen greets the player with a motif of its own.
GREETINGS = {
    "xingqiji": (BELL, "E6 B5 E6 G#6:2"),
    "zaocai": (ANVIL, "E6 G6 E6 C7"),
    "vip": (HORN, "C5 G5 E5+C6:4"),
    "chongzhi": (BELL, "G5 D6 B6:2"),
    "denglu": (HARP, "C5 E5 G5 C6:3"),
    "haoyou": (MARIMBA, "E5 G5 - E5 A5:2"),
    "hecheng": (BELL, "D5 A5 F#5 D6:2"),
    "renwu": (MARIMBA, "G4 C5 E5:2"),
    "tanxian": (FLUTE, "D5 G5 A5 D6:3"),
    "zhanyi": (HORN, "G4 G4 D5:4"),
    "duixing": (MARIMBA, "C5 C5 G5:2"),
    "qianghua": (ANVIL, "A5:2 E6:2"),
    "jingjichang": (HORN, "A4 C5 E5 A4+A5:3"),
    "shenyuan": (BELL, "A3+E4:3 Bb3+F4:4"),
    "chengjiu": (BELL, "C6 E6 G6 E6+C7:3"),
    "daojushangdian": (BELL, "E6:2 C6:3"),
    "gonghui": (HORN, "F4 A4 F4+C5:4"),
    "gonghui_pvp": (HORN, "D4 A4 A4 D5:3"),
    "gonghuifuben": (HORN, "E4 G4 E4+B4:4"),
    "gonghuikeji": (MARIMBA, "F5 A5 C6 E6:2"),
    "gonghuishangdian": (BELL, "A5 F5 C6:3"),
    "gonghuiyanfa": (HARP, "F4 C5 G5 A5:3"),
    "shenmishangdian": (HARP, "E5 G5 Bb5 C#6:3"),
    "xunshoushidasai": (HORN, "G4 C5 E5 C5+G5:4"),
    "xunshoushizhiwang": (HORN, "C4+G4:2 F4+C5 G4+E5:5"),
    "zhaocai_shuohua": (FLUTE, "A5 C6 G5:2"),
}


def sounds():
    greetings = {f"view_{name}": Sound(0.085, 0.28).notes(*motif) for name, motif in GREETINGS.items()}
    return greetings | {
        "ui_huodewuping": Sound(0.055, 0.4).notes(BELL, "G5 C6 E6 G6 E6+C7:4"),
        "ui_qianghua": Sound(0.06, 0.45)
        .notes(ANVIL, "E5:2")
        .add(sweep, 180, 70, 0.15)
        .notes(BELL, "-:2 A5 C#6 E6 A6:3", gain=0.5),
        "ui_tangxian_1": Sound(room=0.4).add(noise, 2600, 500, 0.16).add(sweep, 220, 60, 0.22),
        "ui_tangxian_2": Sound(room=0.4).add(noise, 900, 3000, 0.1, 0.7).add(sweep, 300, 70, 0.2, at=0.07),
        "ui_choujiang": Sound(0.07, 0.4).notes(HARP, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6").add(noise, 600, 5000, 0.9, 0.8, gain=0.3),
        "fight_zhunbei": Sound(0.11).drums("t.ttk").notes(HORN, "-:2 D4 D4 D4+A4:5", gain=0.6),
    }


publish(sounds())
