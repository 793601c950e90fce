"""The lands of the world."""

from dataclasses import dataclass

from scenery import horizons


@dataclass(frozen=True)
class Biome:
    sky: tuple  # from the zenith down
    far: object  # a painter of horizons.py
    far_colors: tuple  # near, and lost in haze
    ground: tuple  # from the horizon forwards
    trail: str  # the colour of its roads and clearings
    props: str  # the first stands at the sides of a vista
    light: object = None  # a sun or a moon
    clouds: str = ""
    litter: str = "grass"  # grass, pebbles or cracks
    pools: str = ""  # a palette
    motes: str = ""


# fmt: off
BIOMES = {
    "meadow": Biome(("#3a8cf0", "#7cc8fa", "#e6f8ff"), horizons.peaks, ("#7f96e0", "#cfe6fa"),
                    ("#b4ea7c", "#6cc25e", "#35965a"), "#f0d9a4", "tree bush tree:pink rock tree",
                    horizons.sun, "#ffffff"),
    "forest": Biome(("#2c9c94", "#9fe6b4", "#f6ffc8"), horizons.woods, ("#1f7a5c", "#b4ecb0"),
                    ("#7ccb68", "#3c9a58", "#1b5c4a"), "#c9b27a", "tree pine mushroom bush pine",
                    horizons.sun, motes="#f6ffa8"),
    "desert": Biome(("#3f9ae8", "#a6dcf0", "#ffe9b8"), horizons.mesas, ("#c8683e", "#f8cc8c"),
                    ("#ffe2a0", "#eeb868", "#c9843e"), "#fff0c8", "cactus rock:bronze column palm",
                    horizons.sun, litter="pebbles"),
    "snow": Biome(("#4a6fd0", "#9cc4f6", "#f0f6ff"), horizons.peaks, ("#6f8fd8", "#dceaff"),
                  ("#ffffff", "#cfe4fa", "#8fb2e6"), "#a9d8f6", "snow_pine rock:ice snow_pine crystal:ice",
                  clouds="#f0f6ff", litter="pebbles", pools="ice", motes="#ffffff"),
    "volcano": Biome(("#2a1238", "#8a2a48", "#ff9048"), horizons.volcano, ("#40203e", "#8a3a44"),
                     ("#80444c", "#54303f", "#2c1a30"), "#9a6660", "spire rock:dark dead_tree crystal:orange",
                     litter="cracks", pools="orange", motes="#ffb04a"),
    "coast": Biome(("#2a92f0", "#86d6ff", "#f0fcff"), horizons.sea, ("#2a8ae0", "#7cf0e0"),
                   ("#fff2cc", "#f6dca0", "#dcb070"), "#fffae6", "palm rock palm bush barrel",
                   horizons.sun, "#ffffff", "pebbles", "teal"),
    "swamp": Biome(("#2a2c58", "#4f7a80", "#b8d8a0"), horizons.woods, ("#28485a", "#8cb498"),
                   ("#6f9c68", "#41705a", "#22404a"), "#8f9468", "dead_tree reeds mushroom:purple reeds",
                   pools="teal", motes="#c8ff9a"),
    "ruins": Biome(("#5a4cb8", "#e88ca8", "#ffdca0"), horizons.skyline, ("#8a5c9c", "#f6b8a4"),
                   ("#c9c884", "#8aa068", "#4c6a58"), "#e6d4b4", "column gateway bush obelisk rock",
                   horizons.sun, "#ffd8d0"),
    "sky": Biome(("#4a7cf0", "#a0ccff", "#ffe6f4"), horizons.isles, ("#8f8cd8", "#c8d0fa"),
                 ("#c8f6b4", "#7cd6a0", "#48a49c"), "#f6f0ff", "column:silver tree:pink obelisk:gold bush",
                 horizons.sun, "#ffffff", motes="#ffffff"),
    "night": Biome(("#100c38", "#302a84", "#7a5cc0"), horizons.hills, ("#262466", "#5c4cac"),
                   ("#4668a4", "#2c4680", "#182050"), "#7480bc",
                   "tree:indigo pine:indigo mushroom:blue obelisk",
                   horizons.moon, motes="#fff0a0"),
    "cave": Biome(("#1a1230", "#3c2c50", "#a8764c"), horizons.cavern, ("#261a38", "#6a4c58"),
                  ("#8a6a60", "#5a4454", "#2a2038"), "#a88c78",
                  "spire:bronze rock brazier mushroom:teal hoard",
                  litter="pebbles", motes="#ffd08a"),
    "crystal": Biome(("#160e40", "#3c2c9c", "#6cd0f0"), horizons.cavern, ("#221860", "#5a64d0"),
                     ("#7c78dc", "#4c40a8", "#221a60"), "#a4a0f0",
                     "crystal crystal:blue spire:indigo crystal:pink",
                     litter="pebbles", pools="blue", motes="#b8f8ff"),
}
# fmt: on
