#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/current.h"
#include "engine/io/files.h"

namespace gb {
namespace {

constexpr int channelCount = 16;
constexpr int allChannels = -1;
constexpr int forever = -1;

int mixerVolume(float volume) {
    return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(channelCount);
        return std::make_unique<Device>();
    }

    ~Device() {
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& fullPath, bool loop) {
        music_.reset(Mix_LoadMUS(fullPath.c_str()));
        if (!music_) return log::error("the music {} is corrupt", fullPath);
        Mix_PlayMusic(music_.get(), loop ? forever : 1);
    }

    void playSound(const std::string& fullPath, bool loop, Handle handle) {
        const auto [entry, isNew] = chunks_.try_emplace(fullPath, nullptr, Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(fullPath.c_str()));
        if (isNew && !entry->second) log::error("the sound {} is corrupt", fullPath);
        const int channel =
            entry->second ? Mix_PlayChannel(allChannels, entry->second.get(), loop ? forever : 0) : -1;
        if (channel >= 0) handles_[channel] = handle;
    }

    /// Nothing once another sound has taken the channel.
    std::optional<int> channelOf(Handle handle) const {
        const auto found = std::ranges::find(handles_, handle);
        return handle && found != handles_.end() ? std::optional(int(found - handles_.begin()))
                                                 : std::nullopt;
    }

    void dropSounds() { chunks_.clear(); }

private:
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks_;
    std::array<Handle, channelCount> handles_{};
};

Audio::Audio(bool useDevice) : device_(useDevice ? Device::open() : nullptr) {
    if (useDevice && !device_) log::info("no sound: {}", SDL_GetError());
}

Audio::~Audio() = default;

std::optional<std::string> Audio::locate(const std::string& path) {
    auto fullPath = files().fullPath(path);
    if (!fullPath && missing_.insert(path).second) log::error("the sound {} is missing", path);
    return fullPath;
}

void Audio::playMusic(const std::string& path, bool loop) {
    stopMusic();
    const auto fullPath = locate(path);
    if (!fullPath) return;
    music_ = path;
    if (device_) device_->playMusic(*fullPath, loop);
    started(path);
}

void Audio::stopMusic() {
    music_.clear();
    if (device_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (device_) Mix_ResumeMusic();
}

std::string Audio::music() const {
    return device_ && !Mix_PlayingMusic() ? "" : music_;
}

Audio::Handle Audio::playSound(const std::string& path, bool loop) {
    const auto fullPath = locate(path);
    if (!fullPath) return 0;
    const Handle handle = ++lastHandle_;
    if (device_) device_->playSound(*fullPath, loop, handle);
    started(path);
    return handle;
}

void Audio::stopSound(Handle handle) {
    if (const auto channel = device_ ? device_->channelOf(handle) : std::nullopt) Mix_HaltChannel(*channel);
}

void Audio::pauseSound(Handle handle) {
    if (const auto channel = device_ ? device_->channelOf(handle) : std::nullopt) Mix_Pause(*channel);
}

void Audio::setMusicVolume(float volume) {
    if (device_) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::setSoundVolume(float volume) {
    if (device_) Mix_Volume(allChannels, mixerVolume(volume));
}

void Audio::dropSounds() {
    if (device_) device_->dropSounds();
}

Audio& audio() {
    return Current<Audio>::get();
}

}  // namespace gb
