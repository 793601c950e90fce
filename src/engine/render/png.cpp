/*
 * Turns the bytes of a PNG file into premultiplied pixels, or gives a null result at the first
 * thing that it does not handle. `readPng` walks the chunks once, gathering the header, the
 * palette and the compressed stream; it then inflates the stream into rows, undoes the row filters
 * in place and converts each row to `Color`. The header comes first because its type decides how
 * later chunks are judged. A row can depend on the finished row above it, so filters are undone
 * from the top down. The register code is another path to the same bytes as the plain loops.
 */
#include "engine/render/png.h"

#include <libdeflate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>

namespace gb {
namespace {

constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
/// Larger pictures are left to the general reader, which keeps the sizes in check on its own.
constexpr uint32_t largestSide = 16384;
/// No stream inflates by more than this, so a header that promises more is false.
constexpr size_t mostInflation = 1032;

enum ColorType : uint8_t { grey = 0, rgb = 2, palette = 3, greyAlpha = 4, rgba = 6 };

// Needs four readable bytes. The casts come before the shifts, since a byte of 128 or more shifted
// by 24 would not fit an `int`. Bytes 0, 0, 1, 44 give 300.
uint32_t bigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// With 8 bits to a channel this is also the number of bytes to a pixel; a palette pixel is one
// byte, its index. The 0 for an unknown type makes `readHeader` refuse the file.
int channelsOf(uint8_t type) {
    switch (type) {
        case grey:
        case palette: return 1;
        case greyAlpha: return 2;
        case rgb: return 3;
        case rgba: return 4;
        default: return 0;
    }
}

/// Free of branches, which the processor could not foretell on a picture.
uint8_t paeth(int left, int up, int upLeft) {
    // The estimate is left + up - upLeft, so its distance to `left` is |up - upLeft|, and to `up`
    // |left - upLeft|. The strict comparisons settle ties in the order left, up, upLeft, which the
    // format prescribes. With left 10, up 20 and upLeft 12 the distances are 8, 2 and 6, and 20 is
    // chosen.
    int best = std::abs(up - upLeft);
    int chosen = left;
    if (const int toUp = std::abs(left - upLeft); toUp < best) {
        best = toUp;
        chosen = up;
    }
    return uint8_t(std::abs(left + up - 2 * upLeft) < best ? upLeft : chosen);
}

#if defined(__SSE2__)
/// Undoes a filter that guesses each pixel from those left of it and above, for pixels of three or four
/// bytes: each pixel is held in one register, its channels side by side.
template <size_t step, class Guess>
void eachPixel(uint8_t* line, const uint8_t* prior, size_t stride, Guess guess) {
    const __m128i zero = _mm_setzero_si128();
    const auto load = [&](const uint8_t* bytes) {
        // Copies exactly `step` bytes, so that a pixel of three bytes at the end of a row reads
        // nothing past it. Each byte is then widened to 16 bits, which leaves room for sums and
        // differences.
        uint32_t word = 0;
        std::memcpy(&word, bytes, step);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(word)), zero);
    };
    // Left of the first pixel, everything is zero.
    __m128i left = zero, upLeft = zero;
    for (size_t i = 0; i < stride; i += step) {
        const __m128i up = load(prior + i);
        // The mask wraps the sum to a byte, as the filters count modulo 256: 200 + 100 becomes 44.
        // Without it the packing below would clamp 300 to 255.
        left = _mm_and_si128(_mm_add_epi16(load(line + i), guess(left, up, upLeft)), _mm_set1_epi16(0xff));
        const auto word = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(left, left)));
        std::memcpy(line + i, &word, step);
        upLeft = up;
    }
}

inline __m128i paethGuess(__m128i left, __m128i up, __m128i upLeft) {
    const __m128i zero = _mm_setzero_si128();
    const auto size = [&](__m128i difference) {
        return _mm_max_epi16(difference, _mm_sub_epi16(zero, difference));
    };
    const auto choose = [](__m128i mask, __m128i chosen, __m128i other) {
        return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, other));
    };
    const __m128i toLeftRaw = _mm_sub_epi16(up, upLeft), toUpRaw = _mm_sub_epi16(left, upLeft);
    const __m128i toLeft = size(toLeftRaw), toUp = size(toUpRaw);
    const __m128i toUpLeft = size(_mm_add_epi16(toLeftRaw, toUpRaw));
    const __m128i least = _mm_min_epi16(toUpLeft, _mm_min_epi16(toLeft, toUp));
    // Comparing with the least distance in this order gives ties to left, then up, as `paeth`
    // does.
    return choose(_mm_cmpeq_epi16(least, toLeft), left, choose(_mm_cmpeq_epi16(least, toUp), up, upLeft));
}

