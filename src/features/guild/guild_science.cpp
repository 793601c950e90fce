/*
 * Plays the tech cup game and lists its past rounds. A reply enters through `setData`, and the
 * stored `ISCUP` preference decides whether it is drawn as a face-up preview or as a round in
 * play. Starting a round runs a chain of animations, `start`, `dropCups`, `gather`, `shuffle` and
 * `finishShuffle`, each begun by a callback of the one before. `finishShuffle` then sets the
 * preference to 1 and draws the kept reply again. From then on taps send requests, and the replies
 * bring the new state. The record screen is separate and is filled from its own reply.
 */
#include "features/guild/guild_science.h"

#include <charconv>

#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/guild/guild.h"
#include "engine/base/clock.h"
#include "engine/ui/scroll_view.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/guild/guild_dungeon_page.h"
#include "features/guild/guild_proxy.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

// Slots count from 1 in node names and requests but from 0 in the arrays, hence the `slot - 1` in
// the lookups.
constexpr int slots = 9;
constexpr int middle = 5;
constexpr int rulesId = 27;
constexpr int cupsEffect = 404865;
enum CupClip { fallClip = 0, fallingClip = 1, idleClip = 3, restingClip = 4, glowClip = 5 };
constexpr int grandFrameEffect = 404847;
constexpr int openingEffect = 404804;
constexpr float recordFrameScale = 1.1f;
/// The record is as tall as its rounds, between room for its empty note and this many points.
constexpr float recordListLeast = 150;
constexpr float recordListMost = 560;
constexpr Color paidColor = COLOR[6], freeColor = COLOR[2];
constexpr Vec2 fallOffset{-3, 21};
// Where each cup pauses on its way back from the middle, relative to its own place: slot 1 stops
// 10 points to the left and 10 up, slot 5 exactly on its place.
constexpr std::array<Vec2, slots> gatherOffsets{
    {{-10, 10}, {0, 10}, {10, 10}, {-10, 0}, {0, 0}, {10, 0}, {-10, -10}, {0, -10}, {10, -10}}};
// In pass p the cup of slot s moves to place `passes[p][s - 1]`; in the first pass slot 1 goes to
// 7 and slot 7 to 1. Every row must hold each of 1 to 9 once, or two cups would land on one place
// and leave another bare.
constexpr std::array<std::array<int, slots>, 3> passes{
    {{7, 3, 2, 5, 4, 8, 1, 9, 6}, {4, 8, 2, 6, 1, 3, 9, 5, 7}, {2, 3, 1, 6, 8, 4, 5, 9, 7}}};

/// "12_0": prize 12 under a closed cup.
std::pair<int, bool> splitSlot(std::string_view text) {
    const size_t mark = text.find('_');
    const auto number = [](std::string_view digits) {
        int value = 0;
        // Text that does not start with a number leaves the value at 0. So "12_1" gives 12 and
        // open, "12" gives 12 and closed, and "_1" gives 0 and open.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    };
    if (mark == text.npos) return {number(text), false};
    return {number(text.substr(0, mark)), text.substr(mark + 1) == "1"};
}

// A number the table does not know counts as not grand.
bool isGrand(int number) {
    const auto prize = conf().guild->getTechList(number);
    return prize && prize->grand;
}

/// The moment when the event's countdown ends, in the device's time.
int64_t countdownEnd() {
    return wallClock().toTime({.year = 2016, .month = 6, .day = 21, .hour = 6});
}

}  // namespace

