#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/action.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/touch.h"

namespace gb {

class DrawList;
class Node;
struct DrawState;
struct Placement;

/// While a frame is drawn: the nodes that paint the whole screen opaque, and so hide all drawn before them.
struct Cover {
    /// The last frame's, while it still hides all: nothing is drawn until it is reached.
    const Node* skipUntil = nullptr;
    /// This frame's topmost.
    const Node* found = nullptr;
};

/// Ends a node's life at once and destroys it when the frame is over.
struct RetireNode {
    void operator()(Node* node) const;
};

template <class T = Node>
using Owned = std::unique_ptr<T, RetireNode>;

template <class T = Node, class... Args>
Owned<T> makeNode(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// The sides that are settled when a node is measured; it chooses the others by its content.
struct Constraint {
    std::optional<float> width;
    std::optional<float> height;
};

/// An element of the scene graph. Its children are placed from its bottom left corner, y up, and
/// inherit its transform, colour and opacity.
///
/// A removed node counts as gone at once (weak handles turn null, its callbacks never run) but is
/// destroyed only after the frame, so a handler may remove its own node and carry on.
class Node : public Owner {
public:
    Node();
    virtual ~Node();

    // The tree.

    /// Builds a child in place.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        T* child = new T(std::forward<Args>(args)...);
        attach(child);
        return *child;
    }
    template <class T>
    T& adopt(Owned<T> child) {
        T& node = *child;
        attach(child.release());
        return node;
    }
    /// Takes the node out of the tree alive, with its actions and timers paused. Null without a parent.
    Owned<> detach();
    /// Harmless when done twice.
    void removeFromParent();
    void removeAllChildren();
    /// A deep copy, without actions, timers or callbacks.
    Owned<> clone() const;

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Node*>& children() const { return children_; }
    bool isWithin(const Node& ancestor) const;
    bool onStage() const { return onStage_; }

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The names from the root down, for messages.
    std::string path() const;

    /// The nearest descendant of that name; "List/Title" looks for Title below List. Null when absent.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findNode(path));
    }
    /// As `find`, for a node that has to be there: throws when it is not.
    template <class T = Node>
    T& child(std::string_view path) const {
        T* node = find<T>(path);
        if (!node) throwNoChild(path, typeid(T));
        return *node;
    }
    Node* findByTag(int tag) const;

    // Place and look.

    /// Where the anchor lies in the parent.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// As shares of the parent's size.
    void setPositionPercent(Vec2 shares);
    /// The point, in shares of the size, that is positioned and that scaling and rotation keep still.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Size size() const { return size_; }
    /// A side that has never been set follows the node's content.
    void setSize(Size size);
    void setWidth(float width);
    void setHeight(float height);

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise, never normalised.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees about the vertical axis.
    float turn() const { return turn_; }
    void setTurn(float degrees) { turn_ = degrees; }

