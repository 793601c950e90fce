"""The nine elements. Emblems and quills stand on the origin: an emblem is 60 tall, a quill 100."""

from dataclasses import dataclass

FEATHER = "M0 0C-16 -24 -20 -72 0 -100C22 -76 16 -24 0 0Z"
LEAF = "M0 0C-26 -30 -20 -66 0 -100C20 -66 26 -30 0 0Z"
TONGUE = "M0 0C-22 -24 -14 -52 -8 -68Q-3 -84 -10 -102C8 -90 16 -74 14 -58L22 -66C24 -40 16 -16 0 0Z"
SHARD = "M-5 0L-16 -68L0 -100L16 -68L5 0Z"
JAG = "M-4 0L-18 -56L-7 -52L-10 -102L20 -44L9 -48L5 0Z"
RIPPLE = "M0 0C-12 -30 -24 -70 -10 -94C-2 -104 16 -100 19 -84C22 -60 10 -30 0 0Z"


@dataclass(frozen=True)
class Element:
    colors: tuple
    quill: str  # what its wings, manes and spines are made of
    emblem: str
    glyph: str  # strokes within 12 of the origin


ELEMENTS = {
    "fire": Element(
        ("#fff07a", "#ff6a24"),
        TONGUE,
        "M0 2C-26 0 -28 -26 -17 -42L-11 -31C-12 -46 -2 -52 -2 -66"
        "C12 -56 14 -44 13 -36L20 -44C30 -22 24 0 0 2Z",
        "M0 -12Q12 2 6 8Q0 13 -6 8Q-10 2 -4 -3L0 4",
    ),
    "water": Element(
        ("#c9fbff", "#2fa8f5"),
        RIPPLE,
        "M0 2C-30 0 -24 -28 -10 -42Q0 -52 2 -62C10 -48 22 -36 22 -20Q20 2 0 2Z",
        "M-10 -3Q-5 -10 0 -4Q5 2 10 -5M-10 6Q-5 -1 0 5Q5 11 10 4",
    ),
    "wood": Element(
        ("#d9ff8a", "#35b058"),
        LEAF,
        "M0 2C-30 -8 -26 -44 6 -62C8 -46 36 -18 0 2Z",
        "M0 12L0 -11M0 5L-8 -3M0 5L8 -3M-4 -8L0 -4L4 -8",
    ),
    "thunder": Element(
        ("#fffcc0", "#ffc414"),
        JAG,
        "M-5 2L-2 -22L-20 -22L6 -66L4 -38L22 -38Z",
        "M4 -12L-6 1L6 -1L-4 12",
    ),
    "ice": Element(
        ("#ffffff", "#6cd0fa"),
        SHARD,
        "M0 2L-18 -16L-22 -40L-10 -32L0 -64L10 -32L22 -40L18 -16Z",
        "M0 -11L0 11M-10 -6L10 6M-10 6L10 -6",
    ),
    "wind": Element(
        ("#f2fff6", "#4fdcb4"),
        FEATHER,
        "M0 2C-30 -4 -28 -50 18 -62Q6 -50 10 -42L22 -46Q12 -34 14 -28L22 -28Q18 -2 0 2Z",
        "M1 1Q-4 -2 0 -5Q8 -6 7 2Q4 11 -5 7Q-14 -2 -4 -11",
    ),
    "earth": Element(
        ("#ffe2a0", "#d9862e"),
        SHARD,
        "M-12 2L-22 -22L-10 -50L6 -56L22 -28L14 2Z",
        "M-11 8L0 -10L11 8ZM0 2L0 3",
    ),
    "light": Element(
        ("#fffef0", "#ffd04a"),
        FEATHER,
        "M0 4Q-5 -23 -27 -29Q-5 -35 0 -64Q5 -35 27 -29Q5 -23 0 4Z",
        "M0 -12Q2 -2 11 0Q2 2 0 12Q-2 2 -11 0Q-2 -2 0 -12",
    ),
    "shadow": Element(
        ("#f6b6ff", "#9440f0"),
        TONGUE,
        "M0 2C-32 0 -34 -46 -6 -56C-20 -36 -8 -16 8 -18Q20 -20 25 -32C28 -12 16 2 0 2Z",
        "M2 -11Q-12 -8 -9 4Q-2 15 9 6Q-5 4 2 -11",
    ),
}