/// Returns false where the row is left to the plain loops.
template <size_t step>
bool unfilterInRegisters(uint8_t filter, uint8_t* line, const uint8_t* prior, size_t stride) {
    // The row above is finished already, so the bytes of this filter do not depend on one another
    // and go 16 at a time for any pixel size. The second loop takes the up to 15 bytes that
    // remain.
    if (filter == 2) {
        size_t i = 0;
        for (; i + 16 <= stride; i += 16) {
            const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + i)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), sum);
        }
        for (; i < stride; ++i) line[i] += prior[i];
        return true;
    }
    if constexpr (step >= 3) {
        switch (filter) {
            case 1:
                eachPixel<step>(line, prior, stride, [](__m128i left, __m128i, __m128i) { return left; });
                return true;
            case 3:
                eachPixel<step>(line, prior, stride, [](__m128i left, __m128i up, __m128i) {
                    // The 16-bit lanes hold the whole sum: 255 and 254 add up to 509 and give 254,
                    // the half dropped as in the plain loop.
                    return _mm_srli_epi16(_mm_add_epi16(left, up), 1);
                });
                return true;
            case 4:
                eachPixel<step>(line, prior, stride, [](__m128i left, __m128i up, __m128i upLeft) {
                    return paethGuess(left, up, upLeft);
                });
                return true;
        }
    }
    return false;
}
#endif

/// Undoes the filter of one row. The channels of a pixel are independent, and go side by side.
template <size_t step>
bool unfilterRow(uint8_t filter, uint8_t* line, const uint8_t* prior, size_t stride) {
#if defined(__SSE2__)
    if (unfilterInRegisters<step>(filter, line, prior, stride)) return true;
#endif
    switch (filter) {
        case 0: return true;
        case 1:
            for (size_t i = step; i < stride; ++i) line[i] += line[i - step];
            return true;
        case 2:
            for (size_t i = 0; i < stride; ++i) line[i] += prior[i];
            return true;
        case 3:
            // The first pixel has nothing to its left, which counts as zero, so only half of the
            // byte above remains.
            for (size_t i = 0; i < step; ++i) line[i] += prior[i] / 2;
            for (size_t i = step; i < stride; i += step) {
                for (size_t c = i; c < i + step; ++c) line[c] += uint8_t((line[c - step] + prior[c]) / 2);
            }
            return true;
        case 4:
            // With left and upLeft both zero, the guess is always the byte above, whose distance
            // is 0.
            for (size_t i = 0; i < step; ++i) line[i] += prior[i];
            for (size_t i = step; i < stride; i += step) {
                for (size_t c = i; c < i + step; ++c)
                    line[c] += paeth(line[c - step], prior[c], prior[c - step]);
            }
            return true;
        default: return false;
    }
}

/// Undoes the filter in front of each row, in place. Rows are `1 + stride` bytes apart.
template <size_t step>
bool unfilter(uint8_t* rows, size_t height, size_t stride) {
    const std::vector<uint8_t> none(stride);
    const uint8_t* prior = none.data();
    for (size_t y = 0; y < height; ++y) {
        uint8_t* line = rows + y * (stride + 1) + 1;
        // The byte in front of the row names its filter. `prior` must be unfiltered already, or
        // zeros for the first row.
        if (!unfilterRow<step>(line[-1], line, prior, stride)) return false;
        prior = line;
    }
    return true;
}

bool unfilter(uint8_t* rows, size_t height, size_t stride, size_t step) {
    switch (step) {
        case 1: return unfilter<1>(rows, height, stride);
        case 2: return unfilter<2>(rows, height, stride);
        case 3: return unfilter<3>(rows, height, stride);
        default: return unfilter<4>(rows, height, stride);
    }
}

/// As the general reader gives it: colours multiplied by their alpha, and nothing under a clear pixel.
inline Color stored(Color color) {
    if (color.a == 255) return color;
    return color.a == 0 ? colors::clear : premultiplied(color);
}

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t type = 0;
};

std::optional<Header> readHeader(std::span<const uint8_t> data) {
    // An IHDR holds exactly 13 bytes: width and height of four each, then five single ones.
    // Checking this first keeps the reads below inside the chunk.
    if (data.size() != 13) return std::nullopt;
    const Header header{bigEndian(&data[0]), bigEndian(&data[4]), data[9]};
    const uint8_t depth = data[8], compression = data[10], filter = data[11], interlace = data[12];
    const bool plain = depth == 8 && compression == 0 && filter == 0 && interlace == 0;
    const bool sized =
        header.width > 0 && header.height > 0 && header.width <= largestSide && header.height <= largestSide;
    if (!plain || !sized || channelsOf(header.type) == 0) return std::nullopt;
    return header;
}

}  // namespace

