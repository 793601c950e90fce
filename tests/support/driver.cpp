/*
 * Plays the game without a display: touches and keys go into the stage, and time moves only when a
 * frame is run. A tap first waits, frame by frame, until the control can be reached, then presses
 * and releases it and calls `acted` so that the consequences arrive. Waits are counted in stepped
 * seconds, so a slow machine does not make them fail. Drawing is separate and opens its window
 * only when a picture is wanted. Pictures from several processes meet in one folder, where a lock
 * and an owner file decide which stays.
 */
#include "support/driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/host/window.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "support/inspection.h"

namespace gb {
namespace {

/// The test that is running, or nothing between tests.
std::string currentTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : std::string();
}

/// Keeps every other process that takes the same lock waiting while it lives.
class FolderLock {
public:
    // flock blocks until the holder lets go, and the system drops the lock when its process ends,
    // so a crashed test leaves nobody waiting.
    explicit FolderLock(const std::filesystem::path& file)
        : file_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (file_ < 0 || ::flock(file_, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + file.string());
    }
    // A copy would close the same descriptor twice and give up the lock early.
    FolderLock(const FolderLock&) = delete;
    // Closing releases the lock. The file itself stays, because a process that found it deleted
    // would lock a new one beside a process still holding the old.
    ~FolderLock() { ::close(file_); }

private:
    int file_;
};

Size designSize(std::optional<float> height) {
    const char* asked = std::getenv("GLYPHBEAST_HEIGHT");
    // A height given by the test wins over the environment, which wins over the default; std::stof
    // throws when the variable does not begin with a number.
    return {CONFIG_SCREEN_WIDTH, height ? *height : asked ? std::stof(asked) : CONFIG_SCREEN_HEIGHT};
}

Node* topmost(const std::function<bool(const Node&)>& wanted) {
    if (!stage().scene()) return nullptr;
    // Layout must be up to date before nodes are compared; the search then runs from the end of
    // the list, where the topmost stand.
    stage().scene()->settle();
    const std::vector<Node*> nodes = shownNodes(*stage().scene());
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) { return wanted(*node); });
    return found == nodes.rend() ? nullptr : *found;
}

std::string describeStage() {
    std::string description;
    if (!stage().scene()) return description;
    for (const Node* node : shownNodes(*stage().scene())) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (label && !label->text().empty())
            description += fmt::format("\n  {} \"{}\"", node->path(), label->text());
        if (node->touchable()) description += fmt::format("\n  {}", node->path());
    }
    return description;
}

/// The shown nodes below `node` in the order that they are painted: the children behind it, itself, the rest.
void collectPainted(const Node& node, std::vector<const Node*>& painted) {
    // A hidden or fully transparent node takes its whole subtree with it.
    if (!node.visible() || node.opacity() == 0) return;
    auto child = node.children().begin();
    const auto end = node.children().end();
    // Relies on the children being sorted by z-order: with -1, 0 and 2, the first is painted
    // before the node and the other two after it.
    for (; child != end && (*child)->zOrder() < 0; ++child) collectPainted(**child, painted);
    painted.push_back(&node);
    for (; child != end; ++child) collectPainted(**child, painted);
}

}  // namespace

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "glyphbeast-XXXXXX") {
    // mkdtemp writes the unique name over the six X's in place, so they must still end the string
    // here; the separator follows afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ += '/';
}

TempFolder::~TempFolder() {
    std::filesystem::remove_all(path_);
}

void keepShot(const std::string& aside, const std::string& path, const std::string& run,
              const std::string& test) {
    const std::filesystem::path shot = path;
    const std::filesystem::path owners = shot.parent_path() / ".owners";
    std::filesystem::create_directories(owners);
    // Held from reading the owner to writing the new one, so that two processes cannot both decide
    // on the same old owner.
    const FolderLock lock(owners / "lock");
    const std::filesystem::path ownerFile = owners / shot.filename().replace_extension(".txt");
    std::string ownerRun, owner;
    std::ifstream(ownerFile) >> ownerRun >> owner;
    // With Bag.Sell as owner in the same run, Bag.Open takes its place, Bag.Use is dropped, and
    // Bag.Sell itself may replace its earlier picture. Without an owner file both strings stay
    // empty, and a named run takes the place.
    if (ownerRun != run || test <= owner) {
        // A rename swaps the picture in whole, so nobody reading the folder meets a half-written
        // one.
        std::filesystem::rename(aside, shot);
        std::ofstream(ownerFile) << run << '\n' << test << '\n';
    } else {
        std::filesystem::remove(aside);
    }
}

