#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/host/engine.h"
#include "engine/scene/stage.h"

namespace gb {

class Renderer;
struct Pixels;
class Window;

/// A folder of its own, deleted with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends with a separator.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Puts a picture saved aside in the place of a screen's, unless a test of the same run before this one by
/// name has put its own there. Several tests show the same screen, side by side or one after another, and the
/// folder keeps the same picture of it whichever ran or finished first: that of the first test by name, as it
/// last saw the screen. A picture of another run gives way.
void keepShot(const std::string& aside, const std::string& path, const std::string& run,
              const std::string& test);

/// Keeps the log while it lives. An error that no test has taken fails the test.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    bool logged(std::string_view part) const { return all_.find(part) != all_.npos; }

private:
    log::Sink previous_;
    std::vector<std::string> errors_;
    std::string all_;
};

/// Whether all that `upper` paints is painted after all that `lower` paints, so that it stands over it
/// wherever they meet. False when either paints nothing.
bool paintedOver(const Node& upper, const Node& lower);

/// Plays an engine that has no display, on a clock that moves only with its frames. Controls are named
/// by a path such as "PackView/Button_use" and are tapped by real touches. What cannot be done throws.
///
/// GLYPHBEAST_HEIGHT sets the design height, unless the driver is given one; with GLYPHBEAST_SHOTS=DIR,
/// `look` saves pictures there.
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 30;
    /// Noon on Wednesday 12 June 2024, in UTC+8.
    static constexpr int64_t startTime = 1'718'164'800;
    static constexpr int utcOffset = 8 * 3600;

    explicit Driver(std::optional<float> height = {});
    virtual ~Driver();

    void frame();
    void run(double seconds);
    void runUntil(const std::function<bool()>& condition, std::string_view what, double limit = 20);

    /// The topmost shown node of that path. Null when there is none.
    Node* find(std::string_view path) const;
    /// Waits for it to appear.
    Node& node(std::string_view path);
    template <class T>
    T& node(std::string_view path) {
        return dynamic_cast<T&>(node(path));
    }
    /// The row of a list that shows `text`, scrolled into sight.
    Node& row(std::string_view list, std::string_view text);

    /// All the text at and below a node.
    std::string text(std::string_view path) { return textOf(node(path)); }
    std::string textInRow(std::string_view list, std::string_view text, std::string_view path);
    /// Whether any shown text contains `part`.
    bool shows(std::string_view part) const;

    /// Scrolls the control into sight and waits until nothing covers it.
    void tap(Node& control, double patience = 3);
    void tap(std::string_view path) { tap(node(path)); }
    void tapText(std::string_view text);
    void tapInRow(std::string_view list, std::string_view text, std::string_view path);
    void tapAt(Vec2 position);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// Replaces the text of an edit box, and presses return.
    void type(std::string_view path, std::string_view text);
    void back();

    /// Inspects what is shown, and saves a screenshot when asked to.
    void look(std::string_view name);
    /// Draws the stage.
    Pixels capture();
    /// Draws the stage into the window.
    void show();
    /// Opens an unseen window on first use.
    Window& window();
    Renderer& renderer();

protected:
    /// The work of one frame, as `Engine::step` has it.
    virtual void step(double seconds, double clockSeconds) { engine().step(seconds, clockSeconds); }
    /// The nodes that `look` inspects, each by itself.
    virtual std::vector<Node*> screens() const { return {stage().scene()}; }
    /// After a touch or a key, so that its consequences arrive.
    virtual void acted() { frame(); }

    void expectNoFaults(Node& screen) const;
    void saveShot(std::string_view name);
    /// As after a restart of the program: only the writable folder stays.
    void restartEngine();

    LogWatch logs;
    TempFolder writable;
    SteppedClock clock{startTime, utcOffset};

private:
    static std::string textOf(Node& node);
    Node* findLabel(std::string_view text) const;
    bool canTap(Node& control) const;

    const Size design_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace gb
