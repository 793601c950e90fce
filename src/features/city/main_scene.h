#pragma once

#include "frame/base_scene.h"
#include "frame/pages.h"

namespace gb {

/// Where the player is whenever there is no battle and no login: the bands of every scene, the bars, and
/// one full-screen page.
class MainScene : public BaseScene, public Pages {
public:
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

    /// The band of the show type numbered `index`; null for a number that no show type has.
    Node* getLayer(int index) const;
    void addView(BaseView& view, std::optional<Band> band = {}) override;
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

    Weak<BaseView> page_;
    bool cityWasOnTop_ = false;
};

/// Null while there is no main scene.
MainScene* mainScene();

}  // namespace gb
