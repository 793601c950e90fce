#include "engine/render/pixels.h"

#include <SDL_image.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
#include <span>

#include "engine/io/shared_library.h"
#include "engine/render/packed.h"

namespace gb {
namespace {

/// Reads the kinds of picture that the game does not ship, and writes PNG files. It is seldom wanted, and
/// brings a library for every kind.
struct ImageLibrary {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_Load) load;
    decltype(&IMG_SavePNG) savePng;

    ImageLibrary() {
        library.bind(load, "IMG_Load");
        library.bind(savePng, "IMG_SavePNG");
    }
};

const ImageLibrary* imageLibrary() {
    static const ImageLibrary loaded;
    return loaded.library.usable() ? &loaded : nullptr;
}

SDL_Surface* loadOtherKind(const std::string& path) {
    const ImageLibrary* library = imageLibrary();
    return library ? library->load(path.c_str()) : nullptr;
}

/// The source pixels that make up one new pixel along an axis.
struct Kernel {
    int first = 0;
    /// In 256ths.
    std::vector<uint32_t> weights;
    float total = 0;

    /// The running total is what is rounded, so that shares that make a whole still do.
    void add(float share) {
        const long before = std::lround(total * 256);
        total += share;
        weights.push_back(uint32_t(std::lround(total * 256) - before));
    }
};

std::vector<Kernel> areaKernels(int from, int to) {
    std::vector<Kernel> kernels(to);
    const float span = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
        const float low = float(i) * span;
        const float high = low + span;
        kernels[i].first = int(low);
        for (int j = kernels[i].first; j < from && float(j) < high; ++j) {
            kernels[i].add((std::min(high, float(j + 1)) - std::max(low, float(j))) / span);
        }
    }
    return kernels;
}

std::vector<Kernel> blurKernels(int count, float radius) {
    const int reach = int(std::ceil(radius));
    const auto bell = [&](int offset) { return std::exp(-2 * float(offset * offset) / (radius * radius)); };
    float total = 0;
    for (int offset = -reach; offset <= reach; ++offset) total += bell(offset);

    std::vector<Kernel> kernels(count);
    for (int i = 0; i < count; ++i) {
        kernels[i].first = std::max(0, i - reach);
        for (int j = kernels[i].first; j < count && j <= i + reach; ++j) kernels[i].add(bell(j - i) / total);
    }
    return kernels;
}

/// Each channel gets 16 bits of one word, so that one multiplication weighs all four.
inline Color weighted(const Color* source, size_t stride, const std::vector<uint32_t>& weights) {
    constexpr uint64_t lowBytes = 0x00ff'00ff'00ff'00ff;
    constexpr uint64_t halves = 0x0080'0080'0080'0080;
    uint64_t sum = halves;
    for (const uint32_t weight : weights) {
        const uint64_t channels = std::bit_cast<uint32_t>(*source);
        sum += ((channels | channels << 24) & lowBytes) * weight;
        source += stride;
    }
    sum = sum >> 8 & lowBytes;
    return std::bit_cast<Color>(uint32_t(sum | sum >> 24));
}

Pixels filterRows(const Pixels& source, const std::vector<Kernel>& kernels) {
    Pixels result = Pixels::unwritten(int(kernels.size()), source.height);
    Color* out = result.data.data();
    for (int y = 0; y < source.height; ++y) {
        const Color* row = &source.data[size_t(y) * source.width];
        for (const Kernel& kernel : kernels) *out++ = weighted(row + kernel.first, 1, kernel.weights);
    }
    return result;
}

/// One new row, from the rows of the source that the kernel weighs.
void filterColumn(const Pixels& source, const Kernel& kernel, Color* out) {
    const Color* row = &source.data[size_t(kernel.first) * source.width];
    int x = 0;
#if defined(__SSE2__)
    // The same sums as `weighted`, four pixels at a time: no channel's sum outgrows its 16 bits.
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= source.width; x += 4, out += 4) {
        __m128i low = _mm_set1_epi16(0x80), high = low;
        const Color* in = row + x;
        for (const uint32_t weight : kernel.weights) {
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
            const __m128i factor = _mm_set1_epi16(int16_t(weight));
            low = _mm_add_epi16(low, _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), factor));
            high = _mm_add_epi16(high, _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), factor));
            in += source.width;
        }
        const __m128i packed = _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packed);
    }
#endif
    for (; x < source.width; ++x) *out++ = weighted(row + x, source.width, kernel.weights);
}

Pixels filterColumns(const Pixels& source, const std::vector<Kernel>& kernels) {
    Pixels result = Pixels::unwritten(source.width, int(kernels.size()));
    for (size_t y = 0; y < kernels.size(); ++y)
        filterColumn(source, kernels[y], &result.data[y * size_t(source.width)]);
    return result;
}

