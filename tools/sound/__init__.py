"""A small synthesiser. docs/content/effects.md shows how a cue is written."""
