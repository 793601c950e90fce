#pragma once

#include <map>

#include "frame/base_view.h"
#include "message/arena.h"

namespace gb {

/// The arena's ladder: the player among the rivals that the server sends, best rank at the top. Rivals
/// above are challenged, rivals below swept. The screen outlives the battle scene, so that it can play the
/// player's move up the ladder when he comes back.
class AthleticsView : public BaseView {
public:
    AthleticsView() : BaseView({.showtype = view_show_type::UI, .viewSave = true}) {}

    /// Rows of the ladder: list position `i` stands on row 23 - i, row 1 at the bottom.
    static constexpr int ladderLength = 22;
    static constexpr int topTen = 10;

    void onRAthleticsInfo(const ArenaInfoReply& record);
    /// After an arena battle: the ladder and the attempts of the stored battle.
    void updateRank();
    void updatejjcTimes(int count);
    /// Shows the attempts that the player holds.
    void updateUi() override;
    /// A purchase of attempts: `count` is what can still be bought.
    void updateGMTimes(int count);

    const ArenaInfoReply& record() const { return record_; }

private:
    struct Rung {
        Weak<Node> node;
        bool mirrored = false;
    };

    void init() override;
    void onCloseSelfView() override;
    void onCloseHandler() override;

    void showCountdown();
    void showAttempts();
    void writeAttempts();
    void startCountdown();
    void tick();

    void layOut(const std::vector<ArenaRank>& list);
    void build(int position, const ArenaRank* drawnAs = nullptr);
    Node& makeRung(int row, const ArenaRank& entry);
    void buildVisible();
    void placeTiles();
    void playTakeOver(int row, const ArenaRank& rival, const ArenaRank& own);
    float contentBottom() const;
    void scrollToOwn(bool takeOver);

    void restartSpeech();
    void speak(float seconds);

    void challenge(const ArenaRank& entry);
    void sweep(const ArenaRank& entry);
    bool hasAttempt() const;

    ArenaInfoReply record_;
    int countdown_ = 0;
    int interval_ = 0;
    int attempts_ = 0;
    int ownRank_ = 0;
    int ownPosition_ = 0;
    bool laidOut_ = false;
    std::map<int, Rung> rungs_;
    std::map<int, Weak<Node>> tiles_;
    int lowerTile_ = 0;
    Weak<Node> bubble_;
    size_t speechLine_ = 0;
    int speechOffset_ = 0;
    float speechClock_ = 0;
    Timer countdownTimer_;
    Timer speechTimer_;
};

namespace _viewname {
inline constexpr ViewName<AthleticsView> ATHLETICS{"ATHLETICS", "athletics.AthleticsView"};
}

}  // namespace gb
