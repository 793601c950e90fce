"""Draws backdrops. docs/content/scenery.md shows how to add one."""

from scenery.biomes import BIOMES
from scenery.halls import HALLS, interior
from scenery.lands import battleground, land_map, vista
from scenery.props import place

__all__ = ["BIOMES", "HALLS", "battleground", "interior", "land_map", "place", "vista"]
