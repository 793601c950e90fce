/*
 * Puts the engine on an SDL window: it opens the window with its renderer, serves the frame loop
 * as its host, and turns SDL events into touches, keys and text for the stage. Mouse positions
 * come in window points and pass through pixels to design units. The constructor can run other
 * work on a second thread meanwhile, and waits for it before it returns or throws. After a frame
 * is drawn, the input method is started or stopped to match the focus.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/base/foreign_memory.h"
#include "engine/host/engine.h"
#include "engine/scene/stage.h"

namespace gb {
namespace {

using Seconds = std::chrono::duration<double>;

// Must directly follow the failed call, on the same thread: SDL_GetError gives that thread's
// latest message.
[[noreturn]] void failWith(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// A phone's shape, leaving room for the title bar and the desktop's panels.
Size sizeForDisplay() {
    constexpr Size phone{640, 1136};
    // The phone's size stands if SDL cannot tell the bounds.
    SDL_Rect usable{0, 0, int(phone.width), int(phone.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height = std::floor(std::min(float(usable.h) * 0.9f, phone.height * 1.5f));
    // On a low display the shorter design keeps the text readable.
    const float designHeight = std::clamp(height, CONFIG_SCREEN_HEIGHT, phone.height);
    // A usable height of 1000 gives a window 900 high; the design height is held at 960, so the
    // width is 900 * 640 / 960 = 600. A usable 1400 gives 1260, held at 1136, and a width of 709.
    return {std::floor(height * phone.width / designHeight), height};
}

std::optional<TextInput::Key> editingKey(SDL_Keycode code) {
    using enum TextInput::Key;
    static const std::map<SDL_Keycode, TextInput::Key> keys{
        {SDLK_BACKSPACE, backspace}, {SDLK_DELETE, erase}, {SDLK_LEFT, left},    {SDLK_RIGHT, right},
        {SDLK_HOME, home},           {SDLK_END, end},      {SDLK_RETURN, enter}, {SDLK_KP_ENTER, enter}};
    const auto found = keys.find(code);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Window::Window(const Options& options, const Meanwhile& meanwhile) {
    // SDL chooses its driver when the video starts, so this comes first; the override priority
    // beats a driver named in the environment.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without this, a long composition arrives in pieces that replace one another.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The system's bus, which the video reaches, keeps what it allocates.
    if (foreignCall([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0) failWith("no display");
    if (!options.offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        throw std::runtime_error("no display");

    const Size size = options.size.value_or(sizeForDisplay());
    screenSize_ = fitScreen(size);
    // Most of a window's start is the graphics driver's, which leaves the processor's other cores free.
    std::stop_source opened;
    std::future<void> prepared;
    if (meanwhile)
        prepared = std::async(std::launch::async, meanwhile, screenSize_, size.width / screenSize_.width,
                              opened.get_token());
    try {
        open(size, !options.offscreen, options.title);
        if (prepared.valid()) {
            opened.request_stop();
            // While the game finishes what it is doing, such as entering the login.
            renderer().prepare(screenSize_);
            prepared.get();
        }
    } catch (...) {
        // A constructor that throws runs no destructor, so the window is closed here, after the
        // other thread has been told to stop and has returned. When it was `get` that threw, the
        // future is no longer valid and the thread has already ended.
        opened.request_stop();
        if (prepared.valid()) prepared.wait();
        close();
        throw;
    }
}

void Window::open(Size size, bool vsync, const std::string& title) {
    window_ = foreignCall([&] {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                int(size.width), int(size.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    });
    if (!window_) failWith("cannot open a window");
    SDL_SetWindowMinimumSize(window_, int(size.width / 3), int(size.height / 3));
    renderer_.emplace(window_, vsync);
    readRefreshRate();
}

void Window::close() {
    // The reverse of opening: the renderer goes before the window it draws on. The window is null
    // when creating it is what failed.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::~Window() {
    close();
}

void Window::setIcon(const Pixels& icon) {
    // The surface borrows the icon's pixels without owning them. SDL_SetWindowIcon makes its own
    // copy, so the surface can go at once and `icon` need not outlive the call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(icon.data.data()), icon.width, icon.height, 32,
                                           icon.width * int(sizeof(Color)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::run(const std::function<void(double, double)>& step) {
    runFrames(*this, step);
}

void Window::setShown(bool shown) {
    shown ? SDL_ShowWindow(window_) : SDL_HideWindow(window_);
}

double Window::now() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool Window::shown() const {
    return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::draw() {
    renderer().build(stage());
    renderer().submit();
    renderer().present();
    followFocus();
}

void Window::sleepUntil(double time) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(time))));
}

void Window::handleEvents(double time) {
    SDL_Event event;
    // Rounded up to whole milliseconds, because rounding down would turn a last 0.4 ms into no
    // wait at all and the caller would spin. A `time` of 0 is long past and only polls. The cap
    // keeps a distant or infinite time within an int.
    const double wait = std::ceil((time - now()) * 1000);
    if (wait > 0 ? SDL_WaitEventTimeout(&event, int(std::min(wait, 1e6))) : SDL_PollEvent(&event)) {
        do handle(event);
        while (SDL_PollEvent(&event));
    }
}

/// The display that the window stands on, which it may change.
void Window::readRefreshRate() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // An unknown rate is 0, for which the frame loop takes its usual one.
    refreshRate_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

float Window::pixelsPerPoint() const {
    int points = 1, pixels = 1;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GetWindowSizeInPixels(window_, &pixels, nullptr);
    return float(pixels) / float(points);
}

// With 1280 pixels across 640 points, a click at (300, 450) is pixel (600, 900), which the
// renderer then maps to design units.
Vec2 Window::toDesign(int x, int y) {
    return renderer().toDesign(Vec2{x, y} * pixelsPerPoint());
}

void Window::handle(const SDL_Event& event) {
    TextInput* focus = stage().focus();
    switch (event.type) {
        case SDL_QUIT: return engine().requestExit();
        case SDL_WINDOWEVENT: return handleWindowEvent(event);
        case SDL_KEYDOWN: return handleKey(event);
        case SDL_MOUSEMOTION: return stage().move(toDesign(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return stage().wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                stage().press(toDesign(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                stage().release(toDesign(event.button.x, event.button.y));
            return;
        case SDL_TEXTINPUT:
            if (focus) focus->insertText(event.text.text);
            return;
        case SDL_TEXTEDITING:
            if (focus) focus->setComposition(event.edit.text);
            return;
        case SDL_TEXTEDITING_EXT:
            if (focus) focus->setComposition(event.editExt.text);
            // SDL allocates the extended text and leaves freeing it to the receiver, whether or
            // not a box has the focus.
            return SDL_free(event.editExt.text);
    }
}

void Window::handleKey(const SDL_Event& event) {
    TextInput* focus = stage().focus();
    const SDL_Keysym key = event.key.keysym;
    // Escape first leaves the text box, and only without one is it the back key. Repeats are
    // passed over, so that holding it down goes back a single step.
    if (key.sym == SDLK_ESCAPE && !event.key.repeat)
        return focus ? stage().setFocus(nullptr) : stage().backPressed();
    if (!focus) return;
    if (const auto editing = editingKey(key.sym)) return focus->pressKey(*editing);
    if (key.sym == SDLK_v && key.mod & (KMOD_CTRL | KMOD_GUI)) {
        const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
        focus->insertText(clipboard.get());
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setForeground(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setForeground(true);
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return readRefreshRate();
        // The release of a button may go to another window, which would leave the touch held down.
        case SDL_WINDOWEVENT_FOCUS_LOST: return stage().cancelTouch();
    }
}

/// A window is also "restored" when it stops being maximised, without having been away.
void Window::setForeground(bool foreground) {
    // The exchange stores the new state and yields the old, so minimized followed by hidden tells
    // the listeners once.
    if (std::exchange(foreground_, foreground) != foreground) stage().foregroundChanged(foreground);
}

/// The input method runs only while a box is typed into, and shows its candidates beside that box.
void Window::followFocus() {
    const TextInput* focus = stage().focus();
    // Done when both agree, a box in focus and the input method active or neither, so SDL is
    // called only on a change.
    if (!focus == !SDL_IsTextInputActive()) return;
    if (!focus) return SDL_StopTextInput();
    const Rect box = focus->worldBounds();
    // The way back from `toDesign`: design units to pixels, then to the window points that SDL
    // expects.
    const Vec2 topLeft = renderer().toPixel({box.left(), box.top()}) / pixelsPerPoint();
    const Vec2 extent = renderer().toPixel({box.right(), box.bottom()}) / pixelsPerPoint() - topLeft;
    const SDL_Rect area{int(topLeft.x), int(topLeft.y), int(extent.x), int(extent.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

std::string userDataFolder(const char* application) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", application), SDL_free);
    if (!folder) failWith("no folder to save in");
    return folder.get();
}

}  // namespace gb