namespace guild_tech {

int nextPrice(int opened) {
    if (opened <= 0) return 0;
    // The table is read by the number of cups already open: with 3 open, the fourth costs entry 3.
    // The cap makes 8 and 9 open both read entry 8, so the lookup never passes the last price.
    const int paid = std::min(opened, slots - 1);
    return conf().guild->getTechZS(paid);
}

std::vector<int> previewOrder(std::vector<int> numbers) {
    std::ranges::stable_sort(numbers);
    // Only the first grand prize in number order is moved. With numbers 1 to 9 and 9 grand, the
    // result is 1 2 3 4 9 6 7 8 5. Lists shorter than five have no middle slot and stay sorted.
    for (size_t place = 0; place < numbers.size(); ++place) {
        if (!isGrand(numbers[place])) continue;
        if (place != middle - 1 && numbers.size() >= middle) std::swap(numbers[place], numbers[middle - 1]);
        break;
    }
    return numbers;
}

int resetsLeft(int used) {
    // The subtraction is done in 64 bits so that an extreme count cannot overflow before it is
    // clamped. With 3 resets allowed, 1 used gives 2 and 5 used gives 0.
    return int(std::clamp<int64_t>(int64_t{conf().guild->getTechTimes().max_reset} - used, 0, INT32_MAX));
}

}  // namespace guild_tech

void GuildScience::init() {
    onTap("Button_start", [this] { start(); });
    onTap("Button_reset", [this] { reset(); });
    onTap("Button_record", [] {
        proxy().guild->send_117502();
        mgr().ViewMgr->showView(_viewname::GUILD_TEC_RECORD);
    });
    onTap("Button_rules", [] { showRules(rulesId); });
    // The lids are made here and named `Cup_1` to `Cup_9`, the names by which `cup` finds them
    // later. They stay hidden until a round drops them or `showPlay` places them.
    for (int slot = 1; slot <= slots; ++slot) {
        Node& lid = guild_dungeon::holdAt(child("Cups"), layout().make("Cup"), {});
        lid.setName(fmt::format("Cup_{}", slot));
        lid.setVisible(false);
        lid.child("Button_cup").onTap({this, [this, slot] { openCup(slot); }});
    }
    child("Blocker").setVisible(false);
    mgr().effect->playOn(child("CupGroup/Idle"), cupsEffect, idleClip);
    // Called once directly so that the text is right before the first tick a second later.
    countDown();
    everyOnClock(1, [this] { countDown(); });
}

void GuildScience::countDown() {
    // Once the end has been reached the flag stays set, and later ticks return without touching
    // the screen.
    if (countdownOver_) return;
    const int64_t left = countdownEnd() - cache().Player->getSeverTime();
    if (left <= 0) {
        countdownOver_ = true;
        return child("Countdown").setVisible(false);
    }
    child("Countdown").setVisible(true);
    // Days, hours, minutes and seconds: 93784 seconds left give 1, 2, 3 and 4.
    label("Countdown/Text_time")
        .setText(tr("GUILD_DEC63", left / 86400, left / 3600 % 24, left / 60 % 60, left % 60));
}

Node& GuildScience::cup(int slot) const {
    return child(fmt::format("Cups/Cup_{}", slot));
}

// The cell's centre goes through world coordinates into those of `Cups`, because the slots are not
// children of `Cups`. The result can be given directly to a lid's `setPosition`.
Vec2 GuildScience::slotPlace(int slot) const {
    const Node& cell = child(fmt::format("Slot_{}", slot));
    return child("Cups").toLocal(cell.toWorld({cell.size().width / 2, cell.size().height / 2}));
}

void GuildScience::setData(const GuildTechReply& reply) {
    // The reply is kept because `finishShuffle` draws it a second time once the round is in play,
    // and `showCosts` reads the used resets from it.
    reply_ = reply;
    const TechTimes times = conf().guild->getTechTimes();
    label("Text_resets")
        .setText(fmt::format("{}/{}", guild_tech::resetsLeft(reply.freeResetCount), times.max_reset));
    std::vector<Prize> prizes;
    for (const std::string& text : reply.itemList) {
        const auto [number, opened] = splitSlot(text);
        prizes.push_back({number, opened});
    }
    // From here there are exactly nine prizes, so indexing by slot stays in range. Missing ones
    // become number 0 and closed; extra ones are dropped.
    prizes.resize(slots);
    const bool inPlay = MyUserDefault::getIntegerForKey(user_default_keys::ISCUP) == 1;
    settle();
    inPlay ? showPlay(prizes) : showPreview(prizes);
    // Must come after the preview or the round is drawn, since both set the `opened_` count that
    // the costs depend on.
    showCosts();
}

