/*
 * Builds PNG files byte by byte from a small computed picture and checks that `readPng` gives that
 * picture back or refuses the file. `encode` filters, compresses and wraps the pixels of
 * `sourceAt` as an `Encoding` asks, while `expectedAt` works out from the same source what should
 * be read, without going through a file. `expectSource` compares the two, for `readPng` and for
 * the more general `Pixels::load`.
 */
#include "engine/render/png.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include "engine/io/files.h"
#include "support/driver.h"

namespace gb {
namespace {

// The values are PNG's own colour type numbers, as `encode` writes them straight into the header.
enum Type : uint8_t { grey = 0, rgb = 2, palette = 3, greyAlpha = 4, rgba = 6 };

constexpr int width = 7;
constexpr int height = 10;
/// Opaque, half seen and clear colours, with channels near both ends so that every filter wraps.
const std::vector<Color> colorsUsed{{255, 0, 7, 255}, {3, 250, 128, 255}, {200, 100, 50, 128},
                                    {9, 9, 240, 0},   {128, 64, 255, 1},  {254, 1, 253, 254}};

Color sourceAt(int x, int y) {
    // The product makes the stride through the colours depend on the row: row 0 moves on by 3 a
    // pixel, row 1 by 4, and row 3 by 6, so that it holds a single colour.
    return colorsUsed[size_t(x * 3 + y * 5 + x * y) % colorsUsed.size()];
}

std::vector<uint8_t> channelsOf(Type type, Color color, size_t index) {
    switch (type) {
        case grey: return {color.r};
        case greyAlpha: return {color.r, color.a};
        case rgb: return {color.r, color.g, color.b};
        case palette: return {uint8_t(index)};
        default: return {color.r, color.g, color.b, color.a};
    }
}

/// What the game holds for a pixel of the source: its colours multiplied by its alpha.
Color expectedAt(Type type, int x, int y) {
    Color color = sourceAt(x, y);
    if (type == grey || type == greyAlpha) color.g = color.b = color.r;
    if (type == grey || type == rgb) color.a = 255;
    if (color.a == 0) return colors::clear;
    return color.a == 255 ? color : premultiplied(color);
}

void putWord(std::vector<uint8_t>& out, uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(uint8_t(word >> shift));
}

void addChunk(std::vector<uint8_t>& file, std::string_view type, const std::vector<uint8_t>& data) {
    putWord(file, uint32_t(data.size()));
    const size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    // The check word covers the type and the data but not the length, which is why `start` is
    // taken after the length.
    putWord(file, libdeflate_crc32(0, &file[start], file.size() - start));
}

// Works in `int` so that the mean does not wrap: 200 and 100 give 150, where a sum kept in a byte
// would give 22. In filter 4 ties go to left, then up.
int predict(int filter, int left, int up, int upLeft) {
    switch (filter) {
        case 1: return left;
        case 2: return up;
        case 3: return (left + up) / 2;
        case 4: {
            const int estimate = left + up - upLeft;
            const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up);
            if (toLeft <= toUp && toLeft <= std::abs(estimate - upLeft)) return left;
            return toUp <= std::abs(estimate - upLeft) ? up : upLeft;
        }
        default: return 0;
    }
}

struct Encoding {
    Type type = rgba;
    /// 16 doubles every byte.
    int depth = 8;
    bool interlaced = false;
};

/// The source picture as a file, each row under another filter, so that every filter meets the first row.
std::vector<uint8_t> encode(const Encoding& encoding) {
    const size_t step = channelsOf(encoding.type, {}, 0).size() * size_t(encoding.depth / 8);
    const size_t stride = step * width;
    std::vector<uint8_t> raw, filtered;
    for (int y = 0; y < height; ++y) {
        // The five types leave remainders 0, 2, 3, 4 and 1, so across them the first row meets all
        // five filters. Within one picture the ten rows use each filter twice.
        const int filter = (y + encoding.type) % 5;
        filtered.push_back(uint8_t(filter));
        for (int x = 0; x < width; ++x) {
            const Color color = sourceAt(x, y);
            const size_t index = size_t(std::ranges::find(colorsUsed, color) - colorsUsed.begin());
            for (const uint8_t channel : channelsOf(encoding.type, color, index)) {
                // At 16 bits a channel of 0xC8 becomes 0xC8C8, whose high byte is the 8-bit value,
                // so a reader that narrows it gets the source colour back exactly.
                for (int copy = 0; copy < encoding.depth / 8; ++copy) raw.push_back(channel);
            }
        }
        for (size_t i = 0; i < stride; ++i) {
            const size_t at = y * stride + i;
            const int left = i >= step ? raw[at - step] : 0, up = y > 0 ? raw[at - stride] : 0;
            const int upLeft = i >= step && y > 0 ? raw[at - stride - step] : 0;
            // The difference is kept modulo 256, as the format has it: 3 less a prediction of 255
            // is -252, stored as 4.
            filtered.push_back(uint8_t(raw[at] - predict(filter, left, up, upLeft)));
        }
    }

    std::vector<uint8_t> compressed(libdeflate_zlib_compress_bound(nullptr, filtered.size()));
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    compressed.resize(libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(),
                                               compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putWord(header, width);
    putWord(header, height);
    // The two zeros are the compression and filter methods. `interlaced` sets only the flag here;
    // the rows stay in plain order, so such a file serves only to be refused.
    header.insert(header.end(), {uint8_t(encoding.depth), encoding.type, 0, 0, encoding.interlaced});
    addChunk(file, "IHDR", header);
    if (encoding.type == palette) {
        std::vector<uint8_t> colors, alphas;
        for (const Color color : colorsUsed) {
            colors.insert(colors.end(), {color.r, color.g, color.b});
            alphas.push_back(color.a);
        }
        addChunk(file, "PLTE", colors);
        addChunk(file, "tRNS", alphas);
    }
    addChunk(file, "tEXt", {'a', 0, 'b'});
    // Split in two, as large files are.
    const auto middle = compressed.begin() + std::ptrdiff_t(compressed.size() / 2);
    // The cut falls anywhere in the compressed stream, so a reader has to join the parts before it
    // inflates them.
    addChunk(file, "IDAT", {compressed.begin(), middle});
    addChunk(file, "IDAT", {middle, compressed.end()});
    addChunk(file, "IEND", {});
    return file;
}

void expectSource(const std::optional<Pixels>& pixels, Type type) {
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, width);
    ASSERT_EQ(pixels->height, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) EXPECT_EQ(pixels->at(x, y), expectedAt(type, x, y)) << x << "," << y;
    }
}

