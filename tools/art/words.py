"""Word art and digit strips, in the title font."""

import functools
import struct
from pathlib import Path

from baker import picture
from baker.oven import FONTS

from art.svg import Drawing, darker, palette, rect

DIGITS = "./0123456789"


@functools.cache
def _title_font():
    """The font's bytes, and the offsets of its tables by tag."""
    font = Path(FONTS["res/fonts/title.ttf"]).read_bytes()
    (count,) = struct.unpack_from(">H", font, 4)
    return font, dict(struct.unpack_from(">4s4xI", font, 12 + 16 * i) for i in range(count))


def _u16(offset):
    return struct.unpack_from(">H", _title_font()[0], offset)[0]


def _glyph_of(code):
    """Looks a character up in the font's format 4 character map; 0 when it is not there."""
    font, tables = _title_font()
    cmap = tables[b"cmap"]
    maps = (cmap + struct.unpack_from(">I", font, cmap + 8 + 8 * i)[0] for i in range(_u16(cmap + 2)))
    start = next(offset for offset in maps if _u16(offset) == 4)
    span = _u16(start + 6)
    for end in range(start + 14, start + 14 + span, 2):
        if _u16(end) >= code:
            first, delta, link = (end + 2 + span * i for i in (1, 2, 3))
            if _u16(first) > code:
                return 0
            glyph = _u16(link + _u16(link) + 2 * (code - _u16(first))) if _u16(link) else code
            return (glyph + _u16(delta)) & 0xFFFF
    return 0


@functools.cache
def _advance(character):
    tables = _title_font()[1]
    glyph = min(_glyph_of(ord(character)), _u16(tables[b"hhea"] + 34) - 1)
    return _u16(tables[b"hmtx"] + 4 * glyph) / _u16(tables[b"head"] + 18) if glyph else 1


def text_width(words, size):
    return size * sum(map(_advance, words))


def draw_words(drawing, words, x, y, size, colors="gold"):
    light, dark = palette(colors)
    edge = darker(dark, 0.68)
    drawing.text(words, x, y + size * 0.04, size, edge, ink=size * 0.1, line=edge)
    drawing.text(words, x, y, size, ("#ffffff", light, dark), ink=size * 0.1, line=edge)


def word_art(name, words, size=36, colors="gold", **options):
    """A picture of a title, as large as its text."""
    drawing = Drawing(round(text_width(words, size) + size * 0.5), round(size * 1.35))
    draw_words(drawing, words, drawing.width / 2 - size * 0.04, drawing.height / 2, size, colors)
    picture(name, drawing, **options)


def tag(name, words, colors="red"):
    """A small plate with a word on it, to pin on a corner."""
    drawing = Drawing(18 * len(words) + 20, 28, ink=2)
    drawing.shape(rect(2, 2, drawing.width - 4, 24, 8), colors)
    drawing.text(words, drawing.width / 2, 14, 18, font="text", ink=0)
    picture(name, drawing)


def digit_strip(name, colors="gold", cell=(30, 41), glyphs=DIGITS, **options):
    """A digit font. In a digit's cell `glyphs` may give any character; code names them by these."""
    width, height = cell
    drawing = Drawing(width * len(glyphs), height)
    for index, glyph in enumerate(glyphs):
        draw_words(drawing, glyph, width * (index + 0.46), height * 0.47, min(height * 0.92, width * 1.35), colors)
    picture(name, drawing, glyphs=glyphs, **options)
