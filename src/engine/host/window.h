#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/current.h"
#include "engine/render/renderer.h"

union SDL_Event;

namespace gb {

/// A desktop window. The mouse is the finger, the wheel scrolls and Escape is the back key.
class Window {
public:
    struct Options {
        std::string title;
        /// Without one, the window is as large as the display allows.
        std::optional<Size> size;
        /// Draws where nobody sees it, and needs no display.
        bool offscreen = false;
    };

    /// Throws when there is no display.
    explicit Window(const Options& options);
    ~Window();

    /// The design size that suits this window's shape.
    Size screenSize() const { return screenSize_; }
    Renderer& renderer() { return **renderer_; }
    void setIcon(const Pixels& icon);

    /// Runs the engine's frames until the window is closed or the game asks to exit.
    void run(const std::function<void(double seconds)>& step);

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void setForeground(bool foreground);
    void followFocus();
    float pixelsPerPoint() const;
    Vec2 toDesign(int x, int y);

    SDL_Window* window_ = nullptr;
    Size screenSize_;
    bool foreground_ = true;
    std::optional<Service<Renderer>> renderer_;
};

/// The user's folder for this application's files, created if need be.
std::string userDataFolder(const char* application);

}  // namespace gb
