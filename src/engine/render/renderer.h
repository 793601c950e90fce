#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/pixels.h"

struct SDL_Window;

namespace gb {

class Stage;

/// Draws a stage into a window, as large as fits with its shape kept.
class Renderer {
public:
    /// Throws when the window cannot be drawn into.
    Renderer(SDL_Window* window, bool vsync);
    ~Renderer();

    /// Makes what the first frame on a screen of this design size needs, ahead of it.
    void prepare(Size screen);
    /// Turns the stage into triangles.
    const DrawList& build(Stage& stage);
    /// Hands the triangles last built to the graphics card.
    void submit();
    void present();
    /// What has been submitted. Call it before `present`.
    Pixels capture() const;

    /// Between pixels of the window and design units.
    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toPixel(Vec2 design) const;

    void freeUnused();
    SDL_Renderer* handle() const { return renderer_; }
    /// Pixels to a design unit; 0 before the first frame.
    float scale() const { return scale_; }

private:
    void fit(Size screen);

    SDL_Renderer* renderer_;
    std::unique_ptr<Atlas> atlas_;
    DrawList list_;
    Rect viewport_;
    float scale_ = 0;
};

/// Frees the textures that the screen no longer shows.
void freeUnusedTextures();

}  // namespace gb
