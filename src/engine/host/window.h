#pragma once

#include <functional>
#include <optional>
#include <stop_token>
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

    /// Runs on a thread of its own while the window and its renderer are made, with the design size that
    /// suits the window's shape and the pixels per design unit that it is to have. `opened` is stopped once
    /// they are made, and the window waits for it to return.
    using Meanwhile = std::function<void(Size screen, float pixelScale, std::stop_token opened)>;

    /// Throws when there is no display, or what `meanwhile` has thrown.
    explicit Window(const Options& options, const Meanwhile& meanwhile = {});
    ~Window();

    /// The design size that suits this window's shape.
    Size screenSize() const { return screenSize_; }
    Renderer& renderer() { return **renderer_; }
    void setIcon(const Pixels& icon);

    /// Runs the engine's frames, as `runFrames` does, until the window is closed or the game asks to exit.
    void run(const std::function<void(double seconds, double clockSeconds)>& step);
    /// As minimizing and restoring it do.
    void setShown(bool shown);

private:
    double now() const override;
    double refreshRate() const override { return refreshRate_; }
    bool shown() const override;
    void draw() override;
    void sleepUntil(double time) override;
    void handleEvents(double time) override;

    void open(Size size, bool vsync, const std::string& title);
    void close();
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
