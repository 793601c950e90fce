#pragma once

#include <span>

#include "frame/base_scene.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {

/// Where the player is whenever there is no battle and no login: seven layers of views by show type,
/// the bars, and one full-screen page.
class MainScene : public BaseScene {
public:
    static constexpr int layerCount = 7;
    static constexpr int lineupPage = 2;
    static constexpr int hubPage = 5;

    /// The keys of the pages' view constants; page 1 is the first. Tabs 1 to 6 open pages 1 to 6.
    static std::span<const std::string_view> getui_Name();

    /// Opens a page of the table, closing the last page and all dialogs. Null, after a toast, when the page
    /// is locked or does not exist yet.
    BaseView* changeView(int index);
    /// Opens any screen as the page; `page` becomes its `initArg`.
    template <class View>
    View* changeView(int page, const ViewName<View>& name) {
        mgr().ViewMgr->add(name);
        return static_cast<View*>(changeView(page, name.path));
    }
    BaseView* changeView(int page, std::string_view path);

    /// Taps a tab by code.
    void changePageView(int index);
    /// Highlights a tab without opening anything.
    void setOnlyPageIndex(int index);

    /// For a screen that covers the page. The next page brings them back, and so does `restoreBars`.
    void hideBars();
    void restoreBars();
    void showChatButton(bool shown);
    void addHeadView();
    void closeHeadView() override;
    void closeAllUiView();
    void closeAllTisView();

    /// Null outside 1 to 7.
    Node* getLayer(int index) const;
    void addView(BaseView& view, int layer = 0) override;
    void addLoading(bool transparent) override;
    void willShow(const BaseView& view) override;
    void loading(Callback<> done) override;

private:
    void onEnter() override;
    void closeLayer(view_show_type layer);
    void greet();
    /// The broadcast ticker, over everything of the city.
    void addHornTipsView();
    void arrangeBars(const BaseView& page);
    /// Whether the city's page is shown with nothing but its bars over it.
    bool cityOnTop() const;
    void followCity();

    std::vector<Node*> layers_;
    Weak<BaseView> page_;
    bool cityWasOnTop_ = false;
};

/// Null while there is no main scene.
MainScene* mainScene();

}  // namespace gb
