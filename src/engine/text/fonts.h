#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas.h"

namespace gb {

enum class Font { text, title };

/// A character as it is drawn at one size.
struct Glyph {
    Upload upload;
    /// In pixels, from the pen on the baseline.
    Rect box;
    /// A byte a pixel of the box, for an upload again once the atlas has let the page go: far cheaper than
    /// drawing the character anew.
    std::vector<uint8_t> coverage;
};

/// The game's two fonts: their measures, and their glyphs in the atlas. A font that cannot be read is
/// logged once, and draws nothing.
class Fonts {
public:
    Fonts();
    ~Fonts();

    struct Metrics {
        /// The font that has the character: titles fall back on the text font.
        Font font = Font::text;
        /// As a share of the font size.
        float advance = 0;
        bool missing = false;
    };
    Metrics metrics(Font font, char32_t character);

    /// With an `outline`, the character grown by that many pixels. Null when there is nothing to draw.
    const Glyph* glyph(Atlas& atlas, Font font, char32_t character, int pixelSize, int outline);

    /// Forgets everything once a font file has been replaced, so that the new one takes effect.
    void reload();

private:
    class Face;

    void forget();

    Face& face(Font font);

    std::unique_ptr<Face> faces_[2];
    std::unordered_map<uint64_t, Metrics> metrics_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

Fonts& fonts();

}  // namespace gb
