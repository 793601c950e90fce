"""The pieces of equipment: sets of up to six parts."""

from dataclasses import dataclass

ALL_PARTS = (1, 2, 3, 4, 5, 6)
# By quality and serial: the set's name, its palette and its parts.
SETS = {
    (1, 1): ("粗麻", "wood", ALL_PARTS),
    (2, 1): ("青藤", "green", (1, 2)),
    (3, 1): ("猎手", "orange", ALL_PARTS),
    (3, 2): ("守林", "green", ALL_PARTS),
    (3, 3): ("溪石", "blue", ALL_PARTS),
    (3, 4): ("黑铁", "dark", ALL_PARTS),
    (3, 5): ("学徒", "teal", (5,)),
    (3, 6): ("旅人", "wood", (6,)),
    (4, 1): ("烈风", "teal", ALL_PARTS),
    (4, 2): ("坚岩", "stone", ALL_PARTS),
    (4, 3): ("秘银", "silver", ALL_PARTS),
    (4, 4): ("赤铜", "bronze", ALL_PARTS),
    (5, 1): ("熔火", "red", ALL_PARTS),
    (5, 2): ("寒潮", "ice", ALL_PARTS),
    (5, 3): ("紫电", "purple", ALL_PARTS),
    (5, 4): ("翡翠", "green", ALL_PARTS),
    (6, 1): ("曜日", "gold", ALL_PARTS),
    (6, 2): ("皓月", "silver", ALL_PARTS),
    (6, 3): ("星河", "indigo", ALL_PARTS),
    (6, 4): ("幽冥", "purple", ALL_PARTS),
    (7, 1): ("焚天", "red", ALL_PARTS),
    (7, 2): ("镇海", "teal", ALL_PARTS),
    (7, 3): ("太初", "cream", ALL_PARTS),
    (7, 6): ("幻梦", "pink", (1, 2)),
}
SUITS_OF_SIX = {(6, 1): 601014, (6, 2): 601015, (6, 3): 601016, (7, 1): 601017, (7, 2): 601018,
                (7, 3): 601019, (7, 6): 601020}
MIXED_SUIT = 601001
# By quality, beside quality 4.
STRENGTH = {1: 0.1, 2: 0.2, 3: 0.4, 4: 1, 5: 5, 6: 25, 7: 50}


@dataclass(frozen=True)
class Piece:
    quality: int
    serial: int
    part: int
    set_name: str
    palette: str

    @property
    def item_id(self):
        return 112_000_000 + self.part * 10_000 + self.quality * 1000 + self.serial

    @property
    def growth_line(self):
        """The base key of its strengthening and refining rows. Below quality 4 it has none."""
        return self.quality * 10_000 + self.part * 1000 if self.quality >= 4 else None

    @property
    def suit_id(self):
        if self.quality in (3, 4, 5) and self.serial <= 2:
            # Parts 1 and 3 are a suit of two, and the other four a suit of their own.
            return 601001 + 4 * (self.quality - 3) + self.serial + (0 if self.part in (1, 3) else 2)
        if self.quality == 3 and self.serial == self.part:
            return MIXED_SUIT
        return SUITS_OF_SIX.get((self.quality, self.serial))


PIECES = [
    Piece(quality, serial, part, name, palette)
    for (quality, serial), (name, palette, parts) in SETS.items()
    for part in parts
]


def equipment_of(quality):
    return [piece.item_id for piece in PIECES if piece.quality == quality and piece.serial <= 4]
