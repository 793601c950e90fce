"""The look of every kind in the roster, and its figures and heads."""

from baker import picture
from creatures import Look, Portrait
from world.roster import KINDS

WHITE = ("#ffffff", "#cdd8f2")
NIGHT = ("#7d6cc4", "#33276e")
SLATE = ("#9aa6c9", "#4c5480")
NAVY = ("#5f8ff0", "#26358f")
SAND = ("#f7d99a", "#c48a45")
MINT = ("#d6ffe9", "#5ccfae")
LIME = ("#d4f57a", "#5fb53c")
LILAC = ("#eadcff", "#a184e8")
LAVA = ("#b0686a", "#54293f")
INKSTONE = ("#8a80b8", "#3a3066")
RUST = ("#ff9a62", "#d43c34")
SKY = ("#c6efff", "#5aaef2")

# By quality and serial: the body plan, the coat, and the parts, written as name=value.
# fmt: off
LOOKS = {
    (1, 1): ("grub", LIME, "crest=antennae mouth=grin"),
    (1, 2): ("puffer", SKY, "mouth=pout"),
    (1, 3): ("upright", LAVA, "ears=wide tail=whip mouth=buck build=stout"),
    (2, 1): ("perching", MINT, "crest=plume wings=feather"),
    (2, 2): ("golem", "stone", "build=rock crest=canopy accent=green belly=green"),
    (2, 3): ("snake", "teal", "crest=emblem mouth=grin"),
    (3, 1): ("upright", "wood", "ears=round marks=blaze tail=paddle build=stout mouth=fangs"),
    (3, 2): ("perching", "bronze", "ears=quills crest=emblem marks=disc wings=feather"),
    (3, 3): ("ray", "ice", "belly=silver accent=blue"),
    (3, 4): ("flier", SLATE, "build=cricket crest=antennae wings=gauze mouth=grin"),
    (3, 5): ("snake", "green", "ears=quills marks=stripes"),
    (3, 6): ("golem", "bronze", "build=round crest=chimney marks=stripes mouth=grin"),
    (4, 1): ("four_legged", WHITE,
             "build=slim ears=round tail=bushy wings=feather marks=mask mane=quills fierce"),
    (4, 2): ("wading", SKY, "crest=emblem wings=fin mouth=spear belly=silver"),
    (4, 3): ("swimmer", "orange", "tail=veil marks=scales mouth=pout wings=fin"),
    (4, 4): ("snake", "stone", "crest=horns marks=stripes mouth=fangs wings=quill fierce"),
    (4, 5): ("flier", "green", "build=mantis crest=antennae wings=gauze fierce"),
    (4, 6): ("golem", WHITE, "build=round crest=emblem belly=blue accent=blue mouth=grin"),
    (4, 7): ("four_legged", SLATE, "ears=leaf crest=ram mane=wool tail=whip wings=quill"),
    (4, 8): ("perching", NIGHT, "crest=plume wings=feather belly=silver mouth=hook fierce"),
    (4, 9): ("swimmer", "indigo", "crest=lantern marks=spots mouth=fangs wings=fin"),
    (4, 10): ("snake", "red", "mane=frill marks=stripes mouth=fangs wings=bat fierce"),
    (4, 11): ("beetle", "bronze", "crest=fork wings=gauze"),
    (4, 12): ("golem", "wood", "build=stump crest=canopy belly=green mouth=grin"),
    (4, 13): ("upright", "bronze", "ears=round tail=paddle marks=brows wings=fin mouth=grin"),
    (4, 14): ("perching", WHITE, "ears=quills wings=quill tail=fork belly=ice accent=blue"),
    (4, 15): ("flier", "teal", "build=firefly crest=antennae wings=gauze mouth=grin"),
    (5, 1): ("swimmer", "blue", "build=whale crest=spout marks=spots mouth=grin wings=fin"),
    (5, 2): ("perching", NAVY, "crest=plume wings=quill mouth=hook fierce"),
    (5, 3): ("upright", RUST,
             "ears=pointy crest=emblem tail=bushy marks=brows wings=quill mouth=fangs mane=quills fierce"),
    (5, 4): ("wyrm", SKY, "ears=fin crest=antlers wings=quill belly=silver"),
    (5, 5): ("golem", SAND, "build=rock crest=plume belly=stone mouth=visor fierce"),
    (5, 6): ("four_legged", LILAC, "build=slim ears=leaf crest=antlers tail=puff marks=spots wings=feather"),
    (5, 7): ("flier", NIGHT, "build=bee crest=antennae wings=gauze mouth=fangs fierce"),
    (5, 8): ("swimmer", SLATE, "build=shark marks=stripes mouth=teeth wings=quill belly=silver fierce"),
    (5, 9): ("perching", "pink", "crest=emblem tail=train wings=feather"),
    (5, 10): ("golem", SLATE, "build=machine crest=magnet belly=red mouth=visor"),
    (5, 11): ("wyrm", MINT, "ears=quills crest=plume wings=feather mouth=grin accent=teal"),
    (5, 12): ("upright", WHITE,
              "build=stout ears=round tail=puff belly=ice wings=quill mane=quills mouth=fangs fierce"),
    (5, 13): ("perching", "green", "crest=plume ears=quills wings=quill mouth=hook fierce"),
    (5, 14): ("beetle", LAVA, "crest=horns wings=quill mouth=fangs fierce"),
    (5, 15): ("ray", NIGHT, "belly=purple mouth=fangs"),
    (6, 1): ("four_legged", "gold",
             "ears=round marks=stripes tail=whip wings=quill mouth=fangs mane=quills accent=blue fierce"),
    (6, 2): ("wading", WHITE, "crest=plume tail=train wings=feather mouth=spear belly=silver"),
    (6, 3): ("wyrm", "red", "ears=quills crest=horns mane=quills marks=stripes mouth=fangs fierce"),
    (6, 4): ("golem", LILAC, "build=rock crest=emblem ears=quills belly=ice mouth=visor"),
    (6, 5): ("swimmer", MINT, "build=whale crest=plume tail=veil wings=feather belly=silver accent=ice"),
    (6, 6): ("flier", LIME, "crest=antennae wings=moth accent=pink mouth=grin"),
    (6, 7): ("four_legged", NIGHT,
             "build=slim ears=pointy crest=emblem tail=whip wings=bat belly=purple fierce"),
    (6, 8): ("perching", "gold", "crest=emblem mane=quills wings=feather mouth=hook fierce"),
    (6, 9): ("wyrm", NAVY, "ears=fin crest=antlers mane=quills mouth=grin wings=fin"),
    (6, 10): ("golem", LAVA, "build=machine crest=chimney belly=bronze mouth=visor fierce"),
    (6, 11): ("swimmer", "blue", "build=shark crest=lance marks=scales wings=quill belly=silver fierce"),
    (6, 12): ("scorpion", "gold", "crest=horns accent=red mouth=fangs fierce"),
    (6, 13): ("four_legged", "stone", "build=stout ears=leaf crest=tusk mane=grove tail=puff"),
    (6, 14): ("perching", "indigo", "ears=quills tail=fork wings=feather belly=silver"),
    (6, 15): ("golem", INKSTONE, "build=slab crest=horns belly=stone mouth=visor fierce"),
    (7, 1): ("dragon", "cream",
             "build=dragon ears=quills crest=antlers tail=thick wings=feather belly=gold mouth=grin fierce"),
    (7, 4): ("wading", "red", "crest=plume ears=quills tail=train wings=quill mouth=hook belly=gold fierce"),
    (7, 5): ("swimmer", NAVY,
             "build=whale crest=horns marks=stripes tail=veil wings=fin belly=ice mouth=fangs fierce"),
    (7, 6): ("four_legged", SKY,
             "ears=pointy tail=bushy mane=quills wings=quill marks=blaze belly=silver mouth=fangs fierce"),
    (7, 10): ("four_legged", WHITE,
              "ears=round crest=horns marks=stripes tail=whip mane=quills "
              "wings=feather mouth=fangs accent=purple fierce"),
    (7, 16): ("dragon", INKSTONE,
              "build=dragon ears=fin crest=horns tail=thick "
              "wings=bat belly=purple marks=stripes mouth=fangs fierce"),
    (7, 17): ("golem", "indigo", "build=rock crest=antlers belly=gold mouth=visor accent=teal fierce"),
    (7, 23): ("flier", "gold", "crest=antennae wings=gauze marks=stripes accent=blue mouth=fangs fierce"),
    (7, 24): ("swimmer", LAVA, "build=shark crest=plume tail=veil marks=scales wings=fin belly=gold fierce"),
    (7, 25): ("golem", "ice", "build=slab crest=horns belly=ice accent=blue mouth=visor fierce"),
    (7, 26): ("perching", NIGHT, "crest=plume ears=quills tail=train wings=bat belly=purple mouth=hook fierce"),
    (7, 27): ("wyrm", "green", "ears=leaf crest=antlers mane=grove marks=stripes mouth=grin"),
    (7, 28): ("four_legged", "wood", "build=stout ears=round crest=tusk mane=wool tail=puff marks=brows fierce"),
    (7, 99): ("wading", "gold", "crest=plume tail=train wings=quill mouth=hook belly=ice marks=stars"),
}
# fmt: on

# By stage. The screens enlarge the later stages of the finer qualities themselves.
HEIGHTS = (250, 280, 310, 340)
FINE_HEIGHTS = (260, 270, 284, 300)
FINE = 5


def look_of(kind):
    plan, coat, words = LOOKS[kind.quality, kind.serial]
    parts = {name: value or True for name, _, value in (word.partition("=") for word in words.split())}
    return Look(plan, kind.element, coat, **parts)


for kind in KINDS:
    for stage in kind.stages:
        portrait = Portrait(look_of(kind), stage)
        height = (FINE_HEIGHTS if kind.quality >= FINE else HEIGHTS)[stage - 1]
        picture(f"res/cards/{kind.model_id(stage)}.png", portrait.figure(height))
        picture(f"res/head/{kind.model_id(stage)}.png", portrait.head())
