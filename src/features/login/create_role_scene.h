#pragma once

#include "frame/base_scene.h"

namespace gb {

/// Where an account gets its role, and the role its first creature.
class CreateRoleScene : public BaseScene {
public:
    void loading(Callback<> done) override;
};

/// Leads from the end of the scripted first battle to the choice of a starter.
void enterStarterChoice();

}  // namespace gb
