#pragma once

#include "frame/base_scene.h"
#include "frame/pages.h"

namespace gb {

/// Where the player is whenever there is no battle and no login: seven layers of views by show type,
/// the bars, and one full-screen page.
class MainScene : public BaseScene, public Pages {
public:
    static constexpr int layerCount = 7;

    std::span<const std::string_view> getui_Name() const override;

    using Pages::changeView;
    BaseView* changeView(int index) override;
    BaseView* changeView(int page, std::string_view path) override;

    void changePageView(int index) override;
    void setOnlyPageIndex(int index) override;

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
