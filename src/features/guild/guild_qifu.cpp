/*
 * Runs the screen where a player makes a prayer offering and opens the guild's chests, plus the
 * pop-up for a single chest. State lives in the prayer record in the guild cache, and the screen
 * keeps only the kind last touched. Opening sends the request and fills the panels from the config
 * tables at once; `setData` fills in the rest when a record is stored. A tap goes through `pray`,
 * a dialog and the proxy, and `severCallBack` then plays the result. A claimed chest comes back
 * through `setRwardData`, which edits the cached record and redraws the chests.
 */
#include "features/guild/guild_qifu.h"

#include "cache/fortune.h"
#include "cache/guild.h"
#include "conf/guild/guild.h"
#include "conf/item.h"
#include "engine/base/random.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/guild/guild_dungeon_page.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_view.h"
#include "features/navigation/navigation.h"
#include "features/shop/goods_cell.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int rulesId = 9;
constexpr int kinds = 3;
constexpr int chests = 4;
constexpr int prayerEffect = 404833, idleClip = 0;
constexpr int chestGlowEffect = 404831, chestGlowClip = 2;
constexpr int largestPicturedCrit = 3;
/// Over the page's own nodes: the prayer's effect, and over it the multiplier of a critical prayer.
constexpr int effectDepth = 1, gainDepth = 2;
constexpr double bubbleHold = 3, bubbleGrowth = 0.8;
// The lines are long; the empty one is a short greeting in a larger hand.
constexpr int lineFontSize = 18, emptyLineFontSize = 22;
constexpr Color white{255, 255, 255};

// Points into the cache's own record, or is null before one is stored. Code that runs later, such
// as the dialog's answer or the bubble's loop, calls this again rather than holding the pointer,
// since storing a new record may invalidate it.
const GuildPrayerRecord* record() {
    const auto& prayer = cache().Guild->getQFmsg();
    return prayer ? &*prayer : nullptr;
}

// Type 1 is gold and any other value is diamonds. `pray` repeats this rule when it picks the
// currency to charge, so the two must change together.
std::string moneyIcon(int type) {
    return priceIcon(type == 1 ? money_type::gold : money_type::diamonds);
}

}  // namespace

namespace guild_prayer {

// Progress is tested first, so a listed chest above it still counts as unreached. With progress
// 60, a threshold of 80 is unreached, and 50 is claimable while `qfAwards` holds 50 and claimed
// once it doesn't. A threshold equal to the progress is reached.
int chestStatus(int threshold, const GuildPrayerRecord& record) {
    if (threshold > record.qfJindu) return GuildGetitem::unreached;
    return std::ranges::count(record.qfAwards, threshold) ? GuildGetitem::claimable : GuildGetitem::claimed;
}

}  // namespace guild_prayer

void GuildQifu::init() {
    proxy().guild->sendQifumsg();
    for (int kind = 1; kind <= kinds; ++kind)
        onTap(fmt::format("Kind_{}", kind), [this, kind] { pray(kind); });
    onTap("Button_rules", [] { showRules(rulesId); });
    showKinds();
    speak();
    run(act::sequence({act::delay(0.1), act::call(bind([this] {
                           mgr().effect->playOn(child("Figure"), prayerEffect, idleClip, -1);
                       }))}));
}

void GuildQifu::onCloseSelfView() {
    G_MainGuild();
}

// Needs only the config, so prices and gains show before the record arrives. A kind without a row
// shows zeros and the gold icon.
void GuildQifu::showKinds() {
    for (int kind = 1; kind <= kinds; ++kind) {
        const GonghuiQifuRow* row = conf().guild->getQifuitem(kind);
        Node& panel = child(fmt::format("Kind_{}", kind));
        panel.child<Label>("Text_add_jindu").setText(fmt::format("+{}", row ? row->add_jingdu : 0));
        panel.child<Label>("Text_add_exp").setText(fmt::format("+{}", row ? row->add_exp : 0));
        panel.child<Label>("Text_add_point").setText(fmt::format("+{}", row ? row->add_gongxian : 0));
        panel.child<Sprite>("Price/Image_currency").setImage(moneyIcon(row ? row->type : 1));
        panel.child<Label>("Price/Text_price").setNumber(row ? row->cost : 0);
        panel.child("Image_done").setVisible(false);
    }
}

