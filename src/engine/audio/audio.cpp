/*
 * Plays one piece of music and up to sixteen sounds at once through a single SDL device. Calls on
 * `Audio` resolve a path, hand it to `Device` and raise `started`; `Device` puts decoded samples
 * into voices, which SDL's audio thread mixes in `fill`. Sounds are read on the calling thread and
 * cached, while music is read by a background task and installed when ready. What the mixing
 * thread shares with the others is guarded by the device lock, and a counter lets a late reading
 * notice that its music is no longer wanted.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <functional>
#include <future>
#include <map>

#include "engine/base/current.h"
#include "engine/base/foreign_memory.h"
#include "engine/io/files.h"

namespace gb {
namespace {

// Sounds that can play at once, apart from the music. One more is dropped while all are taken,
// paused ones included.
constexpr int channelCount = 16;

/// Sound in the device's own form: 16-bit samples, left and right in turn.
using Samples = std::vector<int16_t>;

// Maps 0 to 1 onto SDL's 0 to 128, so 0.5 gives 64. Values outside the range are clamped.
int mixerVolume(float volume) {
    return int(std::clamp(volume, 0.f, 1.f) * SDL_MIX_MAXVOLUME);
}

/// The whole file, in the device's form. Null for a file that is not a wave.
std::shared_ptr<const Samples> readWave(const std::string& path, const SDL_AudioSpec& device) {
    SDL_AudioSpec spec{};
    Uint8* wave = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &wave, &length)) return nullptr;
    SDL_AudioCVT conversion{};
    const int needed = SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, device.format,
                                         device.channels, device.freq);
    // SDL converts in place, so the buffer has to hold the largest stage of the conversion,
    // `len_mult` times the input. It stays empty when no conversion exists, and the wave is freed
    // before that case returns.
    std::vector<Uint8> bytes(needed < 0 ? 0 : size_t(length) * std::max(conversion.len_mult, 1));
    if (!bytes.empty()) std::memcpy(bytes.data(), wave, length);
    SDL_FreeWAV(wave);
    if (needed < 0) return nullptr;
    conversion.buf = bytes.data();
    conversion.len = int(length);
    // When the file already has the device's form, `SDL_ConvertAudio` is not called and this
    // remains the final length. Otherwise the conversion overwrites it.
    conversion.len_cvt = int(length);
    if (needed == 1 && SDL_ConvertAudio(&conversion) != 0) return nullptr;
    auto samples = std::make_shared<Samples>(size_t(conversion.len_cvt) / sizeof(int16_t));
    std::memcpy(samples->data(), bytes.data(), samples->size() * sizeof(int16_t));
    return samples;
}

/// A sound that plays on one channel of the mix.
struct Voice {
    std::shared_ptr<const Samples> samples;
    size_t position = 0;
    bool loop = false;
    bool paused = false;
    Audio::Handle handle = 0;

    /// A paused voice is still playing: it holds its channel.
    bool playing() const { return samples != nullptr; }

    // Adds the voice to what `out` already holds. `count` is in single samples, not left and right
    // pairs. A loop of 1000 samples asked for 2048 gives parts of 1000, 1000 and 48, and the next
    // call goes on from position 48.
    void addTo(int16_t* out, size_t count, int volume) {
        while (count > 0 && playing() && !paused) {
            const size_t part = std::min(count, samples->size() - position);
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out),
                               reinterpret_cast<const Uint8*>(&(*samples)[position]), AUDIO_S16SYS,
                               Uint32(part * sizeof(int16_t)), volume);
            out += part;
            count -= part;
            position += part;
            if (position < samples->size()) continue;
            position = 0;
            // Letting go of the samples is what frees the channel. An empty sound is let go even
            // if it loops, since it would never lower `count` and the loop would not end.
            if (!loop || samples->empty()) samples.reset();
        }
    }
};

}  // namespace

/// Mixes the music and the sounds on the device's own thread.
class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        // The sound libraries keep what they allocate.
        if (foreignCall([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) != 0) return nullptr;
        // Created only after SDL's audio has started, because the destructor shuts that down
        // again, also when opening the device fails below.
        std::unique_ptr<Device> device(new Device);
        SDL_AudioSpec wanted{};
        wanted.freq = 44100;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        wanted.callback = &Device::fill;
        wanted.userdata = device.get();
        // Whatever the device is, it is given this form.
        device->id_ =
            foreignCall([&] { return SDL_OpenAudioDevice(nullptr, 0, &wanted, &device->spec_, 0); });
        if (device->id_ == 0) return nullptr;
        // SDL opens a device paused; `fill` is first called after this.
        SDL_PauseAudioDevice(device->id_, 0);
        return device;
    }

    Device(const Device&) = delete;
    ~Device() {
        // Destroying a future from `std::async` waits for its task. The tasks use `this` and lock
        // the device, so they must end before it is closed.
        readings_.clear();
        if (id_) SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A long piece takes many frames to convert, which go on meanwhile: it starts once it is ready.
    void playMusic(const std::string& fullPath, bool loop) {
        uint64_t piece = 0;
        edit([&](Device& device) {
            device.music_ = {};
            device.musicComing_ = true;
            // The task carries this number and compares it once it has read the file.
            piece = ++device.piece_;
        });
        // Drops only the futures that are done, since dropping an unfinished one would block here
        // until its file is read.
        std::erase_if(readings_, [](const std::future<void>& reading) {
            return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        readings_.push_back(std::async(std::launch::async, [this, fullPath, loop, piece] {
            auto samples = readWave(fullPath, spec_);
            const bool corrupt = !samples;
            {
                // Taken only after the slow reading, so that mixing is not held up by it.
                const Lock lock(id_);
                // A later `playMusic` or `stopMusic` has raised the counter, so this result is
                // thrown away, without logging a corrupt file either.
                if (piece_ != piece) return;
                musicComing_ = false;
                // Paused meanwhile, it waits.
                if (!corrupt) music_ = {std::move(samples), 0, loop, music_.paused};
            }
            if (corrupt) log::error("the music {} is corrupt", fullPath);
        }));
    }

    void playSound(const std::string& fullPath, bool loop, Handle handle) {
        // A corrupt file is cached as null, so it is read and logged once until `dropSounds`. The
        // reading happens before the lock is taken.
        const auto [entry, isNew] = sounds_.try_emplace(fullPath);
        if (isNew) entry->second = readWave(fullPath, spec_);
        if (isNew && !entry->second) log::error("the sound {} is corrupt", fullPath);
        if (!entry->second) return;
        const Lock lock(id_);
        const auto free = std::ranges::find_if(voices_, [](const Voice& voice) { return !voice.playing(); });
        if (free != voices_.end()) *free = {entry->second, 0, loop, false, handle};
    }

    void stopMusic() {
        edit([](Device& device) {
            device.music_ = {};
            device.musicComing_ = false;
            // Makes a reading that is still under way discard its result.
            ++device.piece_;
        });
    }
    void pauseMusic(bool paused) {
        edit([&](Device& device) { device.music_.paused = paused; });
    }
    bool playsMusic() const {
        const Lock lock(id_);
        return music_.playing() || musicComing_;
    }

    /// Nothing once another sound has taken the channel.
    void stopSound(Handle handle) {
        edit([&](Device& device) {
            if (Voice* voice = device.voiceOf(handle)) *voice = {};
        });
    }
    void pauseSound(Handle handle) {
        edit([&](Device& device) {
            if (Voice* voice = device.voiceOf(handle)) voice->paused = true;
        });
    }

    void setMusicVolume(int volume) {
        edit([&](Device& device) { device.musicVolume_ = volume; });
    }
    void setSoundVolume(int volume) {
        edit([&](Device& device) { device.soundVolume_ = volume; });
    }

    /// The sounds that are playing keep what they have read.
    void dropSounds() { sounds_.clear(); }

private:
    // While one exists, SDL does not run `fill`, so voices and volumes can change together.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
        Lock(const Lock&) = delete;
        ~Lock() { SDL_UnlockAudioDevice(id_); }

    private:
        SDL_AudioDeviceID id_;
    };

    Device() = default;

    // Runs `change` under the lock. Keep it short, as mixing waits for it.
    void edit(const std::function<void(Device&)>& change) {
        const Lock lock(id_);
        change(*this);
    }

    // Call it under the lock. A voice that has finished keeps its old handle until the channel is
    // reused, hence the test for playing; handle 0 matches nothing.
    Voice* voiceOf(Handle handle) {
        const auto found = std::ranges::find_if(
            voices_, [&](const Voice& voice) { return handle && voice.playing() && voice.handle == handle; });
        return found == voices_.end() ? nullptr : &*found;
    }

    // Called by SDL on its audio thread, with the device lock held. `length` is in bytes: 4096 of
    // them are 2048 samples, or 1024 left and right pairs.
    static void fill(void* self, Uint8* stream, int length) {
        auto& device = *static_cast<Device*>(self);
        auto* out = reinterpret_cast<int16_t*>(stream);
        const size_t count = size_t(length) / sizeof(int16_t);
        // Voices add to the buffer, so it must start out silent.
        std::fill_n(out, count, int16_t(0));
        device.music_.addTo(out, count, device.musicVolume_);
        for (Voice& voice : device.voices_) voice.addTo(out, count, device.soundVolume_);
    }

    SDL_AudioDeviceID id_ = 0;
    SDL_AudioSpec spec_{};
    /// Those that the mixing thread reads are changed under a `Lock`.
    Voice music_;
    /// Whether the music asked for last is still being read, and which that is.
    bool musicComing_ = false;
    // Raised by each start and stop of the music.
    uint64_t piece_ = 0;
    std::array<Voice, channelCount> voices_;
    int musicVolume_ = SDL_MIX_MAXVOLUME;
    int soundVolume_ = SDL_MIX_MAXVOLUME;
    /// What has been read, by the full path. Null for a file that is not a wave.
    std::map<std::string, std::shared_ptr<const Samples>> sounds_;
    std::vector<std::future<void>> readings_;
};

Audio::Audio(bool useDevice) : device_(useDevice ? Device::open() : nullptr) {
    if (useDevice && !device_) log::info("no sound: {}", SDL_GetError());
}

// Defined here, where `Device` is complete, as the `unique_ptr` needs.
Audio::~Audio() = default;

std::optional<std::string> Audio::locate(const std::string& path) {
    auto fullPath = files().fullPath(path);
    if (!fullPath && missing_.insert(path).second) log::error("the sound {} is missing", path);
    return fullPath;
}

void Audio::playMusic(const std::string& path, bool loop) {
    // Comes first, so the old music ends even when the new file is missing.
    stopMusic();
    const auto fullPath = locate(path);
    if (!fullPath) return;
    // Set before `started` is raised, so that a listener asking for `music()` gets the new path.
    music_ = path;
    if (device_) device_->playMusic(*fullPath, loop);
    started(path);
}

void Audio::stopMusic() {
    music_.clear();
    if (device_) device_->stopMusic();
}

void Audio::pauseMusic() {
    if (device_) device_->pauseMusic(true);
}

void Audio::resumeMusic() {
    if (device_) device_->pauseMusic(false);
}

std::string Audio::music() const {
    // Music that is paused or still being read counts as playing. Without a device nothing ever
    // runs out, so the path stays until the music is stopped or replaced.
    return device_ && !device_->playsMusic() ? "" : music_;
}

Audio::Handle Audio::playSound(const std::string& path, bool loop) {
    const auto fullPath = locate(path);
    if (!fullPath) return 0;
    // Handles count up from 1, which leaves 0 for a missing file. One is given out without a
    // device too.
    const Handle handle = ++lastHandle_;
    if (device_) device_->playSound(*fullPath, loop, handle);
    started(path);
    return handle;
}

void Audio::stopSound(Handle handle) {
    if (device_) device_->stopSound(handle);
}

void Audio::pauseSound(Handle handle) {
    if (device_) device_->pauseSound(handle);
}

void Audio::setMusicVolume(float volume) {
    if (device_) device_->setMusicVolume(mixerVolume(volume));
}

void Audio::setSoundVolume(float volume) {
    if (device_) device_->setSoundVolume(mixerVolume(volume));
}

void Audio::dropSounds() {
    if (device_) device_->dropSounds();
}

Audio& audio() {
    return Current<Audio>::get();
}

}  // namespace gb
