#include "app/initializer.h"

#include "app/features.h"
#include "app/game_net_host.h"
#include "conf/table.h"
#include "engine/host/engine.h"
#include "features/update/update_checker.h"
#include "frame/game.h"

namespace gb {

Initializer::Initializer(std::string settings)
    : settings_(std::move(settings)), netHost_(std::make_unique<GameNetHost>()) {
    recoverInterruptedUpdate();
    buildGame();
}

Initializer::~Initializer() = default;

void Initializer::buildGame() {
    game_ = std::make_unique<Game>(*netHost_, settings_);
    installFeatures(*game_);
}

void Initializer::run() {
    mgr().SceneMgr->joinPreScene();
    // Where no film plays, the first scene hands over to the login's at once: entered both now, the first
    // frame drawn is the login scene's rather than a black one.
    engine().step(0);
    engine().step(0);
}

void Initializer::step(double seconds) {
    engine().step(seconds);
    if (!game_->reloadWanted()) return;
    const KeptTables unchanged;
    game_.reset();
    engine().reloadResources();
    buildGame();
    mgr().SceneMgr->updateEnterScene();
    // At once, so that no frame is drawn without a scene.
    engine().step(0);
}

}  // namespace gb
