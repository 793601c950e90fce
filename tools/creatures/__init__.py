"""Draws creatures from looks. docs/content/creatures.md shows how to add one."""

from creatures.look import Look
from creatures.portrait import Portrait

__all__ = ["Look", "Portrait"]
