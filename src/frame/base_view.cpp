/*
 * Gives views their layout, opening animation and way out. addSelfView loads the layout and, if
 * asked, lets it grow in over a backdrop. closeThen plays the close action and only then runs the
 * step it was given; stopLeaving can cut that short.
 */
#include "frame/base_view.h"

#include <boost/core/demangle.hpp>

#include "cache/globals.h"
#include "engine/render/sprite.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {
namespace {

constexpr uint8_t backdropAlpha = 150;

/// The point, in shares of the screen, that a window grows from.
Vec2 growthCentre(openWinAction action) {
    const Size screen = screenSize();
    switch (action) {
        case openWinAction::BOTTOM_TO_CENTER: return {0.5, 0.2};
        case openWinAction::CLICK_TO_CENTER:
            // A click at x 320 on a screen 1280 wide gives 0.25.
            return {globals().g_click.x / screen.width, globals().g_click.y / screen.height};
        default: return {0.5, 0.5};
    }
}

}  // namespace

std::string BaseView::getClassName() const {
    const std::string qualified = boost::core::demangle(typeid(*this).name());
    // "gb::PackView" becomes "PackView". A name without a colon stays whole, as npos + 1 wraps to
    // 0.
    return qualified.substr(qualified.rfind(':') + 1);
}

void BaseView::closeSelfView() {
    ViewMgr& views = *mgr().ViewMgr;
    if (views.get(registeredName_) != this) return;
    ColseType == view_close_type::HIDE ? views.hideView(registeredName_) : views.closeView(registeredName_);
}

void BaseView::setPresentation(Presentation presentation) {
    presentation_ = std::move(presentation);
    mgr().ViewMgr->stackChanged();
}

void BaseView::closeThen(Callback<> last) {
    stopAllActions();
    // The action it named has just been stopped, so the id must not reach stopLeaving. Without a
    // close action, or off stage, the last step runs at once.
    leaving_.reset();
    if (!colseAction_ || !onStage()) return last();
    leaving_ = run(act::sequence({*colseAction_, act::call(std::move(last))}));
}

bool BaseView::stopLeaving() {
    if (!leaving_) return false;
    stopAction(*std::exchange(leaving_, std::nullopt));
    return true;
}

void BaseView::onCloseHandler() {
    removeFromParent();
}

Layout& BaseView::addSelfView(std::string_view layoutName) {
    Layout& content = adopt(layouts().load(layoutName.empty() ? getClassName() : layoutName));
    layout_ = content;
    // Comes before addWinAction, which sizes the backdrop by the view.
    setSize(content.size());
    if (Node* close = content.find("Button_close")) close->onTap(bind([this] { onCloseSelfView(); }));
    if (presentation_.actionType != openWinAction::NONE) addWinAction(content);
    return content;
}

void BaseView::addWinAction(Layout& content) {
    Panel& backdrop = add<Panel>();
    backdrop.setZOrder(-1);
    backdrop.setSize(size());
    backdrop.setTouchable(true);
    // Even when left clear, the backdrop is there and touchable.
    if (!(presentation_.bBackGround && presentation_.actionType == openWinAction::CLICK_TO_CENTER))
        backdrop.setFill(colors::black.withAlpha(backdropAlpha));

    const Vec2 centre = growthCentre(presentation_.actionType);
    // Anchor and position share one point, so the window grows out of it. As the view has the
    // content's size, it ends exactly over the view whichever point was chosen.
    content.setAnchor(centre);
    content.setPositionPercent(centre);
    content.setScale(0.001f);
    content.run(act::sequence({act::delay(0.05), act::backOut(act::scaleTo(0.3, 1))}));
}

Label& BaseView::label(std::string_view path) const {
    return child<Label>(path);
}

Sprite& BaseView::sprite(std::string_view path) const {
    return child<Sprite>(path);
}

Button& BaseView::button(std::string_view path) const {
    return child<Button>(path);
}

void BaseView::onTap(std::string_view path, Callback<>::Function handler) {
    child(path).onTap(bind(std::move(handler)));
}

}  // namespace gb