    /// Among siblings the higher is drawn later. Below 0 a node is drawn behind its parent.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, and so are all its ancestors.
    bool shown() const;
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// Draws the pictures of this node and of all below it in grey.
    bool grey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    /// Cuts off what lies outside the node's size, for drawing and for touches.
    bool clips() const { return clips_; }
    void setClips(bool clips) { clips_ = clips; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    Rect worldBounds() const { return toWorldTransform().bounds({{}, size_}); }
    bool covers(Vec2 world) const { return Rect{{}, size_}.contains(toLocal(world)); }

    // Time. Actions and timers wait while the node is off the stage.

    using ActionId = int;
    ActionId run(const Action& action);
    void stopAction(ActionId id);
    void stopAllActions();
    bool hasActions() const;
    TimerList& timers();
    Timer after(double seconds, Callback<>::Function function);
    Timer every(double seconds, Callback<>::Function function);
    Timer everyFrame(Callback<float>::Function function);
    /// Timers on the clock, for what tells the time: they ignore the time scale, and a slow frame is not
    /// shortened for them as it is for actions and the timers above.
    TimerList& clockTimers();
    Timer everyOnClock(double seconds, Callback<>::Function function);
    /// Once for every second of the clock, and after a slow frame once for each second that it took, so
    /// that what counts the seconds keeps to the clock. A second that takes the node off the stage is the
    /// last.
    Timer everySecondOnClock(Callback<>::Function function);

    // Touches.

    /// Makes the node swallow touches, and calls back when one ends on it without having been dragged away.
    /// A node that `setTouchable(false)` has switched off stays off: a handler never turns it back on.
    void onTap(Callback<> callback);
    /// Makes the node swallow touches, and reports every phase of them. A switched-off node stays off.
    void onTouch(Callback<const Touch&> callback);
    bool touchable() const { return touchable_; }
    /// Whether `setTouchable(false)` has switched the node off.
    bool switchedOff() const { return touchChosen_ && !touchable_; }
    /// The owner's word on touches, which outlasts any handler bound before or after it.
    void setTouchable(bool touchable);
    bool answersTaps() const;

    // Layout. It runs by itself before a frame is drawn or touched; see placement.h.

    const Placement* placement() const { return placement_.get(); }
    void setPlacement(std::shared_ptr<const Placement> placement);
    /// Brings the sizes and positions of this node's whole tree up to date, for code that reads them now.
    void settle();
    /// The size that the node would take.
    Size measure(Constraint constraint) const;
    /// The sides that `setSize` has fixed.
    const Constraint& fixedSize() const { return fixedSize_; }
    /// How a parent places a child. What code or an action has moved it by is kept.
    void setFrame(const Rect& frame);

    /// Destroys the nodes that have been removed. The engine calls it between frames.
    static void destroyRetired();

protected:
    /// Copies the node alone.
    Node(const Node& other);
    /// Every class that can be cloned returns `new Self(*this)`.
    virtual Node* copy() const { return new Node(*this); }

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void draw(DrawList&, const DrawState&) const {}
    /// True when `draw` paints every point of the node's rectangle at full opacity.
    virtual bool opaque() const { return false; }

    /// Asked of every shown node, topmost first, until one swallows the touch.
    virtual Claim claim(const Touch& touch);
    /// Every phase of a touch that this node follows.
    virtual void touched(const Touch& touch);
    /// True for a container that follows the touches of its descendants, to take them for a drag.
    virtual bool drags() const { return false; }
    /// Whether to take this touch now. Its other followers get it cancelled.
    virtual bool takesOver(const Touch&) const { return false; }
    /// Mouse wheel notches, positive away from the player. True when used.
    virtual bool wheeled(float) { return false; }

    /// The size of the content, for the sides that `constraint` leaves open.
    virtual Size measureContent(Constraint) const { return {}; }
    /// Gives the children their frames.
    virtual void arrange();
    /// True when `arrange` gives a frame also to children that have no placement.
    virtual bool flows() const { return false; }
    /// To be called when `measureContent` may give something else.
    void contentChanged();
    void invalidateLayout();

private:
    friend class Stage;
    friend class TouchDispatcher;
    friend struct RetireNode;
    struct Activity;
    struct TouchHandlers;

    void attach(Node* child);
    void insertInOrder(Node* child);
    void retire();
    void enterStage();
    void leaveStage();
    Node* findNode(std::string_view path) const;
    [[noreturn]] void throwNoChild(std::string_view path, const std::type_info& type) const;

    Activity& activity();
    void collectActive(std::vector<Node*>& nodes);
    void advance(double seconds, double clockSeconds);
    void render(DrawList& list, const DrawState& parentState, Cover& cover) const;
    /// Whether the node, as it stands now, paints the whole screen opaque.
    bool hidesAll(const DrawList& list) const;

    bool placedByParent() const;
    void resize(Size size);
    void layOut();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float turn_ = 0;
    Color color_;
    int zOrder_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    bool grey_ = false;
    bool clips_ = false;
    bool touchable_ = false;
    /// Whether `setTouchable` has been called; until then a handler makes the node touchable.
    bool touchChosen_ = false;
    bool onStage_ = false;
    bool layoutDirty_ = true;
    Constraint fixedSize_;
    /// The position that the last layout chose.
    Vec2 placedAt_;
    std::shared_ptr<const Placement> placement_;
    std::string name_;
    std::unique_ptr<Activity> activity_;
    std::unique_ptr<TouchHandlers> handlers_;
};

}  // namespace gb
