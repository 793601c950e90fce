/*
 * Draws the level and the power ranking and the view of their rewards; `kind` picks the captions,
 * images and reward rows in both. RankLevel::setIdx sends the request, and the proxy hands the
 * reply to setData, which fills the places, starts the countdown and passes the praise counts on
 * to updatePraise. The reply to a praise comes back to updatePraise alone. The last reply stays in
 * reply_, and awardCallBack gives it to RankLevelAward, which asks the server for nothing itself.
 * Nodes are found by names built from the place number, so the layout and the numbering must keep
 * in step.
 */
#include "features/ranking/rank_level_view.h"

#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/activity/item_display.h"
#include "conf/sys.h"
#include "engine/base/clock.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/navigation/item_details.h"
#include "features/ranking/rich_rank_proxy.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int praiseEffect = 404858;
constexpr int64_t tenThousand = 10000;
constexpr int firstGroup = 3;
constexpr int medals = 3;

int sysValue(std::string_view name) {
    return conf().Sys->getValue(name).whole();
}

// The configured count, but at most 6: a setting of 10 gives 6, and one of 4 gives 4. The loops
// over places all ask here, so init and the later fills cover the same nodes.
int places() {
    return std::min(sysValue("act_level_rank_limit_count"), 6);
}

/// "p1_name_2": a node of place n, which stands in the first group of three or in the second.
std::string placeNode(std::string_view part, int n) {
    // The numbering starts again in the second group: with "name_", place 3 gives p1_name_3 and
    // place 5 gives p2_name_2.
    return n <= firstGroup ? fmt::format("p1_{}{}", part, n) : fmt::format("p2_{}{}", part, n - firstGroup);
}

const char* portraitOf(int sex) {
    // Any value but 1 falls to the second portrait.
    return sex == 1 ? "res/views/ui_res/icon/icon_role_100_1.png"
                    : "res/views/ui_res/icon/icon_role_200_1.png";
}

int awardRow(int kind, int n) {
    // Place 2 of the level ranking reads award row 402, and place 2 of the power ranking row 502.
    return (kind == 0 ? 400 : 500) + n;
}

}  // namespace

std::string rankValueText(int64_t value) {
    // The rest is cut off, not rounded: 19999 gives 1 with the suffix, just as 10000 does.
    if (value >= tenThousand) return std::to_string(value / tenThousand) + tr("SIGNIN_TEXT5");
    return std::to_string(value);
}

void RankLevel::init() {
    label("Panel_1/Text_6_3").setText("");
    label("Image_10/Text_6_0_0").setText(std::to_string(sysValue("act_level_rank_praise_get_diamond")));
    child("Image_10/Button_2").onTap(bind([this] { awardCallBack(); }));
    for (int n = 1; n <= places(); ++n) {
        Node& holder = place(n);
        holder.child<Label>(placeNode("rank_", n)).setText(std::to_string(n));
        holder.child<Label>(placeNode("name_", n)).setText("");
        holder.child<Label>(placeNode("lv_", n)).setText("");
        holder.child<Label>(placeNode("num_", n)).setText("");
        Node& praise = holder.child(placeNode("dz_", n));
        // The effect and the tap are set up once here, because setData can run again on the same
        // nodes and only shows or hides them.
        mgr().effect->playOn(praise, praiseEffect, 0, -1);
        praise.onTap(bind([this, n] { dzCallBack(n); }));
    }
}

Node& RankLevel::place(int n) {
    return child(placeNode("player", n));
}

// Puts up what depends on the kind alone before the reply is there; names, values and praises wait
// for setData. The image lists count from 1, hence kind + 1.
void RankLevel::setIdx(int kind) {
    kind_ = kind;
    child<Sprite>("Image_1_18_0").setImage(assetAt("image.ACT_RANK_GIRLS", kind + 1));
    child<Sprite>("Panel_1/Image_27_22").setImage(assetAt("image.ACT_RANK_TITLE", kind + 1));
    label("Panel_1/Text_6_8").setText(tr(kind == 0 ? "ACTIVE_TEXT61" : "ACTIVE_TEXT71"));
    for (int n = 1; n <= places(); ++n)
        place(n)
            .child<Label>(placeNode("txt_", n))
            .setText(tr(kind == 0 ? "DEC_ARCINFO_1" : "ACTIVE_TEXT72"));
    proxy().RichRank->send_116180(kind);
}

