#pragma once

#include "frame/base_scene.h"

namespace gb {

/// The first scene: the intro video on a phone, and nothing elsewhere.
class PreScene : public BaseScene {
public:
    void playVoide();

private:
    void onEnter() override;
    void PlayMp4(std::string_view name);
    void playOver();
};

}  // namespace gb