void GuildScience::showPreview(const std::vector<Prize>& prizes) {
    opened_ = 0;
    child("CupGroup").setVisible(true);
    child("CupGroup/Idle").setVisible(true);
    child("Button_start").setVisible(true);
    std::vector<int> numbers;
    for (const Prize& prize : prizes) numbers.push_back(prize.number);
    // The preview follows prize numbers and not the reply's slot order, so a prize's place here
    // does not tell which cup will cover it.
    const std::vector<int> order = guild_tech::previewOrder(numbers);
    for (int slot = 1; slot <= slots; ++slot) {
        fillSlot(slot, {order[size_t(slot - 1)], false}, true);
        cup(slot).setVisible(false);
    }
}

void GuildScience::showPlay(const std::vector<Prize>& prizes) {
    child("CupGroup").setVisible(false);
    child("Button_start").setVisible(false);
    child("Items").setVisible(true);
    // Counted afresh from the reply, so drawing the same state twice does not double it.
    opened_ = 0;
    for (int slot = 1; slot <= slots; ++slot) {
        const Prize& prize = prizes[size_t(slot - 1)];
        fillSlot(slot, prize, prize.opened);
        Node& lid = cup(slot);
        lid.setVisible(!prize.opened);
        // Puts the lid back on its slot wherever an animation may have left it.
        lid.setPosition(slotPlace(slot));
        opened_ += prize.opened;
        // Remembers an opened grand prize for the pop-up that `openCup` shows when its effect
        // ends.
        if (prize.opened && isGrand(prize.number)) {
            const auto row = conf().guild->getTechList(prize.number);
            grand_ = GrandSlot{slot, row->itemId, row->amount};
        }
    }
}

void GuildScience::fillSlot(int slot, const Prize& prize, bool faceUp) {
    Node& cell = child(fmt::format("Slot_{}", slot));
    const auto row = conf().guild->getTechList(prize.number);
    ItemCell& item = cell.child<ItemCell>("Cell");
    row ? item.setItem(row->itemId, row->amount) : item.clear();
    Node& glow = cell.child("Glow");
    Node& frame = cell.child("Frame");
    // The same cells are refilled on each reply, so old effects are removed first or they would
    // pile up.
    glow.removeAllChildren();
    frame.removeAllChildren();
    // The item itself is set even under a closed cup, where the lid covers it. Glow and frame are
    // held back, since they would mark the grand prize's slot.
    if (!faceUp || !row || !row->grand) return;
    mgr().effect->playOn(glow, cupsEffect, glowClip, -1);
    mgr().effect->playOn(frame, grandFrameEffect);
}

void GuildScience::showCosts() {
    const int price = guild_tech::nextPrice(opened_);
    const int freeCups = opened_ == 0 ? conf().guild->getTechTimes().free_count : 0;
    Label& free = label("Text_free");
    // While a cup is free the next one costs nothing, so the price says so without its diamond.
    child("Price/Image_currency").setVisible(opened_ >= 1);
    if (opened_ >= 1) {
        label("Text_price").setNumber(price);
        free.setNumber(0);
        free.setTextColor(paidColor);
    } else {
        label("Text_price").setText(tr("GUILD_TECH_FREE"));
        free.setNumber(freeCups);
        free.setTextColor(freeColor);
    }
    const int resets = reply_ ? guild_tech::resetsLeft(reply_->freeResetCount) : 0;
    // The button is off only while no cup is open, the table grants a free cup and free resets
    // remain.
    button("Button_reset").setEnabled(freeCups == 0 || resets == 0);
    canPay_ = cache().Fortune->getZs() >= price;
}

