#pragma once

#include "frame/base_view.h"

namespace gb {

/// The player's switches and the gift-code box. It is opened from the profile, and returns there.
class SettingsView : public BaseView {
public:
    SettingsView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .ShowBottom = true}) {}

    void onCloseSelfView() override;
    void updateUi() override;

private:
    void init() override;
    void bindSwitch(std::string_view name, void (*flip)());
    void showSwitch(std::string_view name, bool on, const std::string& title) const;
};

namespace _viewname {
/// Has no key: no table names it.
inline constexpr ViewName<SettingsView> SETTINGS{"", "settings.SettingsView"};
}  // namespace _viewname

}  // namespace gb
