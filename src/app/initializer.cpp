#include "app/initializer.h"

#include <chrono>
#include <thread>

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

void Initializer::run(const std::stop_token& opened) {
    mgr().SceneMgr->joinPreScene();
    // Where no film plays, the first scene hands over to the login's at once: entered both now, the first
    // frame drawn is the login scene's rather than a black one.
    engine().step(0);
    engine().step(0);
    // Meanwhile the update check goes its way, as it would with the window hidden.
    using namespace std::chrono;
    auto last = steady_clock::now();
    while (opened.stop_possible() && !opened.stop_requested()) {
        std::this_thread::sleep_for(milliseconds(1));
        const auto now = steady_clock::now();
        step(duration<double>(now - std::exchange(last, now)).count());
    }
}

void Initializer::step(double seconds, double clockSeconds) {
    engine().step(seconds, clockSeconds);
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