TEST(PngTest, ReadsEveryColourTypeUnderEveryFilter) {
    for (const Type type : {grey, rgb, palette, greyAlpha, rgba}) {
        SCOPED_TRACE(int(type));
        expectSource(readPng(encode({.type = type})), type);
    }
}

TEST(PngTest, RefusesWhatItDoesNotReadOrWhatIsBroken) {
    const std::vector<uint8_t> sound = encode({});
    // The default type has no palette, so the chunk at 33 is the `tEXt` one. Setting the top byte
    // of its length to 0x7f claims about two thousand million bytes, far past the end.
    const auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> file = sound;
        file[at] = value;
        return file;
    };
    // The header's fields start at 16, its check word at 29, and the next chunk's length at 33.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"cut short", {sound.begin(), sound.end() - 20}},
        {"a wrong check word", changed(29, sound[29] ^ 1)},
        {"a chunk longer than the file", changed(33, 0x7f)},
        {"sixteen bits", encode({.depth = 16})},
        {"interlaced", encode({.interlaced = true})},
    };
    for (const auto& [what, file] : cases) EXPECT_FALSE(readPng(file)) << what;
}

TEST(PngTest, WhatItRefusesTheGeneralReaderStillReads) {
    const TempFolder folder;
    const std::vector<uint8_t> deep = encode({.depth = 16});
    writeFile(folder.path() + "deep.png", std::string(deep.begin(), deep.end()));
    // `readPng` refuses this same depth, so a match here shows that `load` has another way to read
    // it.
    expectSource(Pixels::load(folder.path() + "deep.png"), rgba);
    EXPECT_FALSE(Pixels::load(folder.path() + "missing.png"));
}

}  // namespace
}  // namespace gb
