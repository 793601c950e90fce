#include "engine/render/packed.h"

#include <zstd.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace gb {
namespace {

constexpr uint8_t signature[8] = {'G', 'B', 'P', 'X', '\r', '\n', 0x1a, 1};
constexpr size_t headerSize = sizeof signature + 8;
/// As for PNG files: larger pictures are refused.
constexpr uint32_t largestSide = 16384;

uint32_t littleEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void putWord(std::vector<uint8_t>& out, uint32_t word) {
    for (const int shift : {0, 8, 16, 24}) out.push_back(uint8_t(word >> shift));
}

}  // namespace

std::optional<Pixels> readPacked(std::span<const uint8_t> file) {
    if (file.size() < headerSize || std::memcmp(file.data(), signature, sizeof signature) != 0)
        return std::nullopt;
    const uint32_t width = littleEndian(&file[8]), height = littleEndian(&file[12]);
    if (width == 0 || height == 0 || width > largestSide || height > largestSide) return std::nullopt;

    const auto body = file.subspan(headerSize);
    const size_t size = size_t(width) * height * sizeof(Color);
    if (ZSTD_getFrameContentSize(body.data(), body.size()) != size) return std::nullopt;
    Pixels pixels{int(width), int(height)};
    const size_t written = ZSTD_decompress(pixels.data.data(), size, body.data(), body.size());
    if (ZSTD_isError(written) || written != size) return std::nullopt;
    return pixels;
}

std::vector<uint8_t> packed(const Pixels& pixels, int level) {
    std::vector<uint8_t> out(std::begin(signature), std::end(signature));
    putWord(out, uint32_t(pixels.width));
    putWord(out, uint32_t(pixels.height));
    const size_t size = pixels.data.size() * sizeof(Color);
    out.resize(headerSize + ZSTD_compressBound(size));
    // With a check word, a damaged file is refused instead of showing wrong pixels.
    const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    const size_t written = ZSTD_compress2(context.get(), out.data() + headerSize, out.size() - headerSize,
                                          pixels.data.data(), size);
    if (ZSTD_isError(written)) throw std::runtime_error(ZSTD_getErrorName(written));
    out.resize(headerSize + written);
    return out;
}

}  // namespace gb