/// Weighs one row across, where no kernel has more than four weights: each pixel in one register.
class RowFilter {
public:
    /// Past its end, a row must be readable for this many more pixels.
    static constexpr int overhang = 3;

    explicit RowFilter(const std::vector<Kernel>& kernels) : kernels_(kernels) {
#if defined(__SSE2__)
        if (!std::ranges::all_of(kernels, [](const Kernel& kernel) { return kernel.weights.size() <= 4; }))
            return;
        for (const Kernel& kernel : kernels) {
            const auto weight = [&](size_t i) {
                return int16_t(i < kernel.weights.size() ? kernel.weights[i] : 0);
            };
            taps_.push_back({kernel.first,
                             _mm_set_epi16(weight(1), weight(1), weight(1), weight(1), weight(0), weight(0),
                                           weight(0), weight(0)),
                             _mm_set_epi16(weight(3), weight(3), weight(3), weight(3), weight(2), weight(2),
                                           weight(2), weight(2))});
        }
#endif
    }

    void apply(const Color* row, Color* out) const {
#if defined(__SSE2__)
        if (!taps_.empty()) {
            const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80);
            for (const Taps& taps : taps_) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + taps.first));
                __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), taps.nearer),
                                            _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), taps.farther));
                sum = _mm_add_epi16(_mm_add_epi16(sum, _mm_unpackhi_epi64(sum, sum)), half);
                const __m128i packed = _mm_packus_epi16(_mm_srli_epi16(sum, 8), zero);
                *out++ = std::bit_cast<Color>(_mm_cvtsi128_si32(packed));
            }
            return;
        }
#endif
        for (const Kernel& kernel : kernels_) *out++ = weighted(row + kernel.first, 1, kernel.weights);
    }

private:
#if defined(__SSE2__)
    /// The factors for the first two pixels and for the next two, each repeated for the four channels.
    struct Taps {
        int first;
        __m128i nearer;
        __m128i farther;
    };
    std::vector<Taps> taps_;
#endif
    const std::vector<Kernel>& kernels_;
};

/// Down, then across, one row at a time: the rows in between stay in the cache.
Pixels shrunkByArea(const Pixels& source, int newWidth, int newHeight) {
    const std::vector<Kernel> down = areaKernels(source.height, newHeight);
    const std::vector<Kernel> across = areaKernels(source.width, newWidth);
    const RowFilter filter(across);
    std::vector<Color> row(size_t(source.width) + RowFilter::overhang);
    Pixels result = Pixels::unwritten(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        Color* out = &result.data[size_t(y) * newWidth];
        if (newWidth == source.width) {
            filterColumn(source, down[y], out);
        } else {
            filterColumn(source, down[y], row.data());
            filter.apply(row.data(), out);
        }
    }
    return result;
}

/// The rounded mean of each channel of two rows, which is what area weights of a half each give.
void averageRows(const Color* upper, const Color* lower, Color* out, int width) {
    const auto* a = reinterpret_cast<const uint8_t*>(upper);
    const auto* b = reinterpret_cast<const uint8_t*>(lower);
    auto* to = reinterpret_cast<uint8_t*>(out);
    const size_t bytes = size_t(width) * sizeof(Color);
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= bytes; i += 16) {
        const __m128i mean = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), mean);
    }
#endif
    for (; i < bytes; ++i) to[i] = uint8_t((a[i] + b[i] + 1) / 2);
}

/// The same for each pair of neighbours in a row.
void averagePairs(const Color* row, Color* out, int newWidth) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= newWidth; x += 4, out += 4) {
        const auto pairs = reinterpret_cast<const float*>(row + 2 * x);
        const __m128 first = _mm_loadu_ps(pairs), second = _mm_loadu_ps(pairs + 4);
        const __m128i even = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128i odd = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_avg_epu8(even, odd));
    }
#endif
    for (; x < newWidth; ++x, ++out) {
        const Color left = row[2 * x], right = row[2 * x + 1];
        *out = {uint8_t((left.r + right.r + 1) / 2), uint8_t((left.g + right.g + 1) / 2),
                uint8_t((left.b + right.b + 1) / 2), uint8_t((left.a + right.a + 1) / 2)};
    }
}

/// Two rows down to one, then across, a row at a time: no picture in between is made, and the row stays in
/// the cache.
Pixels halved(const Pixels& source) {
    Pixels result = Pixels::unwritten(source.width / 2, source.height / 2);
    std::vector<Color> row(size_t(source.width));
    for (int y = 0; y < result.height; ++y) {
        const Color* upper = &source.data[2 * size_t(y) * source.width];
        averageRows(upper, upper + source.width, row.data(), source.width);
        averagePairs(row.data(), &result.data[size_t(y) * result.width], result.width);
    }
    return result;
}