void RankLevel::setData(const ActivityRankReply& reply) {
    reply_ = reply;
    for (int n = 1; n <= places(); ++n) {
        Node& holder = place(n);
        // A null row is a place that nobody holds: its texts are emptied and its portrait and
        // praise button hidden, so nothing of an earlier reply stays.
        const ActivityRankRow* row = entryAt(reply.rankList, n);
        holder.child<Label>(placeNode("name_", n)).setText(row ? row->playerName : "");
        holder.child<Label>(placeNode("lv_", n)).setText(row ? rankValueText(row->value) : "");
        auto& portrait = holder.child<Sprite>(placeNode("rw_", n));
        portrait.setVisible(row != nullptr);
        if (row) portrait.setImage(portraitOf(row->sex));
        holder.child(placeNode("dz_", n)).setVisible(row != nullptr);
    }
    // The countdown aims at the start of the last day, not at the end: with 100000 seconds
    // remaining it starts from 13600.
    countdown_.start(*this, int64_t{reply.remainTime} - settlementDay,
                     {.show = [this](int64_t seconds) { showTime(seconds); },
                      .ended = [this] { updateRedPoint(); },
                      .atZero = AtZero::stay});
    updatePraise(reply.praiseCount, reply.totalPraiseMap);
}

void RankLevel::showTime(int64_t seconds) {
    if (seconds <= 0) return label("Panel_1/Text_6_3").setText(tr("ACTIVE_TEXT80"));
    // 93784 seconds are 1 day with 7384 left over, which gives 2 hours, 3 minutes and 4 seconds.
    const int64_t days = seconds / secondsADay, rest = seconds % secondsADay;
    label("Panel_1/Text_6_3").setText(tr("ACTIVE_TEXT77", days, rest / 3600, rest % 3600 / 60, rest % 60));
}

void RankLevel::updatePraise(int32_t praiseCount, const IntMap& totalPraiseMap) {
    reply_.praiseCount = praiseCount;
    reply_.totalPraiseMap = totalPraiseMap;
    // Widened before the subtraction so that it cannot overflow 32 bits. The result may fall below
    // zero; the label shows 0 then, and the checks use <= 0.
    praisesLeft_ = int64_t{sysValue("act_level_rank_praise_count")} - praiseCount;
    label("Image_10/Text_6_1").setText(std::to_string(std::max<int64_t>(praisesLeft_, 0)));
    if (praisesLeft_ <= 0) updateRedPoint();
    for (int n = 1; n <= places(); ++n) {
        // The map is keyed by place from 1, and a place without an entry has 0 praises.
        const auto praises = totalPraiseMap.find(n);
        place(n)
            .child<Label>(placeNode("num_", n))
            .setText(std::to_string(praises == totalPraiseMap.end() ? 0 : praises->second));
    }
}

// Clears the mark of the shown kind only, then signals both the activity's and the main screen's
// red points. It runs when the praises are used up and when the countdown ends.
void RankLevel::updateRedPoint() {
    if (kind_ == 0)
        cache().Player->setRankLevel(0);
    else
        cache().Player->setRankPower(0);
    cache().Player->activityRedPointsChanged();
    cache().Player->mainRedPointsChanged();
}

void RankLevel::dzCallBack(int n) {
    // The time is checked first, so after the end the player hears that it is over even with
    // praises left. The count is not lowered here: updatePraise takes the new one from the reply.
    if (countdown_.left() <= 0) return G_TipsOfstr(tr("ACTIVE_TEXT80"));
    if (praisesLeft_ <= 0) return G_TipsOfstr(tr("ACTIVE_TEXT68"));
    proxy().RichRank->send_116181(kind_, n);
}

void RankLevel::awardCallBack() {
    mgr().ViewMgr->showView(_viewname::ACTIVE_LEVEL_AWARD).setIdx(reply_, kind_, countdown_.left());
}

void RankLevelAward::init() {
    auto& list = child<ListView>("Panel_1/ListView_1");
    for (int n = 1; n <= places(); ++n) {
        Node& row = list.appendRow();
        // setData and updateDesc find the rows again by this name, so init must have run before
        // setIdx.
        row.setName(fmt::format("Place_{}", n));
        row.child<Label>("Text_name_").setText("");
        row.child<Label>("Text_society_5").setText("");
        row.child<Label>("Text_star_7").setText("");
        row.child<DigitLabel>("AtlasLabel_2").setText(std::to_string(n));
        row.child("Image_7").setVisible(false);
        for (int slot = 1; slot <= 3; ++slot) row.child(fmt::format("Panel_item_{}", slot)).setVisible(false);
    }
}

void RankLevelAward::setIdx(const ActivityRankReply& reply, int kind, int64_t remainingSeconds) {
    // Both fields are set before the calls below: setData reads kind_ for the reward rows, and
    // updateDesc reads kind_ and remaining_.
    kind_ = kind;
    remaining_ = remainingSeconds;
    setData(reply);
    updateDesc(reply.clearingTime);
}

