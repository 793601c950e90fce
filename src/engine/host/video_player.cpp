/*
 * Plays a film as a poster sprite that fades in, holds and fades out. The panel's child is the
 * playing state: whichever end comes first removes it, and later ones report nothing.
 */
#include "engine/host/video_player.h"

#include "engine/render/sprite.h"
#include "engine/scene/stage.h"

namespace gb {

VideoPlayer::VideoPlayer() {
    setSize(screenSize());
    setFill(colors::black);
    stage().foregroundChanged.connect(this, [this](bool foreground) {
        if (!foreground) end(Event::paused);
    });
}

void VideoPlayer::play(const std::string& path) {
    constexpr double fade = 0.5, hold = 2;
    removeAllChildren();
    // "video/intro.mp4" gives "video/intro.png"; a name without a dot just gains the ending.
    const std::string poster = path.substr(0, path.rfind('.')) + ".png";
    Sprite& picture = add<Sprite>(images().exists(poster) ? poster : "");
    picture.setPosition(size().center());
    picture.setOpacity(0);
    picture.run(act::sequence({act::fadeIn(fade), act::delay(hold), act::fadeOut(fade),
                               act::call({this, [this] { end(Event::completed); }})}));
    listener_(Event::playing);
}

void VideoPlayer::stop() {
    end(Event::stopped);
}

void VideoPlayer::end(Event event) {
    if (children().empty()) return;
    removeAllChildren();
    listener_(event);
}

}  // namespace gb
