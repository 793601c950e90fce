"""The sprites that all effects share."""

from effects.sprites import SPRITES

for sprite in SPRITES.values():
    sprite.declare()
