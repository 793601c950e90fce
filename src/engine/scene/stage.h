#pragma once

#include "engine/scene/node.h"

namespace gb {

/// How far a finger travels before it counts as dragging.
inline constexpr float dragThreshold = 12;

/// Hands the one touch to the nodes that claim it.
class TouchDispatcher {
public:
    void press(Node& root, Vec2 position);
    void move(Vec2 position);
    void release(Vec2 position);
    void cancel();
    void wheel(Node& root, Vec2 position, float notches);

    /// The node that would swallow a touch at `position`, or else the panel that would keep it from what lies
    /// beneath.
    static Node* target(Node& root, Vec2 position);

private:
    struct Claimants {
        /// Topmost first.
        std::vector<Node*> followers;
        /// The node that swallows the touch, or else the panel that shields it; null when neither does.
        Node* stopper = nullptr;
    };

    static void collect(Node& node, Vec2 position, std::vector<Node*>& topmostLast);
    static Claimants claimants(Node& root, const Touch& touch);
    static void tell(const Weak<Node>& follower, Touch touch);
    void offerTakeover();

    Touch touch_;
    /// Topmost first.
    std::vector<Weak<Node>> followers_;
    bool takenOver_ = false;
};

/// What a keyboard gives to the node that is being typed into.
class TextInput : public Node {
public:
    enum class Key { backspace, erase, left, right, home, end, enter };

    virtual void insertText(std::string_view text) = 0;
    /// The characters that an input method is still composing.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void focusLost() = 0;
};

/// Holds the scene that is running, and brings time and input to it.
class Stage {
public:
    explicit Stage(Size screenSize) : screenSize_(screenSize) {}
    ~Stage();

    Size screenSize() const { return screenSize_; }
    /// Null before the first scene has been entered.
    Node* scene() const { return scene_.get(); }
    /// Takes effect at the start of the next frame.
    void replaceScene(Owned<> scene);
    /// Ends the running scene or the pending one at once, whichever it is.
    void remove(const Node& scene);
    /// Ends both and destroys them. Call it only between frames.
    void clear();

    void enterPendingScene();
    /// Moves actions and node timers on by `seconds` of game time, and the nodes' timers on the clock by
    /// `clockSeconds`.
    void advance(double seconds, double clockSeconds);
    /// Seconds of game time until a timer of a node on the stage is due; infinite when none waits.
    double nextTimerDue() const;
    /// Seconds until a timer on the clock of a node on the stage is due; infinite when none waits.
    double nextClockTimerDue() const;
    void draw(DrawList& list);

    void press(Vec2 position);
    void move(Vec2 position) { touches_.move(position); }
    void release(Vec2 position) { touches_.release(position); }
    void cancelTouch() { touches_.cancel(); }
    void wheel(Vec2 position, float notches);

    TextInput* focus() const;
    void setFocus(TextInput* input);

    /// Raised before a node's own tap callback.
    Signal<Node&> tapped;
    Signal<> backPressed;
    /// True when the application comes back to the foreground, false when it leaves.
    Signal<bool> foregroundChanged;

private:
    double nextDue(TimerList& (Node::*list)()) const;

    Size screenSize_;
    Owned<> scene_;
    Owned<> pendingScene_;
    TouchDispatcher touches_;
    Weak<TextInput> focus_;
    std::vector<Node*> activeNodes_;
    /// What hid the whole screen in the last frame.
    Weak<const Node> cover_;
};

Stage& stage();

/// In design units: always 640 wide, and as high as the display's shape makes it.
Size screenSize();

}  // namespace gb
