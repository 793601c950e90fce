/*
 * Fits a stage into a window, turns it into triangles and hands them to SDL. A frame goes through
 * `build`, `submit`, then `present`; `build` sets the scale and the viewport that the other
 * methods use. The atlas holds what is drawn at one scale and is replaced when the scale changes.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/current.h"
#include "engine/base/foreign_memory.h"
#include "engine/render/images.h"
#include "engine/scene/stage.h"

namespace gb {

// `submit` passes these vertices to SDL as its own, without converting them.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

Renderer::Renderer(SDL_Window* window, bool vsync)
    : renderer_(foreignCall([&] {
          return SDL_CreateRenderer(window, -1,
                                    SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
      })) {
    if (!renderer_) throw std::runtime_error(fmt::format("cannot draw with OpenGL: {}", SDL_GetError()));
}

Renderer::~Renderer() {
    // The atlas was made with this renderer and must go first; as a member it would outlive the
    // call below.
    atlas_.reset();
    SDL_DestroyRenderer(renderer_);
}

void Renderer::fit(Size screen) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The smaller ratio keeps the shape, and the floor keeps the scale above 0. A window of 1920
    // by 1080 and a screen of 1280 by 800 give 1.35, a size of 1728 by 1080 and margins of 96 at
    // the sides.
    const float scale = std::max(0.05f, std::min(float(width) / screen.width, float(height) / screen.height));
    const Size size{std::round(screen.width * scale), std::round(screen.height * scale)};
    viewport_ = {{(width - int(size.width)) / 2, (height - int(size.height)) / 2}, size};
    // Pictures and glyphs are prepared for one scale.
    if (std::exchange(scale_, scale) != scale)
        atlas_ = std::make_unique<Atlas>(renderer_, scale > 1.25f ? 4096 : 2048);
}

void Renderer::prepare(Size screen) {
    fit(screen);
    // The driver readies its way of drawing textured triangles when it first draws one, which the frame
    // will cover.
    const SDL_Vertex speck[] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                {{1, 0}, {255, 255, 255, 255}, {0, 0}},
                                {{0, 1}, {255, 255, 255, 255}, {0, 0}}};
    [[maybe_unused]] const ForeignMemory driver;
    SDL_RenderGeometry(renderer_, atlas_->anyPage().handle, speck, 3, nullptr, 0);
    // SDL gathers its draw calls, so without the flush the driver might not start yet.
    SDL_RenderFlush(renderer_);
}

const DrawList& Renderer::build(Stage& stage) {
    // Comes first, because it may replace the atlas that the list is then reset with.
    fit(stage.screenSize());
    atlas_->beginFrame();
    list_.reset(*atlas_, stage.screenSize(), scale_);
    stage.draw(list_);
    list_.finish();
    if (Images* pictures = Current<Images>::find()) pictures->endFrame(scale_);
    return list_;
}

void Renderer::submit() {
    // Nothing but the driver allocates here.
    [[maybe_unused]] const ForeignMemory driver;
    const SDL_Rect viewport{int(viewport_.left()), int(viewport_.bottom()), int(viewport_.size.width),
                            int(viewport_.size.height)};
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole target, not just the viewport, which leaves the margins black.
    SDL_RenderClear(renderer_);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list_.vertices().data());
    const auto& batches = list_.batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        const auto& [texture, firstVertex, firstIndex] = batches[i];
        const bool last = i + 1 == batches.size();
        // A batch ends where the next begins: with starts at 0 and 40 among 100 vertices, 40 and
        // then 60 are drawn.
        const size_t endVertex = last ? list_.vertices().size() : batches[i + 1].firstVertex;
        const size_t endIndex = last ? list_.indices().size() : batches[i + 1].firstIndex;
        SDL_RenderGeometry(renderer_, texture->handle, vertices + firstVertex, int(endVertex - firstVertex),
                           list_.indices().data() + firstIndex, int(endIndex - firstIndex));
    }
}

void Renderer::present() {
    foreignCall([&] { SDL_RenderPresent(renderer_); });
}

Pixels Renderer::capture() const {
    Pixels pixels(int(viewport_.size.width), int(viewport_.size.height));
    foreignCall([&] {
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                             pixels.width * int(sizeof(Color)));
    });
    return pixels;
}

// Pixels count down from the top, design units up from the bottom. It divides by the scale, so
// `prepare` or `build` must have run.
Vec2 Renderer::toDesign(Vec2 pixel) const {
    return Vec2{pixel.x - viewport_.left(), viewport_.top() - pixel.y} / scale_;
}

Vec2 Renderer::toPixel(Vec2 design) const {
    return {viewport_.left() + design.x * scale_, viewport_.top() - design.y * scale_};
}

void Renderer::freeUnused() {
    if (atlas_) atlas_->freeUnused();
}

void freeUnusedTextures() {
    if (Renderer* renderer = Current<Renderer>::find()) renderer->freeUnused();
}

}  // namespace gb
