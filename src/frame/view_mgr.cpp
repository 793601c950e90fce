/*
 * Keeps the open views by path and passes the ownership of each between its entry and the scene.
 * `create` leaves a new view in its entry's `held`, `place` gives it to a parent node, `hold`
 * takes it back when it is hidden or its scene ends, and `closeView` drops the entry. Placing,
 * holding and closing raise `stackChanged`, though `closeAllView` keeps back the signals of
 * `closeView` while it runs.
 */
#include "frame/view_mgr.h"

#include "frame/managers.h"
#include "frame/scene_mgr.h"

namespace gb {

// Searches entry by entry, since `known_` is sorted by path and not by key.
std::string_view ViewMgr::pathOf(std::string_view key) const {
    const auto found = std::ranges::find(known_, key, [](const auto& entry) { return entry.second.key; });
    if (found != known_.end()) return found->first;
    // A typo in a table or a screen renamed: the player sees nothing happen, and every test fails on it.
    log::error("no view has the key \"{}\"", key);
    return "";
}

BaseView* ViewMgr::get(std::string_view path) const {
    const auto found = views_.find(path);
    return found == views_.end() ? nullptr : found->second.view.get();
}

// Skips entries whose view has been destroyed, as these stay until closed or replaced. The result
// is a snapshot, so callers may close views while they walk it.
std::vector<BaseView*> ViewMgr::views() const {
    std::vector<BaseView*> live;
    for (const auto& [path, entry] : views_) {
        if (entry.view) live.push_back(entry.view.get());
    }
    return live;
}

BaseView& ViewMgr::create(std::string_view path, Maker make, bool dup, int initArg) {
    BaseView* view = get(path);
    // Repeats until a name is free: with "a" and "a_1" open, the twin becomes "a_1_1".
    if (view && dup) return create(std::string(path) + "_1", make, dup, initArg);
    // An existing view is returned as it is, and the `initArg` of this call is ignored.
    if (!view) {
        log::debug("View:{}被创建", path);
        view = make();
        view->registeredName_ = path;
        view->initArg_ = initArg;
        view->setName(view->getClassName());
        // Registered before `init`, so that a lookup of this path from there finds the view
        // instead of making a second one.
        views_[view->registeredName_] = {view, Owned<>(view)};
        if (view->presentation_.layout) view->addSelfView(*view->presentation_.layout);
        view->init();
    }
    return *view;
}

BaseView* ViewMgr::createView(std::string_view path, int initArg) {
    const auto known = known_.find(path);
    if (known != known_.end()) return &create(path, known->second.make, false, initArg);
    log::error("there is no view \"{}\"", path);
    return nullptr;
}

BaseView& ViewMgr::show(BaseView& view, std::optional<Band> band) {
    // Without a scene the view stays held in its entry, and is still returned.
    if (BaseScene* scene = mgr().SceneMgr->getNowShowScene()) scene->addView(view, band);
    return view;
}

BaseView* ViewMgr::showView(std::string_view path, std::optional<Band> band) {
    BaseView* view = createView(path);
    return view ? &show(*view, band) : nullptr;
}

BaseView& ViewMgr::showFresh(std::string_view path, Maker make, std::optional<Band> band) {
    // `closeView` frees the path at once, even if the old view is still leaving, so `create` makes
    // a new one.
    if (get(path)) closeView(path);
    BaseView& view = create(path, make, false, 0);
    if (BaseScene* scene = mgr().SceneMgr->getNowShowScene()) scene->addView(view, band);
    return view;
}

void ViewMgr::place(BaseView& view, Node& parent) {
    // A view that was closed, or replaced under its path, is not placed.
    if (get(view.registeredName_) != &view) return;
    Owned<>& held = views_[view.registeredName_].held;
    if (held) {
        parent.adopt(std::move(held));
        // The number grows with each placing, so the view placed later has the higher one.
        view.placedAt_ = ++placings_;
    } else if (!view.stopLeaving()) {
        // Open already.
        return;
    }
    // One shown again while it hides stays where it is, and listens again.
    view.setListening(true);
    // What it heard nothing of while it was hidden, it draws from the model now.
    if (view.takeMissed()) view.updateUi();
    stackChanged();
}

void ViewMgr::hold(BaseView& view) {
    view.setListening(false);
    view.leaving_.reset();
    // A view closed while it was leaving has lost its entry, and its path may belong to a new
    // view. Without this check it would be put into that entry.
    if (view.parent() && get(view.registeredName_) == &view)
        views_[view.registeredName_].held = view.detach();
    stackChanged();
}

void ViewMgr::hideView(std::string_view path) {
    BaseView* view = get(path);
    if (!view) return log::debug("{}不存在", path);
    // Stops listening as soon as the leaving starts, not when `hold` runs. `place` turns it on
    // again if the view is shown meanwhile.
    view->setListening(false);
    view->closeThen({view, [this, view] { hold(*view); }});
}

void ViewMgr::closeView(std::string_view path) {
    const auto found = views_.find(path);
    if (found == views_.end()) return log::debug("{}不存在", path);
    // Unregistered first, so that its handler may open it anew.
    const Entry entry = std::move(found->second);
    views_.erase(found);
    // If the view was hidden, `entry` is now its owner, and the view goes with it at the end of
    // this function.
    if (BaseView* view = entry.view.get()) {
        view->setListening(false);
        view->closeThen({view, [view] {
                             view->onCloseHandler();
                             // A close handler may show again what the closing view had hidden.
                             ViewMgr& views = *mgr().ViewMgr;
                             if (!views.closingAll_) views.stackChanged();
                         }});
    }
    if (!closingAll_) stackChanged();
}

void ViewMgr::closeAllView() {
    closingAll_ = true;
    for (BaseView* view : views()) closeView(view->registeredName_);
    // Drops the entries of views that no longer exist, which the loop did not see.
    views_.clear();
    closingAll_ = false;
    stackChanged();
}

void ViewMgr::needPreAdd() {
    layouts().load("ShopView");
}

void ViewMgr::rescueFrom(const Node& scene) {
    // Must run while the scene still exists: a view inside it would be destroyed with it, whereas
    // one given to `hold` can be placed in the next scene.
    for (BaseView* view : views()) {
        if (view->presentation_.viewSave && view->isWithin(scene)) hold(*view);
    }
}

}  // namespace gb
