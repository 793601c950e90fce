/*
 * Plays the intro video on entering and then goes on to the login scene through `playOver`. On the
 * channel with its own intro nothing starts here until `playVoide` is called from outside.
 */
#include "features/login/pre_scene.h"

#include "cache/globals.h"
#include "engine/host/video_player.h"
#include "frame/managers.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

/// Its SDK shows a film of its own first, and says when ours may start.
constexpr int channelWithOwnIntro = 811;
constexpr int platformWithOwnVideo = 206;

}  // namespace

void PreScene::onEnter() {
    BaseScene::onEnter();
    if (g_var().channel_id != channelWithOwnIntro) playVoide();
}

void PreScene::playVoide() {
    PlayMp4(globals().version.platform_id == platformWithOwnVideo ? "gamestart_206" : "gamestart");
}

void PreScene::PlayMp4(std::string_view name) {
    // Without a phone there is no player to wait for, so the scene ends at once.
    if (!globals().quor.onPhone()) return playOver();
    using Event = VideoPlayer::Event;
    const bool onIos = globals().quor.onIos();
    auto& player = band(Band::page).add<VideoPlayer>();
    player.setName("video_player");
    // A tap skips the film on iOS only; elsewhere it does nothing.
    player.onTap({this, [this, onIos] {
                      if (onIos) playOver();
                  }});
    player.onEvent({this, [this, onIos](Event event) {
                        // Off iOS a pause ends the intro just as completion does; on iOS only
                        // completion does.
                        if (event == Event::completed || (event == Event::paused && !onIos)) playOver();
                    }});
    player.after(0, [&player, path = fmt::format("res/video/{}.mp4", name)] { player.play(path); });
}

void PreScene::playOver() {
    band(Band::page).removeAllChildren();
    mgr().SceneMgr->LoginSceneWithUpdateCheck();
}

}  // namespace gb
