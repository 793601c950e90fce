#pragma once

#include "features/common/activity_parts.h"
#include "frame/base_view.h"
#include "message/activity.h"
#include "net/base_proxy.h"

namespace gb {

struct LevelGiftRow;

/// The level gift's state and claim.
class LevelBigGiftProxy : public BaseProxy {
public:
    LevelBigGiftProxy();

    void reqGiftInfo() { sendAndWait(LevelGiftRequest{}); }
    void reqGetAward(int level) { send(LevelGiftClaimRequest{level}); }

private:
    void onState(const LevelGiftReply& reply);
    void onClaimed(const LevelGiftClaimReply& reply);
};

/// A bundle at each level milestone, claimable ones first.
class LevelBigGiftView : public BaseView {
public:
    LevelBigGiftView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const LevelGiftReply& reply);
    void getAwardSucc(const LevelGiftClaimReply& reply);

private:
    struct Line {
        const LevelGiftRow* row;
        ClaimState state;
    };

    void init() override;
    void fillRow(Node& cell, size_t index);

    std::vector<Line> lines_;
    /// The role's level when the list was built.
    int level_ = 0;
};

namespace _viewname {
inline constexpr ViewName<LevelBigGiftView> LEVELBIGIFT{"LEVELBIGIFT", "acitve.LevelBigGiftView"};
}

}  // namespace gb
