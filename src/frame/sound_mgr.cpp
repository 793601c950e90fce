/*
 * Plays one music track and any number of cues, as far as `isOpenMusic_` and `isOpenSound_` allow.
 * `init` and `sdkSound` work these flags out from the SDK's switch and the stored ones, while
 * `openMusic` and `openSound` set them directly and store the choice. The last track is
 * remembered, and sounds are kept by handle under their cue, to be stopped or paused later.
 */
#include "frame/sound_mgr.h"

#include "cache/preferences.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/scene/scheduler.h"

namespace gb {
namespace {

using namespace user_default_keys;

/// A switch that was never stored reads 0 and counts as on.
constexpr int switchOn = 1;
constexpr int switchOff = 2;

bool storedOff(const char* key) {
    return MyUserDefault::getIntegerForKey(key) == switchOff;
}

void store(const char* key, bool on) {
    MyUserDefault::setIntegerForKey(key, on ? switchOn : switchOff);
}

std::string fileOf(const std::string& cue) {
    return fmt::format("res/audio/{}.wav", cue);
}

}  // namespace

SoundMgr::SoundMgr() {
    // One timer serves all waits, so a wait of 1 ends at the next tick, which may come less than a
    // second after the cue.
    scheduler().realTime().every(1, {this, [this] { coolTime_ = std::max(coolTime_ - 1, 0); }});
}

void SoundMgr::init() {
    log::debug("music off: {}, sound off: {}", storedOff(OPEN_MUSIC), storedOff(OPEN_SOUND));
    isOpenMusic_ = sdkSoundOpen_;
    if (storedOff(OPEN_MUSIC)) openMusic(false);
    isOpenSound_ = sdkSoundOpen_ && !storedOff(OPEN_SOUND);
    audio().setSoundVolume(storedOff(SOUND_VOLUME) ? 0 : 1);
}

void SoundMgr::sdkSound(bool on) {
    sdkSoundOpen_ = on;
    isOpenSound_ = on && !storedOff(OPEN_SOUND);
    // The stored switch is on or unset here, so the "on" that `openMusic` stores does not go
    // against the player's choice.
    if (on && !storedOff(OPEN_MUSIC)) return openMusic(true);
    // Does not call `openMusic(false)`, which would store an "off" that the player never chose.
    stopMusic();
    isOpenMusic_ = false;
}

void SoundMgr::openMusic(bool on) {
    isOpenMusic_ = on;
    store(OPEN_MUSIC, on);
    if (!on) return stopMusic();
    // Starts a track that was asked for while music was off, but does not restart one that is
    // loaded already.
    if (curMusic_ && audio().music().empty()) audio().playMusic(fileOf(curMusic_->id), curMusic_->isLoop);
}

void SoundMgr::openSound(bool on) {
    isOpenSound_ = on;
    audio().setSoundVolume(on ? 1 : 0);
    store(SOUND_VOLUME, on);
    store(OPEN_SOUND, on);
}

void SoundMgr::setMusicVolume(float volume) {
    // Sets the field and compares its old value in one step: going from 0.5 to 0.8 passes, and a
    // second 0.8 returns without another write to the preferences.
    if (std::exchange(musicVolume_, volume) == volume) return;
    audio().setMusicVolume(volume);
    MyUserDefault::setStringForKey(MUSIC_VOLUME, fmt::format("{}", volume));
}

void SoundMgr::setSoundVolume(float volume) {
    if (std::exchange(soundVolume_, volume) == volume) return;
    audio().setSoundVolume(volume);
    MyUserDefault::setStringForKey(SOUND_VOLUME, fmt::format("{}", volume));
}

void SoundMgr::playMusic(const std::string& id, bool loop) {
    // A screen that asks for the track already playing does not restart it. The same id starts
    // again once the audio has no music.
    if (curMusic_ && curMusic_->id == id && !audio().music().empty()) return;
    curMusic_ = {id, loop};
    if (isOpenMusic_) audio().playMusic(fileOf(id), loop);
}

void SoundMgr::stopMusic() {
    audio().stopMusic();
}

void SoundMgr::pauseMusic() {
    if (isOpenMusic_) audio().pauseMusic();
}

void SoundMgr::resumeMusic() {
    if (isOpenMusic_) audio().resumeMusic();
}

void SoundMgr::playSound(const std::string& id, bool loop) {
    if (isOpenSound_) handles_[id] = audio().playSound(fileOf(id), loop);
}

void SoundMgr::stopSound(const std::string& id) {
    // Takes the handle out of the map as it is read, so a second stop of the same cue does
    // nothing.
    if (const auto kept = handles_.extract(id)) audio().stopSound(kept.mapped());
}

void SoundMgr::pauseSound(const std::string& id) {
    if (const auto kept = handles_.find(id); kept != handles_.end()) audio().pauseSound(kept->second);
}

void SoundMgr::playCoolSound(const std::string& id, int cool) {
    // The wait is shared by all cues played through here, so during it a different id is dropped
    // as well.
    if (coolTime_ > 0) return;
    stopSound(viewSound_);
    playSound(id);
    viewSound_ = id;
    coolTime_ = cool;
}

void SoundMgr::playTanxian() {
    playSound(fmt::format("ui_tangxian_{}", rng().between(1, 2)));
}

}  // namespace gb
