#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"

struct SDL_Surface;

namespace gb {

/// Changes made to a picture before it is drawn.
struct Filters {
    bool grey = false;
    /// In stops: 1 doubles the brightness.
    float exposure = 0;
    /// Radii in design units.
    float horizontalBlur = 0;
    float verticalBlur = 0;

    auto operator<=>(const Filters&) const = default;
};

/// Where the pixels of large pictures live. A picture is decoded, shrunk and uploaded in a few milliseconds,
/// and the next one is most often of a size alike: the blocks are kept for it, since the allocator would
/// spread others among their holes and grow, or map new pages whose first touch costs as much as the
/// decoding.
namespace picture_memory {
void* take(size_t bytes);
void give(void* block, size_t bytes);
}  // namespace picture_memory

/// Leaves the elements that a vector adds unwritten, where all of them are written before they are read.
template <class T>
struct UnwrittenAllocator : std::allocator<T> {
    UnwrittenAllocator() = default;
    template <class U>
    explicit UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}

    T* allocate(size_t count) { return static_cast<T*>(picture_memory::take(count * sizeof(T))); }
    void deallocate(T* elements, size_t count) noexcept { picture_memory::give(elements, count * sizeof(T)); }

    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

/// A picture in memory, top row first, its colours multiplied by their alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Color, UnwrittenAllocator<Color>> data;

    Pixels() = default;
    Pixels(int width, int height, Color fill = colors::clear);
    /// For a picture whose every pixel is written before it is read: clearing a large one first would cost
    /// as much as reading it.
    static Pixels unwritten(int width, int height);

    /// Takes over the surface and frees it. Nothing for a null one.
    static std::optional<Pixels> fromSurface(SDL_Surface* surface);
    static std::optional<Pixels> load(const std::string& path);
    bool save(const std::string& path) const;

    Color& at(int x, int y) { return data[size_t(y) * width + x]; }
    Color at(int x, int y) const { return data[size_t(y) * width + x]; }

    /// Each new pixel is the average of the area that it covers.
    Pixels shrunk(int newWidth, int newHeight) const;
    /// `density` is the number of pixels to a design unit.
    void apply(const Filters& filters, float density);
};

constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a};
}

}  // namespace gb
