#pragma once

#include "frame/base_scene.h"
#include "frame/pages.h"

namespace gb {

/// Where the player is whenever there is no battle and no login: the bands of every scene, the bars, and
/// one full-screen page. The bars follow from the presentations of the page and of the views over it, after
/// every opening and closing (`arrangeBars`).
class MainScene : public BaseScene, public Pages {
public:
    std::span<const std::string_view> getui_Name() const override;

    using Pages::changeView;
    BaseView* changeView(int index) override;
    BaseView* changeView(int page, std::string_view path) override;

    void changePageView(int index) override;
    void setOnlyPageIndex(int index) override;

    /// Shows the head bar, the tab bar, the guild bar and the chat button as the views on top ask.
    void arrangeBars();
    /// The view that the bars follow first: the last page opened, or the screen that has taken its place.
    /// Null when there is neither.
    const BaseView* page() const;
    void closeAllUiView();
    void closeAllTisView();

    /// The band of the show type numbered `index`; null for a number that no show type has.
    Node* getLayer(int index) const;
    void addView(BaseView& view, std::optional<Band> band = {}) override;
    void addLoading(bool transparent) override;
    void loading(Callback<> done) override;

private:
    void onEnter() override;
    void closeLayer(view_show_type layer);
    void greet();
    /// The broadcast ticker, over everything of the city.
    void addHornTipsView();
    /// What the bars show; each follows from the views on top.
    struct Bars {
        bool head = false;
        bool topLayer = true;
        BottomType bottom = BottomType::tabs;
        bool marquee = false;
        bool chat = false;
        bool operator==(const Bars&) const = default;
    };
    Bars wantedBars() const;
    /// The registered views that are shown, the last placed first.
    std::vector<const BaseView*> viewsOnTop() const;
    void addHeadView();
    void closeHeadView();
    void showGuildBar(bool shown);

    Weak<BaseView> page_;
    /// What the tab bar was last told; none before it has been.
    std::optional<Bars> shownBars_;
    bool arranging_ = false;
};

/// Null while there is no main scene.
MainScene* mainScene();

}  // namespace gb
