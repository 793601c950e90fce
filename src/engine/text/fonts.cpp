#include "engine/text/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/current.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/pixels.h"

namespace gb {
namespace {

/// Large enough that whole-pixel advances are exact for our purposes.
constexpr int measuringSize = 500;
constexpr int largestPixelSize = 1023;
constexpr int simplifiedChineseFace = 2;

/// White, its colours multiplied by each pixel's `coverage`.
Pixels whiteWith(const std::vector<uint8_t>& coverage, Size size) {
    Pixels pixels = Pixels::unwritten(int(size.width), int(size.height));
    std::ranges::transform(coverage, pixels.data.begin(), [](uint8_t c) { return Color{c, c, c, c}; });
    return pixels;
}

/// Cuts away the empty margins and moves `box` to match. A margin of one pixel stays, for smooth edges.
Pixels trimmed(const Pixels& pixels, Rect& box) {
    int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    Pixels result(right - left + 3, bottom - top + 3);
    for (int y = top; y <= bottom; ++y) {
        std::copy_n(&pixels.data[size_t(y) * pixels.width + left], right - left + 1,
                    &result.at(1, y - top + 1));
    }
    box = {box.origin + Vec2{left - 1, pixels.height - bottom - 2}, {result.width, result.height}};
    return result;
}

/// Rows are padded to a whole number of these steps, which the compiler turns into wide ones.
constexpr int step = 16;

/// Raises each of `count` pixels of `to` to `from` times `weight` (out of 256), if that is more.
void raiseTo(uint8_t* __restrict to, const uint8_t* __restrict from, int count, int weight) {
    for (int x = 0; x < count; x += step) {
        for (int i = 0; i < step; ++i) to[x + i] = std::max(to[x + i], uint8_t(from[x + i] * weight >> 8));
    }
}

/// The character drawn over with a round pen `radius` pixels wide: each pixel takes the most coverage within
/// that distance, the pen's edge smoothed over its last pixel. Far cheaper than stroking the outline itself.
Pixels grownBy(const std::vector<uint8_t>& plain, Size plainSize, int radius) {
    const int plainWidth = int(plainSize.width);
    const int plainHeight = int(plainSize.height);
    const int span = (plainWidth + step - 1) / step * step;
    std::vector<uint8_t> padded(size_t(span) * plainHeight);
    for (int y = 0; y < plainHeight; ++y)
        std::copy_n(&plain[size_t(y) * plainWidth], plainWidth, &padded[size_t(y) * span]);
    const int width = plainWidth + 2 * radius;
    const int height = plainHeight + 2 * radius;
    // Room for the padding of the widest shift.
    const int stride = span + 2 * radius;
    std::vector<uint8_t> coverage(size_t(stride) * height);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const float reach = float(radius) + 0.5f - std::hypot(float(dx), float(dy));
            const int weight = int(std::clamp(reach, 0.f, 1.f) * 256);
            if (weight == 0) continue;
            for (int y = 0; y < plainHeight; ++y) {
                raiseTo(&coverage[size_t(y + radius + dy) * stride + radius + dx], &padded[size_t(y) * span],
                        span, weight);
            }
        }
    }
    Pixels pixels = Pixels::unwritten(width, height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &coverage[size_t(y) * stride];
        std::transform(row, row + width, &pixels.at(0, y), [](uint8_t c) { return Color{c, c, c, c}; });
    }
    return pixels;
}

/// An outline grows evenly on all sides, so it shares the middle of its plain character.
Pixels outlineOf(const Glyph& plain, int outline, Rect& box) {
    Pixels pixels = trimmed(grownBy(plain.coverage, plain.box.size, outline), box);
    box.origin = plain.box.center() - box.size.center();
    return pixels;
}

}  // namespace

class Fonts::Face {
public:
    Face(const char* name, int index) : name_(name), stamp_(files().stamp(name)) {
        // Read from memory, the glyphs of a large font cost no calls to the system.
        const auto path = files().fullPath(name);
        if (path) file_.emplace(*path);
        const auto bytes = file_ ? file_->bytes() : std::span<const std::byte>();
        SDL_RWops* stream = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        font_ = stream ? TTF_OpenFontIndexRW(stream, 1, measuringSize, index) : nullptr;
        if (font_) {
            TTF_SetFontHinting(font_, TTF_HINTING_NONE);
        } else {
            log::error("the font {} is {}", name, path ? "corrupt" : "missing");
        }
    }
    Face(const Face&) = delete;
    ~Face() { TTF_CloseFont(font_); }

