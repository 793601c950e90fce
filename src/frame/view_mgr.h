#pragma once

#include <map>

#include "frame/bands.h"
#include "frame/base_view.h"

namespace gb {

/// Makes each screen once, keeps it under its path until it is closed, and finds it again.
class ViewMgr : public Owner {
public:
    /// Lets tables and other callers that have only its key or its path open a screen.
    template <class View>
    void add(const ViewName<View>& name) {
        known_[name.path] = {name.key, make<View>};
    }
    /// Empty, with an error in the log, for a key that nobody has added.
    std::string_view pathOf(std::string_view key) const;
    bool knows(std::string_view path) const { return known_.contains(path); }

    /// Opens a screen on the scene that is shown, or returns the one that is open. It goes to the band of
    /// its show type, or to `band` when one is named; with `dup` an open one gets a twin under another name.
    template <class View>
    View& showView(const ViewName<View>& name, std::optional<Band> band = {}, bool dup = false) {
        return static_cast<View&>(show(create(name.path, make<View>, dup, 0), band));
    }
    /// Null, with an error in the log, for a path that nobody has added.
    BaseView* showView(std::string_view path, std::optional<Band> band = {});

    /// Opens a fresh dialog, closing one that is open. `band` is as for `showView`.
    template <class View>
    View& showTipsView(const ViewName<View>& name, std::optional<Band> band = {}) {
        return static_cast<View&>(showFresh(name.path, make<View>, band));
    }

    /// Makes and registers a screen without placing it.
    template <class View>
    View& createView(const ViewName<View>& name, int initArg = 0) {
        return static_cast<View&>(create(name.path, make<View>, false, initArg));
    }
    BaseView* createView(std::string_view path, int initArg = 0);
    /// Gives a view that has no parent to `parent`. One that has stays where it is.
    void place(BaseView& view, Node& parent);

    /// Null when the screen is not open.
    template <class View>
    View* get(const ViewName<View>& name) const {
        return static_cast<View*>(get(name.path));
    }
    BaseView* get(std::string_view path) const;
    /// Every registered view that still exists.
    std::vector<BaseView*> views() const;

    /// Takes a view off the scene, and keeps it.
    void hideView(std::string_view path);
    void closeView(std::string_view path);
    void closeView(const AnyViewName& name) { closeView(name.path); }
    void closeAllView();

    /// Loads the shop's layout ahead of its first opening.
    void needPreAdd();
    /// Takes the `viewSave` views off a scene that is ending.
    void rescueFrom(const Node& scene);

    /// Raised when a view has been placed, hidden or closed, and by a view whose presentation has changed, so
    /// that what follows the views on top (the main scene's bars) follows at once.
    Signal<> stackChanged;

private:
    using Maker = BaseView* (*)();

    struct Known {
        std::string_view key;
        Maker make;
    };

    struct Entry {
        Weak<BaseView> view;
        /// Owns the view while no scene does.
        Owned<> held;
    };

    template <class View>
    static BaseView* make() {
        return new View;
    }

    BaseView& create(std::string_view path, Maker make, bool dup, int initArg);
    BaseView& show(BaseView& view, std::optional<Band> band);
    BaseView& showFresh(std::string_view path, Maker make, std::optional<Band> band);
    void hold(BaseView& view);

    std::map<std::string_view, Known> known_;
    std::map<std::string, Entry, std::less<>> views_;
    /// While all views close at once, `stackChanged` waits for the last.
    bool closingAll_ = false;
    uint64_t placings_ = 0;
};

}  // namespace gb