void GuildQifu::setData() {
    const GuildPrayerRecord* prayer = record();
    if (!prayer) return;
    if (!prayer->guildName.empty()) label("Text_guild").setText(prayer->guildName);
    child<DigitLabel>("Digits_level").setText(std::to_string(prayer->guildLevel));

    // When the table gives no positive amount for the level, the experience itself stands in, so
    // 120 reads as "120/120" with a full bar. The `max` below keeps the bar's total at 1 or more
    // when the experience is 0 as well.
    int full = conf().guild->getExp(prayer->guildLevel).value_or(0);
    if (full <= 0) {
        log::debug("the guild level {} has no experience to fill", prayer->guildLevel);
        full = prayer->guildExp;
    }
    label("Bar_level/Text_exp").setText(fmt::format("{}/{}", prayer->guildExp, full));
    child<ProgressBar>("Bar_level").setShare(prayer->guildExp, std::max(full, 1));

    label("Text_point").setNumber(prayer->guildPoint);
    label("Text_jindu").setNumber(prayer->qfJindu);
    const int bar = conf().guild->getMaxjingdu(prayer->qfAwardId).value_or(0);
    child<ProgressBar>("Bar_prayer").setShare(prayer->qfJindu, bar);
    label("Text_prayed").setNumber(prayer->qfRenshu);
    label("Text_members").setText(fmt::format("/{}", cache().Guild->getGuildCount()));

    // `isQf` holds the kind already offered, or 0 or less for none. With 2, panel 2 swaps its
    // price for the done mark, panels 1 and 3 turn grey, and none of the three takes touches.
    for (int kind = 1; kind <= kinds; ++kind) {
        Node& panel = child(fmt::format("Kind_{}", kind));
        const bool done = prayer->isQf == kind;
        panel.child("Image_done").setVisible(done);
        panel.child("Price").setVisible(!done);
        panel.setTouchable(prayer->isQf <= 0);
        // The kinds not chosen can no longer be chosen in this period.
        panel.setGrey(prayer->isQf > 0 && !done);
    }
    showChests();
}

void GuildQifu::showChests() {
    const GuildPrayerRecord* prayer = record();
    if (!prayer) return;
    Node& track = child("Chests");
    // Clearing comes before the checks on the config, so a redraw never stacks chests on old ones
    // and a missing reward list leaves the track empty. The check on `bar` also guards the
    // division below.
    track.removeAllChildren();
    const auto rewards = conf().guild->getReward(prayer->qfAwardId);
    const int bar = conf().guild->getMaxjingdu(prayer->qfAwardId).value_or(0);
    if (!rewards || bar <= 0) return;
    settle();
    const float width = track.size().width;
    int index = 0;
    for (const auto& [threshold, items] : *rewards) {
        if (++index > chests) {
            log::debug("the prayer bar of level {} has more than {} chests", prayer->qfAwardId, chests);
            break;
        }
        // Chests sit in proportion to their threshold: on a track 400 wide with a bar of 100,
        // threshold 25 lands at x = 100.
        Node& chest = guild_dungeon::holdAt(track, layout().make("Chest"),
                                            {width * float(threshold) / float(bar), track.size().height / 2});
        chest.setName(fmt::format("Chest_{}", index));
        chest.child<Label>("Text_threshold").setText(std::to_string(threshold));
        const int status = guild_prayer::chestStatus(threshold, *prayer);
        Sprite& image = chest.child<Sprite>("Image_chest");
        image.setImage(status == GuildGetitem::claimed ? assetAt("icon.OPENXIANGZI", index)
                                                       : assetAt("icon.guild.chest", index));
        if (status == GuildGetitem::claimable)
            mgr().effect->playOn(chest.child("Button_chest"), chestGlowEffect, chestGlowClip, -1);
        // The handler copies the values as they are at this redraw, so the pop-up shows the status
        // of the last `showChests`. Any change to the record has to be followed by a redraw.
        chest.child("Button_chest").onTap(bind([index, threshold, items, status] {
            mgr()
                .ViewMgr->showView(_viewname::GUIILD_REWARAD)
                .setData({.reward = items, .tag = index, .jidu = threshold, .status = status});
        }));
    }
}

void GuildQifu::pray(int kind) {
    // Remembered before the early returns because `severCallBack` falls back on it when the reply
    // names no kind.
    chosen_ = kind;
    const GonghuiQifuRow* row = conf().guild->getQifuitem(kind);
    if (!row) return;
    const int money = row->type == 1 ? money_type::gold : money_type::diamonds;
    if (!G_BuyAnything(money, row->cost)) return;
    const Color priceColor =
        child(fmt::format("Kind_{}", kind)).child<Label>("Price/Text_price").style().color;
    ask(DialogRecord::Text{{tr("GUILD_DEC24"), white, 24},
                           {.image = moneyIcon(row->type)},
                           {std::to_string(row->cost), priceColor, 24},
                           {"," + tr("GUILD_DEC25"), white, 24}},
        bind([kind] {
            // The record is read again when the dialog is answered, as a prayer may have been
            // stored while it was open.
            const GuildPrayerRecord* prayer = record();
            if (prayer && prayer->isQf > 0) return G_TipsOfstr(tr("GUILD_DEC27"));
            proxy().guild->sendQifu(kind);
        }));
}

