#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "frame/view_name.h"

namespace gb {

class Sprite;

/// The layer of the main scene that a view goes to.
enum class view_show_type { UI = 1, TIPS = 2, OTHER = 3, TOP = 4, GUIDE = 6, NET = 7 };
enum class view_close_type { HIDE = 1, DESTROY = 2 };
enum class openWinAction { NONE, CENTER_TO_CENTER, BOTTOM_TO_CENTER, CLICK_TO_CENTER };
/// What stands at the bottom of the main scene while a view is its page.
enum class BottomType { tabs = 0, nothing = 1, guildBar = 2 };
/// What a view over the city's page does to its chat button.
enum class ChatButton { hides, leaves, shows };

/// How the frame treats a view: given to `BaseView`'s constructor, as in
/// `PackView() : BaseView({.showtype = view_show_type::TOP}) {}`, and read back through `presentation()`.
///
/// The main scene's bars follow from the page and the views over it: the topmost view that asks something
/// of a bar has it. A page asks for the head bar and the tab bar unless it hides them, and for its
/// `bottomType`; a view over the page asks only what it sets here.
struct Presentation {
    /// The layer that the view goes to; a view without one is not placed.
    std::optional<view_show_type> showtype;
    /// Hides the head bar.
    bool ShowAll = false;
    /// Shows the head bar over a page that hides it.
    bool showHead = false;
    /// How the view grows in.
    openWinAction actionType = openWinAction::NONE;
    /// Makes the backdrop of `CLICK_TO_CENTER` clear.
    bool bBackGround = false;
    /// What stands at the bottom; over a page, only a value other than `tabs` says anything.
    BottomType bottomType = BottomType::tabs;
    /// Hides the whole top layer: tab bar and marquee.
    bool ShowBottom = false;
    /// Shows the top layer over a page that hides it.
    bool showTopLayer = false;
    /// The city's chat button, which shows only while the city is the page.
    ChatButton chatButton = ChatButton::hides;
    /// Outlives its scene, and is placed on the next one when it is shown again.
    bool viewSave = false;
    /// The layout that the view manager adds before `init`: the one named after the class unless named here,
    /// none for a view that makes its contents itself.
    std::optional<std::string> layout = std::string();
};

/// The base of every screen and dialog. The view manager makes it, adds its layout, calls `init` once and
/// registers it.
class BaseView : public Node {
public:
    explicit BaseView(Presentation presentation) : presentation_(std::move(presentation)) {}

    /// Also the name of its layout, and of the node.
    std::string getClassName() const;
    /// The name that it is registered under.
    const std::string& getPathName() const { return registeredName_; }
    /// Counts the placings of views on a scene: a view placed later has a higher one.
    uint64_t placedAt() const { return placedAt_; }

    /// Draws the screen from the model. A view hears the signals that it has connected only while it is
    /// open, from its placing until it starts to close or to hide, and this runs when it is shown again
    /// after one has passed it by, so that a view that follows a signal draws here all that the signal
    /// changes.
    virtual void updateUi() {}
    /// What the layout's "Button_close" does.
    virtual void onCloseSelfView() { closeSelfView(); }
    /// Harmless on a view that is closed already, even if another has taken its name.
    void closeSelfView();

    void setClose(view_close_type type) { ColseType = type; }
    /// An action to run before the view goes.
    void setColseAction(const Action& action) { colseAction_ = action; }

    const Presentation& presentation() const { return presentation_; }
    /// For a view that changes how the frame treats it while it is open: the bars follow at once.
    void setPresentation(Presentation presentation);

    view_close_type ColseType = view_close_type::DESTROY;

protected:
    /// Binds the controls of the layout, which is in place already.
    virtual void init() {}
    /// Runs when the view is closed; an override ends by calling this one.
    virtual void onCloseHandler();

    /// What the opener passed: the page to open at, or 0.
    int initArg() const { return initArg_; }

    /// Adds the layout of that name, by default the class's, and plays the open animation on it.
    Layout& addSelfView(std::string_view layoutName = {});
    Layout& layout() const { return *layout_; }

    // The layout's nodes by name; each throws when there is none.

    Label& label(std::string_view path) const;
    Sprite& sprite(std::string_view path) const;
    Button& button(std::string_view path) const;
    using Node::onTap;
    void onTap(std::string_view path, Callback<>::Function handler);
    /// Ties a function to this view: `ask(question, bind([this] { buy(); }))`.
    Callback<> bind(Callback<>::Function function) const { return {this, std::move(function)}; }

private:
    friend class ViewMgr;

    void addWinAction(Layout& content);
    void closeThen(Callback<> last);
    /// Stops a way out that is under way, as for a hiding view that is shown again; false when none is.
    bool stopLeaving();

    std::string registeredName_;
    int initArg_ = 0;
    uint64_t placedAt_ = 0;
    Weak<Layout> layout_;
    std::optional<Action> colseAction_;
    /// The close action that is playing, before the view goes or is hidden.
    std::optional<ActionId> leaving_;
    Presentation presentation_;
};

/// The base of the small dialogs, which stand on the TIPS layer unless they say otherwise.
class BaseTipsView : public BaseView {
protected:
    explicit BaseTipsView(Presentation presentation = {.showtype = view_show_type::TIPS})
        : BaseView(std::move(presentation)) {}
};

}  // namespace gb
