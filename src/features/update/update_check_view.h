#pragma once

#include "features/update/update_checker.h"
#include "frame/base_view.h"

namespace gb {

/// What the player sees while the game brings its data up to date.
class UpdateCheckView : public BaseView {
public:
    UpdateCheckView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Before the view is placed: the application's own version, which the channel's host knows.
    void setAppVersion(std::string version) { checker_.setAppVersion(std::move(version)); }
    void startChecking();

    // What the checker shows.
    void setWordMiddle(std::string_view text);
    void showVersions(int64_t local, int64_t newest);
    void updateIng(std::string_view text, double percent);
    void showFailure();
    /// Covers the screen with a notice; a tap on it ends the application.
    void restartCheck();

private:
    void init() override;
    void updateComplete();

    UpdateChecker checker_{*this};
};

namespace _viewname {
inline constexpr ViewName<UpdateCheckView> UPDATE_VIEW{"UPDATE_VIEW", "update.UpdateCheckView"};
}

}  // namespace gb
