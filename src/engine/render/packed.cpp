/*
 * Turns pixels into a checked, LZ4-compressed file image and back. The writer compresses first and
 * fills in the header last, since the check word covers the compressed bytes; the reader tests
 * header, sides and check word in turn before it decompresses. The file reader tries this form
 * first and falls back to PNG.
 */
#include "engine/render/packed.h"

#include <libdeflate.h>
#include <lz4.h>
#include <lz4hc.h>

#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/io/files.h"
#include "engine/render/png.h"

namespace gb {
namespace {

constexpr uint8_t signature[8] = {'G', 'B', 'P', 'X', '\r', '\n', 0x1a, 2};
/// The signature, the width, the height, and a check word over all that follows it.
constexpr size_t headerSize = sizeof signature + 12;
/// As for PNG files: larger pictures are refused.
constexpr uint32_t largestSide = 16384;

uint32_t littleEndian(const uint8_t* bytes) {
    // Each byte is widened before its shift: as a plain int, a top byte of 128 or more would reach
    // the sign bit.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// Lowest byte first, as `littleEndian` reads it: 300 goes out as 2c 01 00 00.
void putWord(std::vector<uint8_t>& out, uint32_t word) {
    for (const int shift : {0, 8, 16, 24}) out.push_back(uint8_t(word >> shift));
}

}  // namespace

std::optional<Pixels> readPacked(std::span<const uint8_t> file) {
    // The length is tested first, so the fixed offsets up to byte 19 lie within the file.
    if (file.size() < headerSize || std::memcmp(file.data(), signature, sizeof signature) != 0)
        return std::nullopt;
    const uint32_t width = littleEndian(&file[8]), height = littleEndian(&file[12]);
    if (width == 0 || height == 0 || width > largestSide || height > largestSide) return std::nullopt;
    const auto body = file.subspan(headerSize);
    // LZ4 takes its lengths as int, so a longer body is refused before the cast below.
    if (body.size() > size_t(std::numeric_limits<int>::max()) ||
        libdeflate_crc32(0, body.data(), body.size()) != littleEndian(&file[16]))
        return std::nullopt;

    Pixels pixels = Pixels::unwritten(int(width), int(height));
    // At the largest sides this is 16384 * 16384 * 4 = 2^30 bytes, which still fits an int.
    const auto size = int(pixels.data.size() * sizeof(Color));
    const int written =
        LZ4_decompress_safe(reinterpret_cast<const char*>(body.data()),
                            reinterpret_cast<char*>(pixels.data.data()), int(body.size()), size);
    // A shorter result would leave the tail of the pixels unwritten.
    if (written != size) return std::nullopt;
    return pixels;
}

std::optional<Pixels> readBaked(const std::string& path) {
    // Mapped rather than read, so that the file's bytes are never copied into the heap.
    const MappedFile file(path);
    const auto bytes = file.bytes();
    // A view into the mapping, so `file` must outlive both decoders.
    const std::span<const uint8_t> contents(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (contents.empty()) return std::nullopt;
    if (auto pixels = readPacked(contents)) return pixels;
    return readPng(contents);
}

std::vector<uint8_t> packed(const Pixels& pixels, int level) {
    const auto size = int(pixels.data.size() * sizeof(Color));
    // Room for LZ4's worst case, behind a gap that the header fills at the end.
    std::vector<uint8_t> out(headerSize + size_t(LZ4_compressBound(size)));
    const int written = LZ4_compress_HC(reinterpret_cast<const char*>(pixels.data.data()),
                                        reinterpret_cast<char*>(out.data() + headerSize), size,
                                        int(out.size() - headerSize), level);
    if (written <= 0) throw std::runtime_error("the picture cannot be packed");
    out.resize(headerSize + size_t(written));
    const auto body = std::span(out).subspan(headerSize);
    std::vector<uint8_t> header(std::begin(signature), std::end(signature));
    putWord(header, uint32_t(pixels.width));
    putWord(header, uint32_t(pixels.height));
    putWord(header, libdeflate_crc32(0, body.data(), body.size()));
    std::ranges::copy(header, out.begin());
    return out;
}

}  // namespace gb
