#pragma once

#include "conf/cross/cross.h"
#include "frame/base_view.h"
#include "message/cross.h"

namespace gb {

/// The two finalists of a match, left the upper one in the drawn bracket.
std::pair<Finalist, Finalist> orderedPair(const Finalist& a, const Finalist& b, int stage);

/// Bets on a match still to be fought: the two players, what is staked on each, their words, the choice of a
/// side and a stake, and a comparison of their lineups. This one is the king's war's; the second contest's
/// differs in its requests and its stakes.
class CrossCompareView : public BaseView {
public:
    CrossCompareView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const std::vector<Finalist>& entries);
    void setServerData(const MatchBetInfoReply& reply);
    void updateSelfab(const KingsBetReply& reply) { betTaken(reply.aorb, reply.moneyJb); }
    void updateWold(const std::string& text);
    void comPareCalllBack(const CrossCompareReply& reply);

protected:
    /// What tells the king's war's bet screen from the second contest's.
    virtual const CrossStakeRow* stakesOf(int stage) const;
    virtual void askInfo(int left, int right);
    virtual void sendBet(int aorb, int stake);
    /// The `cross_target` of the bracket's places.
    virtual int target() const { return cross_target::kingsWar; }
    virtual void openWords();
    /// The bet was taken: `staked` gold on the place `aorb`.
    void betTaken(int aorb, int64_t staked);

private:
    void init() override;
    void showTotals();
    void showBetState(int betOn);
    void pickSide(int side);
    void pickStake(int stake);
    void bet();
    void tapWords(int side);

    Finalist left_;
    Finalist right_;
    int stage_ = 0;
    std::optional<MatchBetInfoReply> info_;
    int side_ = 0;
    int stake_ = 0;
    int pressed_ = 0;
};

/// The second contest's bet screen.
class Cross2CompareView : public CrossCompareView {
public:
    void updateSelfab(const SecondBetReply& reply) { betTaken(reply.aorb, reply.jbIndex); }

private:
    const CrossStakeRow* stakesOf(int stage) const override;
    void askInfo(int left, int right) override;
    void sendBet(int aorb, int stake) override;
    int target() const override { return cross_target::secondContest; }
    void openWords() override;
};

/// A finalist's words for the bettors.
class CrossSendView : public BaseView {
public:
    CrossSendView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// For the second contest.
    void setCross2(bool flag) { cross2_ = flag; }

private:
    void init() override;
    void sendWords();

    bool cross2_ = false;
};

/// The games of a fought match, each with its winner and a replay.
class CrossVideoView : public BaseView {
public:
    CrossVideoView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// `secondContest` for a match of the second contest.
    void setPlayerData(const std::vector<Finalist>& entries, int stage, bool secondContest = false);
    void setData(const std::vector<MatchVideo>& games);

private:
    void init() override;
    void fillGame(Node& row, const MatchVideo& game);
    void replay(Id64 frId);

    std::vector<MatchVideo> games_;
    Finalist left_;
    Finalist right_;
    bool cross2_ = false;
};

namespace _viewname {
inline constexpr ViewName<CrossCompareView> CROSS_WIN_COMPARE{"CROSS_WIN_COMPARE", "cross.CrossCompareView"};
inline constexpr ViewName<CrossSendView> CROSS_WIN_WORD{"CROSS_WIN_WORD", "cross.CrossSendView"};
inline constexpr ViewName<CrossVideoView> CROSS_VIDEO_TRUE{"CROSS_VIDEO_TRUE", "cross.CrossVideoView"};
inline constexpr ViewName<Cross2CompareView> CROSS_2_GUESS{"CROSS_2_GUESS", "cross.Cross2CompareView"};
}  // namespace _viewname

}  // namespace gb