bool paintedOver(const Node& upper, const Node& lower) {
    const Node* root = &upper;
    while (root->parent()) root = root->parent();
    std::vector<const Node*> painted;
    collectPainted(*root, painted);
    // If `lower` covers positions 2 to 4 and `upper` begins at 5, the answer is true. It is false
    // when one lies within the other, or when they belong to different trees.
    std::optional<size_t> firstOfUpper, lastOfLower;
    for (size_t i = 0; i < painted.size(); ++i) {
        if (!firstOfUpper && painted[i]->isWithin(upper)) firstOfUpper = i;
        if (painted[i]->isWithin(lower)) lastOfLower = i;
    }
    return firstOfUpper && lastOfLower && *firstOfUpper > *lastOfLower;
}

// The sink keeps `this`, so the watch must stay at one address while it is installed.
LogWatch::LogWatch()
    : previous_(log::setSink({[this](log::Level level, std::string_view line) {
          all_.append(line) += '\n';
          if (level == log::Level::error) errors_.emplace_back(line);
          if (std::getenv("GLYPHBEAST_LOG")) fmt::print(stderr, "{}\n", line);
      }})) {}

LogWatch::~LogWatch() {
    // The earlier sink returns before this object goes, so watches must end in the reverse order
    // of their making.
    log::setSink(previous_);
    for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
}

Driver::Driver(std::optional<float> height) : design_(designSize(height)) {
    restartEngine();
}

// Defined here because Window is only declared in the header. The engine is destroyed before the
// log watch, so errors logged while it shuts down still fail the test.
Driver::~Driver() = default;

void Driver::restartEngine() {
    // The old engine must be gone before the next is built; assigning alone would have both alive
    // for a moment. The clock and the window carry on.
    engine_.reset();
    engine_ = std::make_unique<Engine>(Engine::Options{programFolder(), writable.path(), design_}, clock);
}

void Driver::frame() {
    // Replies are waited for in real time before the clock moves, so the frame that sees them does
    // not depend on the speed of the connection.
    http().waitForAll();
    clock.advance(frameSeconds);
    step(frameSeconds, frameSeconds);
}

void Driver::run(double seconds) {
    // Rounded to whole frames: 0.3 seconds are 9 frames, and less than half a frame runs none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) frame();
}

void Driver::runUntil(const std::function<bool()>& condition, std::string_view what, double limit) {
    // The condition is checked before the first frame, so what already holds costs no time.
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited > limit)
            throw std::runtime_error(fmt::format("waited in vain for {}. Shown:{}", what, describeStage()));
        frame();
    }
}

Node* Driver::find(std::string_view path) const {
    return topmost([&](const Node& node) { return matchesPath(node, path); });
}

Node& Driver::node(std::string_view path) {
    runUntil([&] { return find(path); }, path);
    return *find(path);
}

Node& Driver::row(std::string_view listPath, std::string_view text) {
    auto& list = node<ScrollView>(listPath);
    // A table has only the rows in sight, so look where it stands and then leaf through it.
    for (float offset = -list.size().height / 2; offset < list.maxOffset() + list.size().height;
         offset += list.size().height / 2) {
        if (offset >= 0) list.setOffset(offset);
        for (Node* row : list.content().children()) {
            if (!row->visible() || textOf(*row).find(text) == std::string::npos) continue;
            list.reveal(*row);
            return *row;
        }
    }
    throw std::runtime_error(
        fmt::format("no row of {} shows \"{}\". Shown:{}", listPath, text, describeStage()));
}

std::string Driver::textOf(Node& node) {
    std::string text;
    // The parts are joined without a separator, so "Lv" beside "12" is found as "Lv12".
    for (const Node* part : shownNodes(node)) {
        if (const auto* label = dynamic_cast<const Label*>(part)) text += label->text();
        if (const auto* digits = dynamic_cast<const DigitLabel*>(part)) text += digits->text();
    }
    return text;
}

std::string Driver::textInRow(std::string_view list, std::string_view text, std::string_view path) {
    return textOf(row(list, text).child(path));
}