void RankLevelAward::setData(const ActivityRankReply& reply) {
    auto& list = child<ListView>("Panel_1/ListView_1");
    // 0 means that the player is not among the drawn places.
    int ownPlace = 0;
    for (int n = 1; n <= places(); ++n) {
        Node& row = list.child(fmt::format("Place_{}", n));
        const ActivityRankRow* entry = entryAt(reply.rankList, n);
        // The first three places show a medal instead of their number, but only when someone holds
        // them; an empty place 2 keeps its digit.
        const bool medal = entry && n <= medals;
        row.child<Label>("Text_name_").setText(entry ? entry->playerName : "");
        row.child<Label>("Text_society_5")
            .setText(!entry || entry->guildName.empty() ? tr("COPY_DESC_GHW")
                                                        : tr("COPY_DESC_GHMZ", entry->guildName));
        row.child<Label>("Text_star_7").setText(entry ? rankValueText(entry->value) : "");
        auto& icon = row.child<Sprite>("Image_7");
        icon.setVisible(medal);
        if (medal) icon.setImage(assetAt("image.RANK_GUILD", n));
        row.child("AtlasLabel_2").setVisible(!medal);
        fillRewards(row, n);
        // The player's own row is recognised by name, as the comparison uses no id.
        if (entry && entry->playerName == cache().Player->getName()) ownPlace = n;
    }
    Node& own = child("Panel_1/Panel_clone");
    own.child<Label>("Text_name").setText(cache().Player->getName());
    const std::string& guild = cache().Player->getguildName();
    own.child<Label>("Text_society")
        .setText(guild.empty() ? tr("COPY_DESC_GHW") : tr("COPY_DESC_GHMZ", guild));
    // The level is written in full, while power goes through rankValueText and is shortened from
    // 10000 up.
    own.child<Label>("Text_star_0")
        .setText(kind_ == 0 ? std::to_string(cache().Player->getLevel())
                            : rankValueText(cache().Player->getPower()));
    // One of three marks shows: Image_star_0 for no place, the medal for 1 to 3, the digits from 4
    // on.
    own.child("Image_star_0").setVisible(ownPlace == 0);
    auto& icon = own.child<Sprite>("Image_star");
    icon.setVisible(ownPlace >= 1 && ownPlace <= medals);
    if (icon.visible()) icon.setImage(assetAt("image.RANK_GUILD", ownPlace));
    auto& digits = own.child<DigitLabel>("AtlasLabel_1");
    digits.setVisible(ownPlace > medals);
    digits.setText(ownPlace > medals ? std::to_string(ownPlace) : "");
}

void RankLevelAward::fillRewards(Node& row, int n) {
    // Without an award row every slot is hidden, and a row with two rewards hides the third.
    const RankAwardRow* award = conf().active->getRand_award(awardRow(kind_, n));
    for (int slot = 1; slot <= 3; ++slot) {
        Node& cell = row.child(fmt::format("Panel_item_{}", slot));
        const Reward* gift = award ? entryAt(award->awardList, slot) : nullptr;
        cell.setVisible(gift != nullptr);
        if (!gift) continue;
        cell.child<ItemCell>(fmt::format("Cell_{}", slot)).setItem(gift->id, gift->amount);
        // The id is copied into the handler, so a later tap does not depend on the gift pointer.
        cell.onTap(bind([id = gift->id] { openItem(id); }));
    }
}

std::string RankLevelAward::setTime(int64_t time, std::string_view key) {
    const Date date = wallClock().toDate(time);
    return tr(key, date.year, date.month, date.day);
}

void RankLevelAward::openItem(int mId) {
    G_openItem(mId);
}

void RankLevelAward::updateDesc(int64_t clearingTime) {
    // The caller passes the time to the settlement day, so the title changes to its "_1" text when
    // that day begins, not when the activity ends.
    const bool over = remaining_ <= 0;
    const char* title = kind_ == 0 ? (over ? "ACTIVE_TEXT64_1" : "ACTIVE_TEXT64")
                                   : (over ? "ACTIVE_TEXT73_1" : "ACTIVE_TEXT73");
    label("Panel_1/Panel_desc/Panel_title/Text_top_0").setText(setTime(clearingTime, title));
    label("Panel_1/Panel_desc/Panel_title/Text_top")
        .setText(tr(kind_ == 0 ? "ACTIVE_TEXT65" : "ACTIVE_TEXT74"));
    // The first place's title: its attributes are the server's, so the caption stands alone.
    label("Panel_1/Panel_desc/Panel_title/Text_property").setText(tr("RANK_LEVEL_TITLE_PRIZE"));
    const std::string caption = tr(kind_ == 0 ? "ACTIVE_TEXT67" : "ACTIVE_TEXT72");
    for (int n = 1; n <= places(); ++n)
        child<ListView>("Panel_1/ListView_1")
            .child(fmt::format("Place_{}", n))
            .child<Label>("Text_lv")
            .setText(caption);
    label("Panel_1/Panel_clone/Text_star").setText(caption);
}

}  // namespace gb
