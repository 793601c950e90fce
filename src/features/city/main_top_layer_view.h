#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"

namespace gb {

/// The tab bar, the marquee and the chat button. It lives as long as its main scene.
class MainTopLayerView : public BaseView {
public:
    MainTopLayerView() : BaseView({.showtype = view_show_type::OTHER, .chatButton = ChatButton::leaves}) {}

    void setRedPoint();
    void setFbRed();
    void setChatNumber(int unread);
    void createMarquee();

    /// Taps a tab by code.
    void setPageButtonIndex(int tab);
    /// Highlights a tab without opening anything.
    void setOnlyPageIndex(int tab) { tabs_.setSelectButton(tab); }
    void toinitlistbtn() { tabs_.setSelectButton(0); }
    void bottomBtnsState(bool shown);
    /// The page wants the marquee; it still gives way to any full-screen view over the page.
    void showMarquee(bool shown);

    /// It lies on the scene's guide layer, so hiding this view does not hide it.
    Node& btnChat() const { return *btnChat_; }

private:
    void init() override;
    bool ListButtonCallBack(int tab, bool byCode);
    /// The activity tab: asks for the switches, or only speaks while the hub is open.
    bool openActivities();
    void setBadge(int tab, int number) const;
    void placeChatButton();
    void chatCallback(const Touch& touch);
    /// What the bar looks at in a view each frame: the room that it leaves for the bar at its foot, and
    /// whether it is a page that covers the screen.
    struct ViewParts {
        Weak<BaseView> view;
        Weak<Node> tabsRoom;
        bool page = false;
    };
    const ViewParts& partsOf(BaseView& view);
    /// Whether a full-screen view other than the city lies over the strip where the marquee runs.
    bool pageCovered();
    /// Pages leave room for the bar while it is shown, and reach the foot of the screen while it is not.
    void fitPagesToBar();

    PageButton tabs_;
    Weak<Node> btnChat_;
    /// The chat button can be dragged once this has run out.
    Timer longMove_;
    bool marqueeWanted_ = true;
    std::vector<ViewParts> viewParts_;
};

namespace _viewname {
inline constexpr ViewName<MainTopLayerView> MAIN_TOP_LAYER{"MAIN_TOP_LAYER", "main.MainTopLayerView"};
}

}  // namespace gb
