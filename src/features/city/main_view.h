#pragma once

#include "frame/base_view.h"

namespace gb {

/// The city: the way to every feature without a tab, each with a red point for what waits there.
class MainView : public BaseView {
public:
    MainView() : BaseView({.showtype = view_show_type::UI}) {}

    /// Works out every red point again, and which event buttons show.
    void setRedPoint();
    /// The same for the button of the gift events.
    void setHaoLi();
    void hidbtn();
    void setfirstStartServer();

private:
    void init() override;
    void onEnter() override;
    void bindSideButtons();
    void bindBuildings();
    void bindEventButtons();
    void playAmbience();

    void setBadge(std::string_view entry, int number) const;
    void setBuildingBadge(std::string_view building, int number) const;
    void setEventButtons();
    void changeTimes();

    /// The new-server event's dot of the day has been decided.
    bool NewBieFlag = false;
};

namespace _viewname {
inline constexpr ViewName<MainView> MAIN{"MAIN", "main.MainView"};
}

}  // namespace gb
