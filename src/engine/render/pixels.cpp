#include "engine/render/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

/// The source pixels that make up one new pixel along an axis.
struct Kernel {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Kernel> areaKernels(int from, int to) {
    std::vector<Kernel> kernels(to);
    const float span = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
        const float low = float(i) * span;
        const float high = low + span;
        kernels[i].first = int(low);
        for (int j = kernels[i].first; j < from && float(j) < high; ++j) {
            kernels[i].weights.push_back((std::min(high, float(j + 1)) - std::max(low, float(j))) / span);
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
        for (int j = kernels[i].first; j < count && j <= i + reach; ++j)
            kernels[i].weights.push_back(bell(j - i) / total);
    }
    return kernels;
}

Color weighted(const Color* source, size_t stride, const std::vector<float>& weights) {
    float r = 0.5f, g = 0.5f, b = 0.5f, a = 0.5f;
    for (const float weight : weights) {
        r += weight * source->r;
        g += weight * source->g;
        b += weight * source->b;
        a += weight * source->a;
        source += stride;
    }
    return {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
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

}  // namespace

Pixels::Pixels(int width, int height, Color fill)
    : width(width), height(height), data(size_t(width) * height, fill) {}

std::optional<Pixels> Pixels::fromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return std::nullopt;

    Pixels pixels(rgba->w, rgba->h);
    Color* out = pixels.data.data();
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        out = std::transform(row, row + rgba->w, out, premultiplied);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

std::optional<Pixels> Pixels::load(const std::string& path) {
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
