/*
 * Shows the limited recharge tiers, with one class serving both editions. An edition supplies the
 * texts, the rows, the state request and the claim; the view asks in init and builds its lines
 * when setGiftInfo brings the reply. Both overloads end in start, which runs two clocks: one for
 * the activity and one for the day.
 */
#include "features/limited/limited_tier_view.h"

#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "features/limited/limited_tier_proxy.h"
#include "message/recharge_rewards.h"

namespace gb {

// The members are plain function pointers, so their lambdas capture nothing. Configuration and
// proxies are reached only when one is called, not when this global is built.
const OpenChargCountView::Edition limitedCumulative{
    .tiers = {.rule = TierRule::cumulative,
              .thresholdText = "HSUI_DESC3",
              .rowLabel = "ACT2_CHARGE_DESC3",
              .claim = [](int id) { proxy().LimitedTier->reqGetChargeAward(tier_kind::cumulative, id); }},
    .rule = "ACT2_CHARGE_DESC1",
    .rows = [] { return conf().Act2Charge->getDataMRLC(); },
    .ask = [] { proxy().LimitedTier->reqOpenChargeCountInfo(); }};

const OpenChargCountView::Edition limitedSingle{
    .tiers = {.rule = TierRule::single,
              .thresholdText = "HSUI_DESC8",
              .rowLabel = "ACT2_CHARGE_DESC4",
              .claim = [](int id) { proxy().LimitedTier->reqGetChargeAward(tier_kind::single, id); }},
    .rule = "ACT2_CHARGE_DESC2",
    .rows = [] { return conf().Act2Charge->getDataMRDB(); },
    .ask = [] { proxy().LimitedTier->reqChareSingleInfo(); }};

// Only a reference to the edition is kept, so it must outlive the view, as the two globals do.
OpenChargCountView::OpenChargCountView(const Edition& edition)
    : TierListScreen(edition.tiers, "OpenChargCountView"), edition_(edition) {}

void OpenChargCountView::init() {
    label("Text_5").setText(tr(edition_.rule));
    edition_.ask();
}

void OpenChargCountView::setGiftInfo(const LimitedCountInfoReply& reply) {
    start(tierLines(edition_.rows(), TierRule::cumulative, reply.awards), reply.actTime, reply.lastTime,
          tr("RICH_RANK_DESC5", tenths(reply.sumMoney)));
}

// Unlike the cumulative reply, this one also carries canAwards for the lines, and it has no total,
// so the title's second text is cleared.
void OpenChargCountView::setGiftInfo(const LimitedSingleInfoReply& reply) {
    start(tierLines(edition_.rows(), TierRule::single, reply.awards, reply.canAwards), reply.actTime,
          reply.lastTime, "");
}

void OpenChargCountView::start(std::vector<TierLine> lines, int64_t activity, int64_t today,
                               std::string_view second) {
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("", second);
    activity_.start(*this, activity, {.show = showOnHub(G_getLimitTimeStr), .ended = [this] {
                                          // Stops the day's clock, which would otherwise go on to
                                          // ask for the tiers of an activity that is over.
                                          day_.cancel();
                                          showEndedOnHub();
                                      }});
    day_.start(*this, today, {.ended = [this] { edition_.ask(); }, .atZero = AtZero::askAgain});
    showLines(std::move(lines));
}

}  // namespace gb
