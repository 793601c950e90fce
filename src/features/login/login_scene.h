#pragma once

#include "frame/base_scene.h"

namespace gb {

/// Shows the update check, and then the login screen.
class LoginScene : public BaseScene {
public:
    void checkLoginUpdate() override;
    void createLoginView() override;

private:
    void replaceView(BaseView& view);

    Weak<BaseView> view_;
};

}  // namespace gb
