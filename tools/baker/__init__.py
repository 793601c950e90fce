"""What a recipe calls to declare its outputs."""

from baker.recipe import alias, data, generated, picture, rows

__all__ = ["alias", "data", "generated", "picture", "rows"]