std::optional<Pixels> readPng(std::span<const uint8_t> file) {
    if (file.size() < sizeof signature || std::memcmp(file.data(), signature, sizeof signature) != 0)
        return std::nullopt;

    std::optional<Header> header;
    std::vector<uint8_t> compressed;
    std::vector<Color> colors;
    bool ended = false;
    for (size_t at = sizeof signature; !ended;) {
        // `at` never passes the end of the file, so the subtraction cannot wrap. A chunk has 12
        // bytes around its data: length, type and checksum, of four each.
        if (file.size() - at < 12) return std::nullopt;
        const uint32_t length = bigEndian(&file[at]);
        // Written as a subtraction so that a huge `length` cannot overflow a sum.
        if (length > file.size() - at - 12) return std::nullopt;
        const auto typed = file.subspan(at + 4, 4 + size_t(length));
        if (libdeflate_crc32(0, typed.data(), typed.size()) != bigEndian(&file[at + 8 + length]))
            return std::nullopt;
        const auto data = typed.subspan(4);
        const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
        at += 12 + size_t(length);

        // The first chunk must be the header. A second one gets as far as the last branch, which
        // refuses it for its capital first letter; unknown chunks with a small first letter, such
        // as tEXt, are skipped.
        if (!header) {
            if (type != "IHDR" || !(header = readHeader(data))) return std::nullopt;
        } else if (type == "IDAT") {
            // The chunks cut one zlib stream at arbitrary places, so they are joined before
            // inflating.
            compressed.insert(compressed.end(), data.begin(), data.end());
        } else if (type == "PLTE") {
            if (header->type != palette || data.size() % 3 != 0 || data.size() > 3 * 256) return std::nullopt;
            for (size_t i = 0; i < data.size(); i += 3) colors.push_back({data[i], data[i + 1], data[i + 2]});
        } else if (type == "tRNS") {
            // A single transparent colour, which the other types may name, is left to the general reader.
            if (header->type != palette || data.size() > colors.size()) return std::nullopt;
            // There may be fewer alphas than colours; the remaining colours keep theirs.
            for (size_t i = 0; i < data.size(); ++i) colors[i].a = data[i];
        } else if (type == "IEND") {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            // A chunk that a reader must understand, and this one does not.
            return std::nullopt;
        }
    }
    if (!header || (header->type == palette && colors.empty())) return std::nullopt;

    const size_t channels = channelsOf(header->type);
    const size_t stride = header->width * channels;
    // Checked before the rows are allocated. From 1000 compressed bytes at most 1032000 can come,
    // so an rgba picture of 512 by 512, which needs 512 * 2049 = 1049088, is refused.
    if (size_t(header->height) * (stride + 1) > compressed.size() * mostInflation) return std::nullopt;
    // Every byte is written by the inflater, so none is cleared first.
    const size_t size = header->height * (stride + 1);
    const std::unique_ptr<uint8_t[]> rows(new uint8_t[size]);
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With no pointer for the actual size, libdeflate succeeds only if the stream fills `rows`
    // exactly, so a short stream cannot leave unwritten bytes to be read.
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(),
                                                rows.get(), size, nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    if (!unfilter(rows.get(), header->height, stride, channels)) return std::nullopt;

    // Done after all the chunks, when the alphas are known, and once for each colour instead of
    // for each pixel.
    for (Color& color : colors) color = stored(color);
    Pixels pixels;
    pixels.width = int(header->width);
    pixels.height = int(header->height);
    auto& out = pixels.data;
    out.reserve(size_t(header->width) * header->height);
    for (size_t y = 0; y < header->height; ++y) {
        const uint8_t* in = &rows[y * (stride + 1) + 1];
        const uint8_t* const end = in + stride;
        switch (header->type) {
            case grey:
                for (; in != end; in += 1) out.push_back({in[0], in[0], in[0]});
                break;
            case greyAlpha:
                for (; in != end; in += 2) out.push_back(stored({in[0], in[0], in[0], in[1]}));
                break;
            case rgb:
                for (; in != end; in += 3) out.push_back({in[0], in[1], in[2]});
                break;
            case rgba: {
                // The bytes lie as those of `Color` do, and most pixels are opaque.
                const auto first = std::ptrdiff_t(out.size());
                out.insert(out.end(), reinterpret_cast<const Color*>(in),
                           reinterpret_cast<const Color*>(end));
                for (auto pixel = out.begin() + first; pixel != out.end(); ++pixel) {
                    if (pixel->a != 255) *pixel = stored(*pixel);
                }
                break;
            }
            case palette:
                for (; in != end; in += 1) {
                    if (*in >= colors.size()) return std::nullopt;
                    out.push_back(colors[*in]);
                }
                break;
        }
    }
    return pixels;
}

}  // namespace gb
