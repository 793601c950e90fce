#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/current.h"
#include "engine/host/frame_loop.h"
#include "engine/render/renderer.h"

union SDL_Event;

namespace gb {

/// A desktop window. The mouse is the finger, the wheel scrolls and Escape is the back key.
class Window : private FrameHost {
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

    /// Runs the engine's frames, as `runFrames` does, until the window is closed or the game asks to exit.
    void run(const std::function<void(double seconds)>& step);
    /// As minimizing and restoring it do.
    void setShown(bool shown);

private:
    double now() const override;
    double refreshRate() const override { return refreshRate_; }
    bool shown() const override;
    void draw() override;
    void sleepUntil(double time) override;
    void handleEvents(double time) override;

    void readRefreshRate();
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
    double refreshRate_ = 0;
    std::optional<Service<Renderer>> renderer_;
};

/// The user's folder for this application's files, created if need be.
std::string userDataFolder(const char* application);

}  // namespace gb
