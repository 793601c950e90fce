"""Keyframed effects, composed of a few shared sprites. docs/content/effects.md shows how."""
