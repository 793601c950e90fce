#pragma once

#include "engine/ui/panel.h"

namespace gb {

/// A full-screen video. The desktop has no decoder, so this one shows the film's poster, the picture
/// of the same name, for a few seconds. A phone's host replaces the source file with its own player.
class VideoPlayer : public Panel {
public:
    enum class Event { playing, paused, stopped, completed };

    VideoPlayer();

    void play(const std::string& path);
    void stop();
    void onEvent(Callback<Event> callback) { listener_ = std::move(callback); }

private:
    void end(Event event);

    Callback<Event> listener_;
};

}  // namespace gb
