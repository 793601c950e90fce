"""The backdrops that any screen may use: "scene.<biome or hall>" and "ground.<biome>"."""

from baker import picture
from scenery import BIOMES, HALLS, battleground, interior, vista

# A whole screen at the usual density would take 14 MB of texture.
DENSITY = 1.25

for name in BIOMES:
    picture(f"scene.{name}", vista(name), density=DENSITY)
    picture(f"ground.{name}", battleground(name), density=DENSITY)
for name in HALLS:
    picture(f"scene.{name}", interior(name), density=DENSITY)
