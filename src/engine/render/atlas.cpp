#include "engine/render/atlas.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/render/pixels.h"

namespace gb {
namespace {

constexpr int whiteBlock = 4;
/// Beyond this many, most of what the pages hold belongs to screens long closed.
constexpr size_t pagesKept = 2;
/// Pages in use and emptied ones kept ready for the next: a screen that opens while the pages kept are both
/// in sight, and the screen change that lets them all go, take one without clearing a new texture.
constexpr size_t pagesReady = pagesKept + 1;
/// Once there are that many, a page that no frame has drawn for this many, about a second, is written over
/// before another is made: a screen closed a moment ago is likely to be opened again.
constexpr int64_t pageRest = 60;
/// The same for the pictures that are too large for a page.
constexpr size_t singlesKept = 32;
/// Large pictures that are off the screen may stay while they take no more room than this many pages: a
/// page holds several backdrops, and players go back and forth between screens. The textures kept for new
/// pictures of their size take as much room again.
constexpr int sparePages = 1;
/// After this many frames that have drawn nothing new, about half a second, the page to come is made ready
/// once the last one is three quarters full, so that the screen which fills it does not wait for a new
/// texture to be cleared.
constexpr int64_t idleBeforeNextPage = 30;

using Textures = std::vector<std::shared_ptr<Texture>>;

bool isUndrawn(const std::shared_ptr<Texture>& texture) {
    return !texture->inLastFrame;
}

/// Done in every frame, this keeps the textures in the order in which they were last drawn.
void moveDrawnToBack(Textures& textures) {
    if (!std::ranges::is_partitioned(textures, isUndrawn)) std::ranges::stable_partition(textures, isUndrawn);
}

int64_t pixelsOf(const Texture& texture) {
    return int64_t(texture.width) * texture.height;
}

void write(Texture& texture, int x, int y, const Pixels& pixels) {
    const SDL_Rect area{x, y, pixels.width, pixels.height};
    SDL_UpdateTexture(texture.handle, &area, pixels.data.data(), pixels.width * int(sizeof(Color)));
}

/// Repeats the outermost pixels, so that filtering at an edge never picks up a neighbour.
Pixels withBorder(const Pixels& pixels) {
    Pixels result = Pixels::unwritten(pixels.width + 2, pixels.height + 2);
    for (int y = 0; y < result.height; ++y) {
        const Color* row = &pixels.data[size_t(std::clamp(y - 1, 0, pixels.height - 1)) * pixels.width];
        result.at(0, y) = row[0];
        std::copy_n(row, pixels.width, &result.at(1, y));
        result.at(result.width - 1, y) = row[pixels.width - 1];
    }
    return result;
}

}  // namespace

Texture::Texture(SDL_Renderer* renderer, int width, int height, bool shared)
    : handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)),
      width(width),
      height(height),
      shared(shared) {
    // With premultiplied colours, a vertex whose alpha is 0 adds its light: one mode serves both blends.
    SDL_SetTextureBlendMode(
        handle, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
}

Texture::Texture(Texture& other, bool shared)
    : handle(std::exchange(other.handle, nullptr)),
      width(other.width),
      height(other.height),
      shared(shared) {}

Texture::~Texture() {
    ++ended_;
    if (handle) SDL_DestroyTexture(handle);
}

Region Region::part(const Rect& shares) const {
    const Vec2 span = bottomRight - topLeft;
    return {texture,
            {topLeft.x + span.x * shares.left(), bottomRight.y - span.y * shares.top()},
            {topLeft.x + span.x * shares.right(), bottomRight.y - span.y * shares.bottom()}};
}

Upload Atlas::upload(const Pixels& pixels) {
    lastUpload_ = frame_;
    const bool large = std::max(pixels.width, pixels.height) > pageSize_ / 2 ||
                       pixels.width * pixels.height > pageSize_ * pageSize_ / 12;
    if (large) {
        const auto& texture = singles_.emplace_back(makeTexture(pixels.width, pixels.height, false));
        write(*texture, 0, 0, pixels);
        return {{texture.get(), {0, 0}, {1, 1}}, texture};
    }
    const Pixels bordered = withBorder(pixels);
    Shelf& shelf = shelfFor(bordered.width, bordered.height);
    const auto& page = pages_[shelf.page];
    write(*page, shelf.used, shelf.y, bordered);
    const Vec2 corner{shelf.used + 1, shelf.y + 1};
    shelf.used += bordered.width;
    const auto side = float(pageSize_);
    return {{page.get(), corner / side, (corner + Vec2{pixels.width, pixels.height}) / side}, page};
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    const int shelfHeight = (height + 7) / 8 * 8;
    // The newest first, to keep what one screen shows on one page.
    for (auto shelf = shelves_.rbegin(); shelf != shelves_.rend(); ++shelf) {
        const bool snug = shelf->height >= height && shelf->height <= shelfHeight * 3 / 2;
        if (snug && shelf->used + width <= pageSize_) {
            pages_[shelf->page]->inLastFrame = true;
            return *shelf;
        }
    }
    if (pages_.empty() || nextShelfY_ + shelfHeight > pageSize_) {
        if (pages_.size() < pagesKept || !reuseRestingPage()) addPage();
    }
    pages_.back()->inLastFrame = true;
    shelves_.push_back({int(pages_.size()) - 1, nextShelfY_, shelfHeight, 0});
    nextShelfY_ += shelfHeight;
    return shelves_.back();
}

std::shared_ptr<Texture> Atlas::makeTexture(int width, int height, bool shared) {
    // The newest first: whatever is written, a picture covers all of its texture.
    const auto spare = std::ranges::find_if(spares_ | std::views::reverse, [&](const auto& texture) {
        return texture->width == width && texture->height == height;
    });
    if (spare == spares_.rend()) return std::make_shared<Texture>(renderer_, width, height, shared);
    auto texture = std::make_shared<Texture>(**spare, shared);
    spares_.erase(std::next(spare).base());
    return texture;
}

void Atlas::keepSpare(std::shared_ptr<Texture>& texture) {
    spares_.push_back(std::make_unique<Texture>(*texture, false));
    texture.reset();
}

void Atlas::dropSpares(int64_t pixels) {
    // Emptied pages wait for the pages to come, outside the room of the large pictures.
    size_t pages = pages_.size();
    for (auto& spare : spares_ | std::views::reverse) {
        const bool page = spare->width == pageSize_ && spare->height == pageSize_;
        if (page && pages < pagesReady) {
            ++pages;
            continue;
        }
        pixels -= pixelsOf(*spare);
        if (pixels < 0) spare.reset();
    }
    std::erase(spares_, nullptr);
}

void Atlas::dropUndrawn(int64_t sparePixels) {
    for (auto& texture : singles_ | std::views::reverse) {
        if (!isUndrawn(texture)) continue;
        sparePixels -= pixelsOf(*texture);
        if (sparePixels < 0) keepSpare(texture);
    }
    std::erase(singles_, nullptr);
}

bool Atlas::reuseRestingPage() {
    // What this frame has drawn or written so far stays where it is.
    const auto resting = std::ranges::min_element(pages_, {}, [](const auto& page) {
        return page->inLastFrame ? std::numeric_limits<int64_t>::max() : page->lastDrawn;
    });
    if ((*resting)->inLastFrame || (*resting)->lastDrawn > frame_ - pageRest) return false;
    // A new holder lets go of every region on the page, and the white texel stays where it is.
    auto page = std::make_shared<Texture>(**resting, true);
    page->lastDrawn = (*resting)->lastDrawn;
    const int index = int(resting - pages_.begin());
    pages_.erase(resting);
    std::erase_if(shelves_, [&](const Shelf& shelf) { return shelf.page == index; });
    for (Shelf& shelf : shelves_) shelf.page -= shelf.page > index;
    pages_.push_back(std::move(page));
    nextShelfY_ = whiteBlock;
    return true;
}

void Atlas::addPage() {
    pages_.push_back(makeTexture(pageSize_, pageSize_, true));
    write(*pages_.back(), 0, 0, Pixels(whiteBlock, whiteBlock, colors::white));
    nextShelfY_ = whiteBlock;
}

Texture& Atlas::anyPage() {
    if (pages_.empty()) addPage();
    return *pages_.back();
}

void Atlas::beginFrame() {
    ++frame_;
    for (const auto& page : pages_) {
        if (std::exchange(page->inLastFrame, false)) page->lastDrawn = frame_ - 1;
    }
    moveDrawnToBack(singles_);
    // A long stay in one scene must not fill the card either.
    if (pages_.size() > 3 * pagesKept) freeUnused();
    const int64_t room = spareRoom();
    dropUndrawn(singles_.size() > singlesKept ? 0 : room);
    dropSpares(room);
    for (const auto& texture : singles_) texture->inLastFrame = false;
    prepareNextPage();
}

void Atlas::prepareNextPage() {
    const bool idle = frame_ - lastUpload_ >= idleBeforeNextPage;
    const bool filling = !pages_.empty() && pages_.size() < pagesReady && nextShelfY_ > pageSize_ * 3 / 4;
    if (!idle || !filling) return;
    const bool ready = std::ranges::any_of(
        spares_, [&](const auto& spare) { return spare->width == pageSize_ && spare->height == pageSize_; });
    if (!ready) spares_.push_back(std::make_unique<Texture>(renderer_, pageSize_, pageSize_, false));
}

void Atlas::freeUnused() {
    dropUndrawn(spareRoom());
    if (pages_.size() > pagesKept) {
        for (auto& texture : pages_) keepSpare(texture);
        pages_.clear();
        shelves_.clear();
    }
    dropSpares(spareRoom());
}

int64_t Atlas::spareRoom() const {
    return sparePages * int64_t(pageSize_) * pageSize_;
}

}  // namespace gb
