"""The things that icons show. Each is a function (drawing, colors) that draws within 44 of (0, 0)."""

from art.motifs import gear, goods, signs
from art.motifs.registry import MOTIFS

__all__ = ["MOTIFS", "gear", "goods", "signs"]
