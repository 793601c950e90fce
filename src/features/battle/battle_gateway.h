#pragma once

#include <functional>
#include <map>

#include "cache/fight.h"
#include "frame/view_name.h"
#include "message/battle.h"
#include "net/base_proxy.h"

namespace gb {

/// What the mode that starts a battle gives it: the way back once the result is closed, and what its result
/// screens offer beyond that.
struct BattleExit {
    /// Opens the mode's screen in the city, which is entered afresh without its main page; `won` says how the
    /// battle ended. Without it the player lands on the city's first tab.
    std::function<void(bool won)> back;
    /// The kind whose level-ups the battle holds back (`fight_state`): the result's tap shows a held level-up
    /// first, and the way back is that kind's (`G_FightFromEnd`). None for the modes that hold none.
    int heldBy = fight_state::none;
    /// For a mode that holds level-ups: shows the one held back, unless it is shown already. Its closing
    /// takes the way back.
    std::function<void()> showLevelUp;
    /// The defeat screen's challenge of the same rival, whose `onFailure` runs when no battle comes of it,
    /// with the reply's status if there was one; and its comparison of the two lineups.
    std::function<void(Callback<std::optional<int>> onFailure)> again;
    std::function<void()> compare;
};

/// The battle gateway: every battle of every mode is asked for here, and its mode's reply starts the replay
/// with the mode's exit.
class BattleGateway : public BaseProxy {
public:
    BattleGateway() = default;

    /// Sends a request of message/battle.h. The overlay stays up until the battle is ready to play.
    template <class Request>
    void onSFight(const Request& request) {
        send(request);
        wait(replyTo(Request::msgId), true);
    }
    /// Asks for a tournament video; the caller waits for it.
    void sendLwds(Id64 frId) {
        send(ContestVideoRequest{frId});
        videid_ = frId;
    }
    Id64 getVideoid() const { return videid_; }

    /// Stores a reply, preloads it and then plays it; `exit` leads back from its result.
    void play(BattleReply reply, BattleExit exit);
    /// Plays the scripted first battle, whose end leaves by `exit` at once.
    void playTutorial(BattleExit exit);
    /// The exit of the battle last played.
    const BattleExit& exit() const { return exit_; }
    /// Where `G_FightFromEnd` leads for a kind of `fight_state`, once the city is entered.
    void setReturn(int kind, std::function<void()> reopen) { returns_[kind] = std::move(reopen); }
    const std::function<void()>* returnOf(int kind) const;

private:
    Id64 videid_;
    BattleExit exit_;
    std::map<int, std::function<void()>> returns_;
};

/// Leaves a battle for the screen of its mode: 1 the campaign, 2 the arena.
void G_FightFromEnd(int kind);
/// The kind (`fight_state`) of the battle that plays or whose result stands on the stage now, when its mode
/// holds level-ups back for the result's tap; none otherwise, and once the result has been left.
int battleOnStageHolding();
/// Loads the effects of the stored battle, then enters the battle scene or restarts the one that is shown.
void preloadBattle();
/// Stores a reply and preloads it: `proxy().battle->play`.
void playBattle(BattleReply reply, BattleExit exit);
/// Lets the mode's screen ask for a battle again.
void releaseFightFlags();
/// Opens a screen as the city's page, or the city's first tab when it can't be opened: for an exit.
void reopenPage(const AnyViewName& page);
/// Tells why a video is not shown.
void refuseVideo(int status);
/// Shows the text that `tips` has for a refusal's status, if it has one.
void tipFor(int code, std::initializer_list<std::pair<int, std::string_view>> tips);

}  // namespace gb
