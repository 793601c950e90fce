/*
 * Builds the registries that a running game works with and takes its screens down before them. The
 * constructor applies the settings before it creates the managers, and hooks scene changes to
 * `BoneLoad` once both sides exist. The destructor can still use the managers, because members are
 * destroyed only after its body.
 */
#include "frame/game.h"

#include "engine/base/clock.h"
#include "engine/scene/stage.h"
#include "frame/bone_load_mgr.h"
#include "frame/effect_mgr.h"
#include "frame/settings.h"
#include "frame/sound_mgr.h"
#include "frame/widgets/scoll_layer.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

Owned<> buildSwipe(const Attributes& attributes) {
    constexpr float usualLength = 40;
    // A `Swipe` tag without attributes gets a length of 40 and does not swallow.
    return makeNode<ScollLayer>(attributes.number("minLength").value_or(usualLength),
                                attributes.flag("swallow").value_or(false));
}

}  // namespace

Game::Game(NetHost& host, std::string settings) : settings_(std::move(settings)) {
    applySettings(*globals_, settings_);
    reloadVersion();
    globals_->g_var.serverTime = wallClock().now();
    globals_->g_click = screenSize().center();

    layouts().translate = [](std::string_view key) { return tr(key); };
    layouts().define("Swipe", buildSwipe);

    managers_->create(managers_->SceneMgr);
    managers_->create(managers_->NetMgr, host);
    managers_->create(managers_->ViewMgr);
    managers_->create(managers_->Sound);
    managers_->create(managers_->Animation);
    managers_->create(managers_->BoneLoad);
    managers_->create(managers_->effect);
    // A battle's effects are loaded before its scene is entered.
    managers_->SceneMgr->changing.connect(this, [](std::string_view scene) {
        if (scene != _scenename::FIGHT) mgr().BoneLoad->removeAllArmature();
    });
}

Game::~Game() {
    // Every screen goes while the registries that it may call on are still there.
    stage().clear();
    managers_->ViewMgr->closeAllView();
    // Retired nodes go now, while `managers_` and the other members still exist.
    Node::destroyRetired();
    // The scheduler is not a member, so a changed scale would carry over to the next game.
    scheduler().setTimeScale(1);
}

void Game::reloadVersion() {
    globals_->version = readVersionRecord(settings_);
}

Game& game() {
    return Current<Game>::get();
}

Managers& mgr() {
    return Current<Managers>::get();
}

}  // namespace gb
