#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scheduler.h"
#include "frame/base_view.h"
#include "message/monopoly.h"

namespace gb {

struct ParadeCellRow;

/// The seconds and heights by which the board moves, from the text table's `MONO_SPEED`.
struct MonoSpeed {
    double scroll_time = 0.3;
    double scroll_move_time = 0.5;
    double JUMP_SPEED = 0.4;
    float JUMP_EXTENT = 40;
    double dice_time = 0.3;
    double dice_ref = 0.06;
};
MonoSpeed monoSpeed();

/// Where the board's view stands, 0 at the top (the last page) to 100 at the bottom (the first), so that
/// the cell at `y` (from the board's bottom) is in sight. `pages` pages of `pageHeight` hold `cells` cells.
int monoCameraPercent(float y, float pageHeight, int pages, int cells, int curStep);

/// The dice board: forty cells on four pages, the player's piece, the score, place, laps and time left, and
/// the buttons that roll, pick a lucky die's face, and open the shop, the ranking, the lap rewards and the
/// rules. A roll's record rolls the die and walks the piece there.
class ActiveMonopolyView : public BaseView {
public:
    ActiveMonopolyView() : BaseView({.showtype = view_show_type::UI, .bottomType = BottomType::nothing}) {}

    /// Every board record; `rolled` for the answer to a roll, `lucky` for a lucky die's.
    void setData(const MonopolyState& record, bool rolled = false, bool lucky = false);
    /// After the record of a roll: the die turns, then the piece walks.
    void actionDice();

    int getTourTimes() const { return record_.tourTimes; }
    /// Where the shop button stands on the screen, for the shop to shrink into.
    Vec2 getButton_shopPos() const;
    /// False from the last two hours on, when only the ranking, the lap rewards and the rules still answer.
    bool playing() const { return playing_; }

private:
    /// A cell's place on the board.
    struct Anchor {
        int id = 0;
        int page = 0;
        /// From the bottom left of its page.
        Vec2 point;
    };
    enum class Speech { none, luckyDice, freeRolls, furtherMove };

    /// The piece stands this far from its cell's anchor, and a girl's piece this much higher.
    static constexpr Vec2 pieceOffset{-10, 15};
    static constexpr float girlRise = 40;
    static bool isGirl();

    void init() override;
    void showRedPoint(std::string_view button, std::optional<int> count);

    // The board and its camera.
    void _setMapInfo(bool rolled);
    void setLatticeInfo(Node& page, int pageNumber, const std::vector<const ParadeCellRow*>& cells);
    void makePiece();
    const Anchor* anchorOf(int cell) const;
    Vec2 pieceAt(const Anchor& anchor, float rise) const;
    float getPercent() const;
    void scrollToScrollView(double seconds);

    // Counts, badges and the time left.
    void setRedPoint();
    void showNumText(int freeRolls);
    void setSchedule();
    std::string setTimeTick();
    void refreshTextTime();
    void enterClosingPhase();

    // The buttons.
    void onBtnGet(int tag);
    void onBtnDiceView();
    void send_Shop();
    void onBtnAwards();
    void onBtnRank();
    void onBtnGz();

    // After a roll's record.
    void rollStep(int changes);
    void moveRole();
    void walk(std::vector<Vec2> points);
    void refreshPos();
    /// After the last point: the piece arrives, unless a further move is pending, and speaks.
    void endWalk();
    void _setRoleSpeak();
    void moveRoleDice();
    void setRolePos();
    void awardsCallback();

    MonopolyState record_;
    std::vector<const ParadeCellRow*> cells_;
    int page_ = 1;
    std::optional<int64_t> remaining_;
    bool playing_ = true;
    std::optional<int> knownLaps_;
    bool lapFlag_ = false;
    bool lucky_ = false;
    int previousFree_ = 0;
    int previousLucky_ = 0;
    Speech speech_ = Speech::none;
    int speechCount_ = 0;
    int lastButton_ = 0;
    std::optional<float> savedPercent_;
    std::optional<int> previousCell_;
    std::vector<Vec2> walkPoints_;
    size_t walkAt_ = 0;
    bool movePending_ = false;
    bool moveRunning_ = false;

    float pageHeight_ = 0;
    int pages_ = 0;
    std::vector<Weak<Node>> pageNodes_;
    std::vector<Anchor> anchors_;
    std::optional<Anchor> current_;
    Weak<Node> piece_;
    MonoSpeed speed_;
    Timer countdown_;
    Timer dieTimer_;
    int dieChanges_ = 0;
    Timer walkTimer_;
};

namespace _viewname {
inline constexpr ViewName<ActiveMonopolyView> ACT_MONOPOLY_VIEW{"ACT_MONOPOLY_VIEW",
                                                                "acitve.active_monopoly.ActiveMonopolyView"};
}

/// The lucky die's six faces: the one tapped is the face that the die shows.
class PetLuckyDiceView : public BaseView {
public:
    PetLuckyDiceView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CLICK_TO_CENTER}) {}

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<PetLuckyDiceView> PETLUCKYDICEVIEW{"PETLUCKYDICEVIEW",
                                                             "acitve.active_monopoly.PetLuckyDiceView"};
}

}  // namespace gb
