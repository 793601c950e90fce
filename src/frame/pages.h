#pragma once

#include <span>

#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {

/// The full-screen pages of the city, as the features see them: the main scene provides them, so that a
/// screen changes pages without knowing that scene. The bars over a page follow from the presentations of
/// the views on top (see `Presentation`); nobody adds or removes them by hand.
class Pages {
public:
    static constexpr int cityPage = 1;
    static constexpr int lineupPage = 2;
    static constexpr int hubPage = 5;

    /// The keys of the pages' view constants; page 1 is the first. Tabs 1 to 6 open pages 1 to 6.
    virtual std::span<const std::string_view> getui_Name() const = 0;

    /// Opens a page of the table, closing the last page and all dialogs. Null, after a toast, when the page
    /// is locked or does not exist yet.
    virtual BaseView* changeView(int index) = 0;
    /// Opens any screen as the page; `page` becomes its `initArg`.
    template <class View>
    View* changeView(int page, const ViewName<View>& name) {
        mgr().ViewMgr->add(name);
        return static_cast<View*>(changeView(page, name.path));
    }
    virtual BaseView* changeView(int page, std::string_view path) = 0;

    /// Taps a tab by code.
    virtual void changePageView(int index) = 0;
    /// Highlights a tab without opening anything.
    virtual void setOnlyPageIndex(int index) = 0;

protected:
    ~Pages() = default;
};

/// Null while there is no main scene.
Pages* pages();

}  // namespace gb
