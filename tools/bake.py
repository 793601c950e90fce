"""Bakes content/ into res/ in the build folder."""
