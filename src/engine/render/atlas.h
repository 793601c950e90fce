#pragma once

#include <memory>
#include <vector>

#include "engine/base/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gb {

struct Pixels;

/// A texture on the graphics card: a page that many pictures share, or one large picture's own.
struct Texture {
    Texture(SDL_Renderer* renderer, int width, int height, bool shared);
    /// Takes over the handle of another, which holds none afterwards.
    Texture(Texture& other, bool shared);
    Texture(const Texture&) = delete;
    ~Texture();

    SDL_Texture* handle;
    int width;
    int height;
    /// A shared page has a white texel at its origin, so plain fills can join its batches.
    bool shared;
    /// Whether the frame being built, or before that the last one, has drawn from it.
    bool inLastFrame = true;
    /// For a page: the number of the frame that last drew from it or wrote to it.
    int64_t lastDrawn = 0;

    /// How many textures have ended so far. While it stays, every texture that was drawn from still
    /// holds what it held: pages only gain pictures, and one that is emptied becomes a new texture.
    static uint64_t ended() { return ended_; }

private:
    static inline uint64_t ended_ = 0;
};

/// Where a picture lies on a texture.
struct Region {
    Texture* texture = nullptr;
    /// Texture coordinates of the top left and the bottom right corner.
    Vec2 topLeft;
    Vec2 bottomRight;

    /// The part that `shares` covers, measured from the bottom left like everything on screen.
    Region part(const Rect& shares) const;
};

/// A region that its holder must upload again once the atlas has dropped it.
struct Upload {
    Region region;
    std::weak_ptr<Texture> texture;

    bool valid() const { return !texture.expired(); }
};

/// Packs pictures and glyphs into a few large pages, so that a frame takes few draw calls.
class Atlas {
public:
    Atlas(SDL_Renderer* renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {}

    Upload upload(const Pixels& pixels);
    /// A page with a white texel.
    Texture& anyPage();

    void beginFrame();
    /// Drops the large pictures that the last frame did not show, and the pages once they are many.
    void freeUnused();

private:
    struct Shelf {
        int page;
        int y;
        int height;
        int used;
    };

    void addPage();
    /// Makes the page that has rested longest the last one, empty, and tells whether there was one.
    bool reuseRestingPage();
    Shelf& shelfFor(int width, int height);
    std::shared_ptr<Texture> makeTexture(int width, int height, bool shared);
    /// Keeps the large pictures drawn most recently, up to `sparePixels` in all.
    void dropUndrawn(int64_t sparePixels);
    void keepSpare(std::shared_ptr<Texture>& texture);
    /// In pixels: how much the large pictures out of sight may take, and the spares too.
    int64_t spareRoom() const;
    /// Drops the spares that were kept first, down to this many pixels.
    void dropSpares(int64_t pixels);
    /// While nothing new is drawn, clears the texture of the page to come.
    void prepareNextPage();

    SDL_Renderer* renderer_;
    int pageSize_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<std::shared_ptr<Texture>> singles_;
    /// Textures that nothing shows any more, for new pictures of their size. A new texture is cleared
    /// first, which for a page or a backdrop costs as much as the rest of a screen's opening.
    std::vector<std::unique_ptr<Texture>> spares_;
    std::vector<Shelf> shelves_;
    /// The first free row of the last page.
    int nextShelfY_ = 0;
    int64_t frame_ = 0;
    /// The frame that last wrote a picture.
    int64_t lastUpload_ = 0;
};

}  // namespace gb
