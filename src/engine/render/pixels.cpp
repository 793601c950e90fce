#include "engine/render/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <span>

#include "engine/render/png.h"

namespace gb {
namespace {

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
    Pixels result(int(kernels.size()), source.height);
    Color* out = result.data.data();
    for (int y = 0; y < source.height; ++y) {
        const Color* row = &source.data[size_t(y) * source.width];
        for (const Kernel& kernel : kernels) *out++ = weighted(row + kernel.first, 1, kernel.weights);
    }
    return result;
}

Pixels filterColumns(const Pixels& source, const std::vector<Kernel>& kernels) {
    Pixels result(source.width, int(kernels.size()));
    Color* out = result.data.data();
    for (const Kernel& kernel : kernels) {
        const Color* row = &source.data[size_t(kernel.first) * source.width];
        for (int x = 0; x < source.width; ++x) *out++ = weighted(row + x, source.width, kernel.weights);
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

Pixels::Pixels(int width, int height, Color fill)
    : width(width), height(height), data(size_t(width) * height, fill) {}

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
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes(file ? size_t(file.tellg()) : 0);
    file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (auto pixels = file ? readPng(bytes) : std::nullopt) return pixels;
    return fromSurface(IMG_Load(path.c_str()));
}

bool Pixels::save(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(data.data()), width, height, 32,
                                           width * int(sizeof(Color)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Pixels Pixels::shrunk(int newWidth, int newHeight) const {
    return filterRows(filterColumns(*this, areaKernels(height, newHeight)), areaKernels(width, newWidth));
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
