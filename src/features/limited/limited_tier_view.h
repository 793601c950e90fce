#pragma once

#include "features/common/countdown.h"
#include "features/recharge/tier_list.h"
#include "frame/view_name.h"
#include "message/rich_rank.h"

namespace gb {

/// The limited hub's recharge tiers, in two editions: the day's cumulative and single recharges. It writes
/// the activity's time into the hub's title, asks again when the day ends and leaves when the activity does.
class OpenChargCountView : public TierListScreen {
public:
    struct Edition {
        TierEdition tiers;
        const char* rule;
        std::vector<TierRow> (*rows)();
        void (*ask)();
    };

    explicit OpenChargCountView(const Edition& edition);

    void setGiftInfo(const LimitedCountInfoReply& reply);
    void setGiftInfo(const LimitedSingleInfoReply& reply);
    void getAwardSucc(const LimitedTierClaimReply& reply) { claimed(reply.index); }

private:
    void init() override;
    void start(std::vector<TierLine> lines, int64_t activity, int64_t today, std::string_view second);

    const Edition& edition_;
    Countdown activity_;
    /// Today's end, when the tiers are asked again.
    Countdown day_;
};

/// The two editions, and the views of their view constants.
extern const OpenChargCountView::Edition limitedCumulative;
extern const OpenChargCountView::Edition limitedSingle;

class Act2ChargCountView : public OpenChargCountView {
public:
    Act2ChargCountView() : OpenChargCountView(limitedCumulative) {}
};

class Act2ChargeSingleView : public OpenChargCountView {
public:
    Act2ChargeSingleView() : OpenChargCountView(limitedSingle) {}
};

namespace _viewname {
inline constexpr ViewName<Act2ChargCountView> ACT2CHARGECOUNT{"ACT2CHARGECOUNT", "acitve.Act2ChargCountView"};
inline constexpr ViewName<Act2ChargeSingleView> ACT2CHARGESINGLE{"ACT2CHARGESINGLE",
                                                                 "acitve.Act2ChargeSingleView"};
}  // namespace _viewname

}  // namespace gb