void GuildQifu::severCallBack(const GuildPrayReply& reply) {
    const int kind = reply.record.isQf > 0 ? reply.record.isQf : chosen_;
    child("Bubble").setVisible(false);
    child("Figure").setVisible(false);
    // Reads the cache and not the reply, so the new record must be stored before this method is
    // called.
    setData();
    const GonghuiQifuRow* row = conf().guild->getQifuitem(kind);
    // A reply of 0 or 1 both mean a plain prayer. With 3, a row giving 20 experience reports 60;
    // the progress gain is reported unmultiplied. The products are widened to 64 bits before
    // multiplying so that large rows can't overflow an int.
    const int crit = std::max(reply.isCrit, 1);
    // The figure stays hidden while the clip numbered after the kind plays, and the callback
    // brings it back together with the speech bubble.
    mgr().effect->playOn(*this, prayerEffect, kind, effectDepth, bind([this, row, crit] {
        child("Figure").setVisible(true);
        speak();
        if (!row) return;
        // A multiplied gain says why it is more than the panel promised.
        G_TipsOfstr(tr("GUILD_DEC36", row->add_jingdu) + " " +
                    tr("GUILD_DEC37", int64_t{row->add_exp} * crit) + " " +
                    tr("GUILD_DEC38", int64_t{row->add_gongxian} * crit) +
                    (crit > 1 ? " " + tr("GUILD_QIFU_CRIT", crit) : ""));
    }));
    if (crit <= 1) return;
    // Only the picture is capped: a multiplier of 5 uses picture 3, while the toast still says 5.
    // The sprite removes itself once its 1.5 second rise ends.
    Sprite& gain = add<Sprite>(assetAt("font.EQUIPQH", std::min(crit, largestPicturedCrit)));
    gain.setZOrder(gainDepth);
    gain.setPosition({size().width * 2 / 3, size().height / 2});
    gain.run(act::sequence(
        {act::parallel({act::scaleTo(0.5, 2), act::moveBy(1.5, {0, 200})}), act::removeSelf()}));
}

void GuildQifu::speak() {
    Node& bubble = child("Bubble");
    // This method is called again after each prayer, so the previous loop is stopped first;
    // otherwise two would change the text and scale at once.
    bubble.stopAllActions();
    bubble.setVisible(true);
    // One round picks a line, shrinks the bubble to nothing, grows it for 0.8 seconds and holds it
    // for 3. The record is looked up in each round, so lines that arrive later replace the
    // greeting from the next round on.
    const Action line =
        act::sequence({act::call(bind([this] {
                           Label& text = label("Bubble/Text_speech");
                           const GuildPrayerRecord* prayer = record();
                           const bool none = !prayer || prayer->qfInfos.empty();
                           text.setText(none ? tr("GUILD_DEC43") : rng().pick(prayer->qfInfos));
                           TextStyle style = text.style();
                           style.size = none ? emptyLineFontSize : lineFontSize;
                           text.setStyle(style);
                           child("Bubble").setScale(0);
                       })),
                       act::elasticOut(act::scaleTo(bubbleGrowth, 1)), act::delay(bubbleHold)});
    bubble.run(act::forever(line));
}

void GuildQifu::setRwardData(int threshold) {
    const auto& prayer = cache().Guild->getQFmsg();
    if (!prayer) return;
    // The cached record is replaced by an edited copy. With the threshold gone from `qfAwards` and
    // the progress unchanged, `chestStatus` turns from claimable to claimed on the redraw. A
    // threshold that isn't listed changes nothing.
    GuildPrayerRecord changed = *prayer;
    std::erase(changed.qfAwards, threshold);
    cache().Guild->keepQFmsg(std::move(changed));
    showChests();
}

void GuildGetitem::init() {
    // `threshold_` is read at the tap, so the button claims whichever chest `setData` set last.
    onTap("Button_claim", [this] { proxy().guild->sendgetQifureward(threshold_); });
}

void GuildGetitem::setData(const Chest& chest) {
    threshold_ = chest.jidu;
    sprite("Image_title").setImage(assetAt("font.XIANGZI", chest.tag));
    label("Text_about").setText(tr("GUILD_DEC21", chest.jidu));
    RewardRow& rewards = child<RewardRow>("Rewards");
    rewards.removeAllChildren();
    for (size_t i = 0; i < chest.reward.size(); ++i) {
        if (i >= 3) {
            log::debug("a prayer chest shows three rewards, not {}", chest.reward.size());
            break;
        }
        rewards.addReward(chest.reward[i].id, chest.reward[i].amount);
    }
    Button& claim = button("Button_claim");
    // An unreached chest keeps the ordinary claim title but its button is disabled; only a claimed
    // one changes the title.
    claim.setEnabled(chest.status == claimable);
    claim.setTitle(chest.status == claimed ? tr("MAILVIEW_GET_OVER") : tr("GUILD_DEC_22"));
}

}  // namespace gb
