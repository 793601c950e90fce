/*
 * Plays the change from an old card to a new one as a node laid over the parent, which removes
 * itself at the end. On a phone a film comes first, then both paths meet in begin. From there the
 * effect sets the pace: its events, not a timer, swap the figures, and the tap that ends the show
 * is accepted only after the new figure has finished moving.
 */
#include "features/card/evolution_show.h"

#include "conf/item.h"
#include "engine/host/video_player.h"
#include "features/common/pet_ui.h"
#include "features/common/screen.h"
#include "frame/bands.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int showEffect = 404813;
// The values are the positions of the clips within the one effect, as passed to the effect
// manager, so their order must match it.
enum ShowClip { charge = 0, confetti = 1, rays = 2 };
constexpr int behindFigure = 500;
constexpr int beforeFigure = 700;
constexpr float figureScale = 1.5;
constexpr float fullTurn = 360;

class EvolutionShow : public Node {
public:
    // Both figures are filled in up front, so that begin and reveal merely have to show them.
    EvolutionShow(const ItemRecord& oldCard, const ItemRecord& newCard, Callback<> done)
        : done_(std::move(done)) {
        setName("EvolutionShow");
        setSize(screenSize());
        adopt(layouts().load("EvolutionShow"));
        child<PetUi>("Pet_old").setItem(oldCard);
        child<PetUi>("Pet_new").setItem(newCard);
        child<Label>("Text_name").setText(conf().Item->getName(newCard));
    }

    void begin() {
        child("Pet_old").setVisible(true);
        child("Pet_old").run(act::turn(2.1, 0, fullTurn));
        const Vec2 centre = screenSize().center();
        mgr().effect->playEffect(
            {.id = showEffect,
             .playIndex = charge,
             .addTo = child("Stage"),
             .x = centre.x,
             .y = centre.y,
             .depth = behindFigure,
             .addName = "effofname1",
             .retain = true,
             .triggerFun = {this, [this](const std::string& event) { onEvent(event); }}});
    }

    /// A phone shows a film first; on iOS a touch skips it.
    void beginAfterVideo() {
        // The player is added to a band over the scene and not to this node, so goOn has to remove
        // it explicitly.
        auto& video = overScene(Band::effects).add<VideoPlayer>();
        video.setName("video_player");
        const auto goOn = [this, &video] {
            video.removeFromParent();
            mgr().Sound->playLingWenShouJinHua();
            begin();
        };
        video.onEvent({this, [&video, goOn](VideoPlayer::Event event) {
                           const bool paused = event == VideoPlayer::Event::paused;
                           if (paused) video.setVisible(false);
                           // A completed film continues everywhere. A pause continues only off
                           // iOS; on iOS it hides the film, and the show goes on when the film
                           // completes or is tapped.
                           if (event == VideoPlayer::Event::completed || (paused && !globals().quor.onIos()))
                               goOn();
                       }});
        if (globals().quor.onIos()) video.onTap({this, goOn});
        // Started last, when the handlers for its events and for the tap are in place.
        video.play("res/video/lingwenshou.mp4");
    }

private:
    // "start" blows the old figure up tenfold within 0.2 seconds and "end" swaps it for the new
    // one. Without "end" the show would not reach the point where it can be closed.
    void onEvent(const std::string& event) {
        if (event == "start") child("Pet_old").run(act::scaleBy(0.2, 10));
        if (event == "end") reveal();
    }

    void reveal() {
        child("Pet_old").removeFromParent();
        Node& figure = child("Pet_new");
        figure.setVisible(true);
        // The closing call is the last link of the sequence, so it comes after 0.3 seconds of
        // growing and 1.5 of turning, 1.8 in all.
        figure.run(act::sequence({act::scaleTo(0.3, figureScale), act::turn(1.5, 0, fullTurn),
                                  act::call({this, [this] { allowClosing(); }})}));
        child("Text_name").run(act::fadeIn(1.5));
        mgr().effect->playOn(child("Stage"), showEffect, rays, behindFigure);
        mgr().effect->playOn(child("Stage"), showEffect, confetti, beforeFigure);
    }

    void allowClosing() {
        child("Text_continue").setVisible(true);
        // The handler is attached only now, so earlier taps on the stage do not cut the show
        // short. Removal comes last because done_ belongs to this node.
        child("Stage").onTap({this, [this] {
                                  done_();
                                  mgr().Sound->resumeMusic();
                                  removeFromParent();
                              }});
    }

    Callback<> done_;
};

}  // namespace

void G_playerJingjie(const ItemRecord& oldCard, const ItemRecord& newCard, Node& parent, Callback<> done) {
    // The matching resumeMusic is in the closing tap, so any new way to end the show has to resume
    // the music too.
    mgr().Sound->pauseMusic();
    auto& show = parent.add<EvolutionShow>(oldCard, newCard, std::move(done));
    globals().quor.onPhone() ? show.beginAfterVideo() : show.begin();
}

}  // namespace gb