    bool isCurrent() const { return stamp_ == files().stamp(name_); }

    bool has(char32_t character) const { return font_ && TTF_GlyphIsProvided32(font_, character); }

    float advance(char32_t character) {
        select(measuringSize);
        int pixels = 0;
        TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        return float(pixels) / measuringSize;
    }

    Pixels render(char32_t character, int size, Rect& box) {
        if (!has(character)) return {};
        select(size);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(font_, character, &minX, nullptr, nullptr, &maxY, nullptr);
        const Pixels plain = rasterise(character);
        box.origin = {std::min(minX, 0), std::max(TTF_FontAscent(font_), maxY) - plain.height};
        return trimmed(plain, box);
    }

private:
    /// White, its colours multiplied by its alpha. The shaded form gives each pixel's coverage as it is,
    /// which is all that a white glyph needs, without the blending and conversions of the blended form.
    Pixels rasterise(char32_t character) {
        SDL_Surface* surface = TTF_RenderGlyph32_Shaded(font_, character, {255, 255, 255, 255}, {0, 0, 0, 0});
        if (!surface) return {};
        Pixels pixels = Pixels::unwritten(surface->w, surface->h);
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            Color* out = &pixels.data[size_t(y) * surface->w];
            for (int x = 0; x < surface->w; ++x) out[x] = {row[x], row[x], row[x], row[x]};
        }
        SDL_FreeSurface(surface);
        return pixels;
    }

    void select(int size) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    }

    const char* name_;
    std::string stamp_;
    std::optional<MappedFile> file_;
    TTF_Font* font_ = nullptr;
    int size_ = measuringSize;
};

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    forget();
    TTF_Quit();
}

void Fonts::reload() {
    if (!std::ranges::all_of(faces_, [](const auto& face) { return !face || face->isCurrent(); })) forget();
}

void Fonts::forget() {
    for (auto& face : faces_) face.reset();
    metrics_.clear();
    glyphs_.clear();
}

Fonts::Face& Fonts::face(Font font) {
    auto& face = faces_[int(font)];
    if (face) return *face;
    face = font == Font::text ? std::make_unique<Face>("res/fonts/text.ttc", simplifiedChineseFace)
                              : std::make_unique<Face>("res/fonts/title.ttf", 0);
    return *face;
}

Fonts::Metrics Fonts::metrics(Font font, char32_t character) {
    const auto [entry, isNew] = metrics_.try_emplace(uint64_t(font) << 32 | character);
    if (!isNew) return entry->second;
    const Font owner = face(font).has(character) ? font : Font::text;
    const bool missing = !face(owner).has(character);
    return entry->second = {owner, missing ? 0.5f : face(owner).advance(character), missing};
}

const Glyph* Fonts::glyph(Atlas& atlas, Font font, char32_t character, int pixelSize, int outline) {
    if (pixelSize < 1 || pixelSize > largestPixelSize) return nullptr;
    const uint64_t key =
        uint64_t(outline) << 43 | uint64_t(pixelSize) << 33 | uint64_t(font) << 32 | character;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    Glyph& glyph = entry->second;
    if (glyph.upload.valid()) return &glyph;
    if (!isNew && glyph.box.empty()) return nullptr;
    if (!glyph.coverage.empty()) {
        glyph.upload = atlas.upload(whiteWith(glyph.coverage, glyph.box.size));
        return &glyph;
    }

    // The plain character is drawn over its outline anyway.
    const Glyph* plain = outline > 0 ? this->glyph(atlas, font, character, pixelSize, 0) : nullptr;
    if (outline > 0 && !plain) return nullptr;
    const Pixels pixels =
        plain ? outlineOf(*plain, outline, glyph.box) : face(font).render(character, pixelSize, glyph.box);
    if (pixels.data.empty()) return nullptr;
    glyph.coverage.resize(pixels.data.size());
    std::ranges::transform(pixels.data, glyph.coverage.begin(), &Color::a);
    glyph.upload = atlas.upload(pixels);
    return &glyph;
}

Fonts& fonts() {
    return Current<Fonts>::get();
}

}  // namespace gb