/// Takes over the surface, and returns one whose bytes lie as those of `Color` do.
SDL_Surface* inColorOrder(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

}  // namespace

namespace picture_memory {
namespace {

/// Smaller blocks are left to the allocator, which reuses them well.
constexpr size_t largeBlock = size_t(1) << 20;
/// In all, what the kept blocks may take: a backdrop decoded at twice its size, and the half.
constexpr size_t keptBytes = size_t(16) << 20;
/// Ahead of each large block, its size: a kept block may serve a smaller picture.
constexpr size_t header = 64;

struct Kept {
    std::mutex mutex;
    /// By size, ascending.
    std::vector<std::pair<size_t, void*>> blocks;
    size_t bytes = 0;
};

Kept& kept() {
    static Kept* const blocks = new Kept;  // never destroyed: pictures may outlive any static
    return *blocks;
}

size_t& sizeOf(void* block) {
    return *static_cast<size_t*>(block);
}

}  // namespace

void* take(size_t bytes) {
    if (bytes < largeBlock) return ::operator new(bytes);
    {
        Kept& store = kept();
        const std::lock_guard lock(store.mutex);
        const auto fit = std::ranges::lower_bound(store.blocks, bytes, {}, &std::pair<size_t, void*>::first);
        // One far larger is left for the picture that needs it.
        if (fit != store.blocks.end() && fit->first <= 2 * bytes) {
            void* block = fit->second;
            store.bytes -= fit->first;
            store.blocks.erase(fit);
            return static_cast<char*>(block) + header;
        }
    }
    void* block = ::operator new(bytes + header);
    sizeOf(block) = bytes;
    return static_cast<char*>(block) + header;
}

void give(void* memory, size_t bytes) {
    if (bytes < largeBlock) return ::operator delete(memory);
    void* block = static_cast<char*>(memory) - header;
    const size_t size = sizeOf(block);
    Kept& store = kept();
    const std::lock_guard lock(store.mutex);
    const auto at = std::ranges::lower_bound(store.blocks, size, {}, &std::pair<size_t, void*>::first);
    store.blocks.emplace(at, size, block);
    store.bytes += size;
    // The smallest go first: the large ones are the dearest to make again.
    while (store.bytes > keptBytes) {
        store.bytes -= store.blocks.front().first;
        ::operator delete(store.blocks.front().second);
        store.blocks.erase(store.blocks.begin());
    }
}

}  // namespace picture_memory

Pixels::Pixels(int width, int height, Color fill)
    : width(width), height(height), data(size_t(width) * height, fill) {}

Pixels Pixels::unwritten(int width, int height) {
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.data.resize(size_t(width) * height);
    return pixels;
}

std::optional<Pixels> Pixels::fromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = inColorOrder(surface);
    if (!rgba) return std::nullopt;

    Pixels pixels;
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    pixels.data.reserve(size_t(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = reinterpret_cast<Color*>(static_cast<char*>(rgba->pixels) + y * rgba->pitch);
        for (Color& color : std::span(row, rgba->w)) {
            if (color.a != 255) color = color.a == 0 ? Color{0, 0, 0, 0} : premultiplied(color);
        }
        pixels.data.insert(pixels.data.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

std::optional<Pixels> Pixels::load(const std::string& path) {
    if (auto pixels = readBaked(path)) return pixels;
    return fromSurface(loadOtherKind(path));
}

bool Pixels::save(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(data.data()), width, height, 32,
                                           width * int(sizeof(Color)), SDL_PIXELFORMAT_RGBA32);
    const ImageLibrary* library = imageLibrary();
    const bool saved = surface && library && library->savePng(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Pixels Pixels::shrunk(int newWidth, int newHeight) const {
    // Pictures baked for the finest screens are most often shown at half their size.
    if (height == 2 * newHeight && width == 2 * newWidth) return halved(*this);
    return shrunkByArea(*this, newWidth, newHeight);
}

void Pixels::apply(const Filters& filters, float density) {
    if (filters.grey) {
        for (Color& c : data) c.r = c.g = c.b = uint8_t((77 * c.r + 151 * c.g + 28 * c.b) / 256);
    }
    if (filters.exposure != 0) {
        const float gain = std::exp2(filters.exposure);
        for (Color& c : data) {
            for (uint8_t* channel : {&c.r, &c.g, &c.b})
                *channel = uint8_t(std::min<float>(*channel * gain, c.a));
        }
    }
    if (filters.horizontalBlur > 0)
        *this = filterRows(*this, blurKernels(width, filters.horizontalBlur * density));
    if (filters.verticalBlur > 0)
        *this = filterColumns(*this, blurKernels(height, filters.verticalBlur * density));
}

}  // namespace gb
