#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/base/callback.h"

namespace gb {

/// One piece of music and any number of sounds. Without a device, or for a file that is missing, it is
/// silent.
class Audio {
public:
    /// 0 is no sound.
    using Handle = int;

    explicit Audio(bool useDevice);
    ~Audio();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The path of the music that is playing; empty when none is.
    std::string music() const;

    Handle playSound(const std::string& path, bool loop = false);
    void stopSound(Handle handle);
    void pauseSound(Handle handle);

    /// From 0 to 1.
    void setMusicVolume(float volume);
    void setSoundVolume(float volume);

    /// Forgets the sounds that it has read, so that replaced files take effect.
    void dropSounds();

    /// Raised with the path of every sound and every piece of music that starts.
    Signal<const std::string&> started;

private:
    class Device;

    std::optional<std::string> locate(const std::string& path);

    std::unique_ptr<Device> device_;
    std::string music_;
    /// The files whose absence has been logged.
    std::set<std::string> missing_;
    Handle lastHandle_ = 0;
};

Audio& audio();

}  // namespace gb