void GuildScience::start() {
    child("Items").setVisible(true);
    child("Blocker").setVisible(true);
    child("Button_start").setVisible(false);
    child("CupGroup/Idle").setVisible(false);
    child("CupGroup").setVisible(true);
    Node& group = child("CupGroup");
    Node& falling = group.add<Node>();
    falling.setPosition({group.size().width / 2 + fallOffset.x, fallOffset.y});
    // The cups fall as one group first; the end of that clip calls `dropCups`, which swaps the
    // group for nine separate lids.
    mgr().effect->playOn(falling, cupsEffect, fallClip, EffectRequest::defaultDepth,
                         bind([this] { dropCups(); }));
}

void GuildScience::dropCups() {
    child("CupGroup").setVisible(false);
    const float drop = size().height;
    for (int slot = 1; slot <= slots; ++slot) {
        Node& lid = cup(slot);
        lid.setVisible(true);
        lid.child("Look").removeAllChildren();
        mgr().effect->playOn(lid.child("Look"), cupsEffect, fallingClip);
        // Each lid starts one view height above its slot and moves down by the same distance, so
        // it ends exactly in place.
        lid.setPosition(slotPlace(slot) + Vec2{0, drop});
        // The delay grows with the slot, so the cups land one after another: slot 1 starts at 0.05
        // seconds, slot 9 at 0.45. Slot 9 also finishes last, at 1.15 seconds, which is why its
        // sequence carries the next step.
        std::vector<Action> steps{act::delay(0.05 * slot), act::moveBy(0.3, {0, -drop}), act::delay(0.4)};
        if (slot == slots)
            steps.push_back(act::call(bind([this] {
                // The prizes are hidden only now that every lid has landed over them.
                child("Items").setVisible(false);
                gather();
            })));
        lid.run(act::sequence(std::move(steps)));
    }
}

void GuildScience::gather() {
    for (int slot = 1; slot <= slots; ++slot) {
        Node& lid = cup(slot);
        const Vec2 own = slotPlace(slot);
        // All nine cups meet in the middle, pause, spread to their offsets and settle on their own
        // places. Each sequence lasts 0.9 seconds, so the last slot can start the shuffle for all.
        std::vector<Action> steps{act::moveTo(0.1, slotPlace(middle)),
                                  act::delay(0.1),
                                  act::moveTo(0.2, own + gatherOffsets[size_t(slot - 1)]),
                                  act::delay(0.2),
                                  act::moveTo(0.3, own),
                                  act::call(bind([this, slot] {
                                      Node& look = cup(slot).child("Look");
                                      look.removeAllChildren();
                                      mgr().effect->playOn(look, cupsEffect, restingClip);
                                  }))};
        if (slot == slots) steps.push_back(act::call(bind([this] { shuffle(0); })));
        lid.run(act::sequence(std::move(steps)));
    }
}

void GuildScience::shuffle(int pass) {
    // Ends the recursion: passes 0, 1 and 2 each start the next one, and 3 goes on to the end of
    // the shuffle.
    if (pass >= int(passes.size())) return finishShuffle();
    for (int slot = 1; slot <= slots; ++slot) {
        Node& lid = cup(slot);
        const Vec2 own = slotPlace(slot);
        // A cup slides to another's place and at once jumps back to its own. The row fills every
        // place and the lids look alike, so the jump does not show. `Cup_n` thus stays over
        // `Slot_n`, and a tap still sends the right slot.
        std::vector<Action> steps{act::moveTo(0.15, slotPlace(passes[size_t(pass)][size_t(slot - 1)])),
                                  act::moveTo(0, own)};
        if (slot == slots) steps.push_back(act::call(bind([this, pass] { shuffle(pass + 1); })));
        lid.run(act::sequence(std::move(steps)));
    }
}

void GuildScience::finishShuffle() {
    child("Items").setVisible(true);
    // Must be set before `setData`, which reads it and would otherwise draw the preview again. As
    // a stored preference it also outlives the screen, so reopening it returns to the round.
    MyUserDefault::setIntegerForKey(user_default_keys::ISCUP, 1);
    if (reply_) setData(*reply_);
    child("Blocker").setVisible(false);
}