Node* Driver::findLabel(std::string_view text) const {
    return topmost([&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label && label->text().find(text) != std::string::npos;
    });
}

bool Driver::shows(std::string_view part) const {
    return findLabel(part) != nullptr;
}

bool Driver::canTap(Node& control) const {
    if (!control.onStage() || !control.shown()) return false;
    for (Node* above = control.parent(); above; above = above->parent()) {
        // Despite the const, this scrolls the lists around the control, from the innermost
        // outwards. Page views are left as they are, so a control on another page stays out of
        // reach.
        if (auto* list = dynamic_cast<ScrollView*>(above); list && !dynamic_cast<PageView*>(list))
            list->reveal(control);
    }
    // Taken after the scrolling, which may have moved the control.
    const Vec2 place = control.worldBounds().center();
    const Node* target = TouchDispatcher::target(*stage().scene(), place);
    // A label or a picture stands for the control that it is part of.
    const bool reached =
        target &&
        (target == &control || (!control.touchable() && target->answersTaps() && control.isWithin(*target)));
    return reached && Rect{{}, screenSize()}.contains(place);
}

void Driver::tap(Node& control, double patience) {
    // The frames run while waiting may destroy the control. The weak handle then turns empty and
    // the wait times out instead of touching a dead node; the path for the message is taken
    // beforehand for the same reason.
    const Weak<Node> handle = control;
    runUntil([&] { return handle && canTap(*handle); }, fmt::format("{} to be reachable", control.path()),
             patience);
    tapAt(control.worldBounds().center());
}

void Driver::tapText(std::string_view text) {
    runUntil([&] { return shows(text); }, text);
    tap(*findLabel(text));
}

void Driver::tapInRow(std::string_view list, std::string_view text, std::string_view path) {
    tap(row(list, text).child(path));
}

void Driver::tapAt(Vec2 position) {
    stage().press(position);
    stage().release(position);
    acted();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move even for no duration; the last has the factor 1 and so lands exactly on
    // `to`.
    const long frames = std::max(1L, std::lround(seconds / frameSeconds));
    stage().press(from);
    for (long i = 1; i <= frames; ++i) {
        stage().move(from + (to - from) * (float(i) / float(frames)));
        frame();
    }
    stage().release(to);
    acted();
}

void Driver::type(std::string_view path, std::string_view text) {
    auto& box = node<EditBox>(path);
    // The tap gives the box the focus, which the typing below goes through.
    tap(box);
    // The size counts bytes, so text beyond ASCII gets more presses than it has characters, but
    // not fewer.
    for (size_t count = box.text().size(); count > 0; --count) box.pressKey(TextInput::Key::backspace);
    stage().focus()->insertText(text);
    stage().focus()->pressKey(TextInput::Key::enter);
    acted();
}

void Driver::back() {
    stage().backPressed();
    acted();
}

void Driver::expectNoFaults(Node& screen) const {
    for (const std::string& fault : inspect(screen)) ADD_FAILURE() << fault;
}

void Driver::look(std::string_view name) {
    // Faults are recorded without stopping, so the picture is still saved for a screen that has
    // some.
    for (Node* screen : screens()) expectNoFaults(*screen);
    saveShot(name);
}

void Driver::saveShot(std::string_view name) {
    const char* folder = std::getenv("GLYPHBEAST_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    const std::string path = fmt::format("{}/{}-{:.0f}.png", folder, name, screenSize().height);
    // The process id keeps tests that save the same screen at once from writing into one file, and
    // the same folder keeps the later rename within one file system.
    const std::string aside = fmt::format("{}.{}", path, getpid());
    ASSERT_TRUE(capture().save(aside)) << "cannot write " << path;
    // The scripts name a run of many processes; a program run by hand is a run of its own.
    const char* run = std::getenv("GLYPHBEAST_RUN");
    keepShot(aside, path, run ? run : std::to_string(getpid()), currentTest());
}

Pixels Driver::capture() {
    renderer().build(stage());
    renderer().submit();
    return renderer().capture();
}

void Driver::show() {
    renderer().build(stage());
    renderer().submit();
    renderer().present();
}

Window& Driver::window() {
    if (!window_) window_ = std::make_unique<Window>(Window::Options{.size = design_, .offscreen = true});
    return *window_;
}

Renderer& Driver::renderer() {
    return window().renderer();
}

}  // namespace gb
