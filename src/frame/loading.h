#pragma once

#include "frame/base_view.h"

namespace gb {

/// The veil over every wait. It lets a follow-up run only once it has stood for a second, so it never
/// flickers.
class Loading : public BaseView {
public:
    Loading()
        : BaseView({.showtype = view_show_type::GUIDE,
                    .chatButton = ChatButton::leaves,
                    .layout = "LoadingView"}) {}
    /// A transparent overlay shows nothing and takes no touches.
    void setData(bool transparent);
    void loadEnd(Callback<> onDone);

private:
    void init() override;
    void finish();

    bool ready_ = false;
    std::optional<Callback<>> onDone_;
};

namespace _viewname {
inline constexpr ViewName<Loading> LOADING_VIEW{"LOADING_VIEW", "loading.Loading"};
}

/// Shows the loading overlay, or ends it and then runs `onDone`. Overlays do not nest.
void G_Loading(bool show, Callback<> onDone = {}, bool transparent = false);

void G_ClearTexture____();

}  // namespace gb