void GuildScience::openCup(int slot) {
    if (MyUserDefault::getIntegerForKey(user_default_keys::ISCUP) != 1) return;
    proxy().guild->send_117501({guild_tech_op::open, slot});
    // The request goes out either way; `canPay_`, worked out in the last `showCosts`, decides only
    // whether the opening effect plays.
    if (!canPay_) return;
    Node& frame = child(fmt::format("Slot_{}/Frame", slot));
    mgr().effect->playOn(frame, openingEffect, 0, EffectRequest::defaultDepth, bind([this, slot] {
                             // `grand_` is filled by `showPlay` when a reply shows the grand prize
                             // open. For a cup in another slot, or with no such reply yet, there
                             // is no pop-up.
                             if (!grand_ || grand_->slot != slot) return;
                             RewardEntry prize(grand_->itemId, grand_->amount);
                             prize._effid = grandFrameEffect;
                             showClaimedRewards({prize}, {.countInName = true, .unlessOpen = true});
                         }));
}

void GuildScience::reset() {
    if (MyUserDefault::getIntegerForKey(user_default_keys::ISCUP) != 1) return;
    // With a free reset left, the screen returns to the preview at once without waiting for the
    // reply. With none left, the preference and the screen stay as they are and only the request
    // is sent.
    if (reply_ && guild_tech::resetsLeft(reply_->freeResetCount) > 0) {
        MyUserDefault::setIntegerForKey(user_default_keys::ISCUP, 0);
        button("Button_reset").setEnabled(false);
        child("CupGroup").setVisible(true);
        child("CupGroup/Idle").setVisible(true);
        child("Button_start").setVisible(true);
        // Forgets the old round's grand prize, or a cup in the same slot could show its pop-up in
        // the next round.
        grand_.reset();
    }
    proxy().guild->send_117501({guild_tech_op::reset, -1});
}

void GuildTecRecord::setData(const GuildTechRecordReply& reply) {
    std::vector<GuildTechRound> rounds = reply.guildRecords;
    std::ranges::stable_sort(rounds, std::greater{}, &GuildTechRound::round);
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and cut nothing.
    const size_t most = size_t(std::max(conf().guild->getMaxRecord(), 0));
    if (rounds.size() > most) {
        log::debug("the tech record has {} rounds; the {} newest are shown", rounds.size(), most);
        rounds.resize(most);
    }
    // The records hold item ids, not prize numbers, so the grand prize is recognised by its item.
    // If the table has several, the last one counts.
    int grandItem = 0;
    for (const TechPrize& prize : conf().guild->getAllTechList()) {
        if (prize.grand) grandItem = prize.itemId;
    }
    ListView& list = child<ListView>("List");
    list.clear();
    for (const GuildTechRound& round : rounds) {
        Node& row = list.appendRow();
        row.child<Label>("Text_round").setText(tr("GUILD_DEC_55", round.round));
        RewardRow& prizes = row.child<RewardRow>("Prizes");
        for (const std::string& text : round.itemList) {
            const auto [itemId, amount] = [&] {
                const size_t mark = text.find('_');
                int id = 0, count = 0;
                // Without an underscore `mark` is larger than the text, so `min` stops the read at
                // its end. "1001_5" gives item 1001 and amount 5; "1001" gives amount 0.
                std::from_chars(text.data(), text.data() + std::min(mark, text.size()), id);
                if (mark != text.npos)
                    std::from_chars(text.data() + mark + 1, text.data() + text.size(), count);
                return std::pair{id, count};
            }();
            ItemCell& cell = prizes.addReward(itemId, amount);
            if (itemId == grandItem) {
                Armature& frame = mgr().effect->playOn(cell, grandFrameEffect);
                frame.setScale(recordFrameScale);
            }
        }
    }
    list.fitRows(recordListLeast, recordListMost);
}

}  // namespace gb
