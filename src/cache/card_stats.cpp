/*
 * Works out a card's stats, talents, reachable level and composing figures from the configuration
 * tables and the properties in its record. Most paths start at `itemRowOf`, whose columns give the
 * card's form per stage and the offsets of its lines in the growth tables. `G_getCardPro` sums the
 * form, level, steps and stages, while `G_getCardPro_compose` sums the form and the consumed
 * cards. Both totals contain the form's base values, so `unraisedStats` has to subtract these when
 * it joins the two. No card passed in is changed: variants are computed on copies.
 */
#include "cache/card_stats.h"

#include <charconv>

#include "cache/player.h"
#include "cache/registry.h"
#include "conf/assets.h"
#include "conf/card.h"
#include "conf/card_growth/growth.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "engine/base/log.h"

namespace gb {
namespace {

constexpr int lowestComposingQuality = 5;

// A missing figure is logged and counts as 0, so one gap in the card table does not void the other
// two stats.
int requiredStat(std::optional<int> value, std::string_view complaint, int cardId) {
    if (!value) log::debug("{}{}", complaint, cardId);
    return value.value_or(0);
}

// Empty only when the item lists no form for the card's stage, which includes an unknown item.
// Callers then report zero stats.
std::optional<StatSum> baseStats(const ItemRecord& card) {
    const int* id = entryAt(itemRowOf(card.mId).srcs, cardStage(card) + 1);
    if (!id) return std::nullopt;
    const CardConf& cards = *conf().Card;
    return StatSum{
        requiredStat(cards.getAtt(*id), "卡牌基本攻击没有配置..不可不配..att_102 cardid ", *id),
        requiredStat(cards.getHp(*id), "卡牌基本生命没有配置..不可不配..att_105 cardid ", *id),
        requiredStat(cards.getPower(*id), "卡牌基本战斗没有配置..不可不配..att_114 cardid = ", *id)};
}

}  // namespace

const ItemRow& itemRowOf(int mId) {
    // Static, so that the returned reference stays valid and callers can read columns without
    // testing for null.
    static const ItemRow none;
    const ItemRow* row = conf().Item->getItemConf(mId);
    return row ? *row : none;
}

int itemQualityOf(int mId) {
    return itemRowOf(mId).color.value_or(1);
}

ItemRecord cardAt(ItemRecord card, int stage, int step) {
    card.propertys[item_property::stage] = stage;
    card.propertys[item_property::evolutionSteps] = step;
    return card;
}

bool G_is7sCard(int mId) {
    return itemRowOf(mId).zhuan > 0;
}

bool G_isNextCard(const ItemRecord& card) {
    return itemRowOf(card.mId).new_id > 0;
}

bool G_CardisMax(const ItemRecord& card) {
    // `getCardMaxjie` counts stages from 1 and `cardStage` from 0: with a maximum of 4, the card
    // must be at stage 3, step 10.
    return cardStep(card) >= stepsPerStage && cardStage(card) + 1 == conf().Item->getCardMaxjie(card.mId);
}

bool G_CardisEqualToHero(const ItemRecord& card) {
    // The lower of the player's level and the card's own cap is the limit: at player level 40 and
    // cap 60, a card of level 40 is full.
    return std::min(cache().Player->getLevel(), conf().Item->getCardMaxlv(card.mId)) <= cardLevel(card);
}

bool isRaisedCard(const ItemRecord& card) {
    // An ultimate card counts as raised even at level 1, stage 0 and step 0.
    return cardLevel(card) > 1 || cardStep(card) > 0 || cardStage(card) > 0 || G_is7sCard(card.mId);
}

int openTalentCount(int stage, int step) {
    constexpr int all = 8;
    if (stage >= lastCardStage) return all;
    // Stage 0 opens 1 talent, 2 from step 2 and 3 from step 5. Stage 1 opens 4, then 5 from step
    // 5; stage 2 opens 6, then 7; the last stage opens all 8.
    const int byStage = stage == 0 ? 1 + (step >= 2) : 2 + 2 * stage;
    return byStage + (step >= 5);
}

std::optional<float> G_CardScale(int imageCode) {
    // The hundred-thousands digit is the quality and the last digit the stage, from 1: 500002
    // gives quality 5, stage 2. Codes outside the ranges below never reach the `fight` lookup.
    const int quality = imageCode / 100'000 % 10;
    const int stage = imageCode % 10;
    if (quality < 1 || quality > 7 || stage < 1 || stage > lastCardStage + 1) return std::nullopt;
    return res::card::fight(quality, stage);
}

std::optional<float> G_GardChange(const ItemRecord& card) {
    // A card without an image gets code 0, whose quality 0 yields no value.
    return G_CardScale(conf().Item->getSrc(card.mId, &card.propertys).value_or(0));
}

PropertyMap formProperties(int mId, int stage) {
    using namespace item_property;
    const int* id = entryAt(itemRowOf(mId).srcs, stage + 1);
    const CardRow* form = id ? conf().Card->find(*id) : nullptr;
    // A missing form or column reads as 0, so the map has the same ten keys for any item.
    const auto read = [form](std::optional<int> CardRow::*stat) { return column(form, stat).value_or(0); };
    return {{property_index::ATK, read(&CardRow::att_102)},
            {property_index::DEF, read(&CardRow::att_103)},
            {property_index::MAX_HP, read(&CardRow::att_105)},
            {crit, read(&CardRow::att_106)},
            {critDamage, read(&CardRow::att_107)},
            {critResistance, read(&CardRow::att_108)},
            {dodge, read(&CardRow::att_109)},
            {hit, read(&CardRow::att_110)},
            {armourBreak, read(&CardRow::att_115)},
            {property_index::POWER, read(&CardRow::att_114)}};
}

StatSum G_getCardPro(const ItemRecord& card) {
    std::optional<StatSum> sum = baseStats(card);
    if (!sum) return {};
    const ItemRow& row = itemRowOf(card.mId);
    const int steps = row.jh_att_pre.value_or(0);
    const int stage = cardStage(card);
    sum->add(levelStats(card));
    // Only the row of the current step is added, not those before it, so a row must hold the total
    // up to its step.
    if (cardStep(card) > 0) sum->add(conf().CardJinghua->row(steps + cardStep(card)));
    if (stage > 0) {
        // Each completed stage counts as ten full steps. At stage 2, step 3, the step 3 row is
        // added once, the step 10 row twice and the stage 2 row once.
        sum->add(conf().CardJinghua->row(steps + stepsPerStage), stage);
        sum->add(conf().CardTopo->row(row.jj_att_pre.value_or(0) + stage));
    }
    return *sum;
}

StatSum levelStats(const ItemRecord& card) {
    StatSum sum;
    const std::optional<int> line = itemRowOf(card.mId).sj_att_pre;
    // The first level's row is never part of a card's stats.
    if (line && cardLevel(card) > 1) sum.add(conf().CardExp->row(*line, cardLevel(card)));
    return sum;
}

// Both sides go through `levelStats`, so level 1 counts as zero and the gain from 1 to 2 is the
// whole row of level 2.
StatSum levelGain(const ItemRecord& card, int level) {
    ItemRecord raised = card;
    raised.propertys[property_index::LV] = level;
    StatSum gain = levelStats(raised);
    gain.add(levelStats(card), -1);
    return gain;
}

int cardExpAt(const ItemRecord& card, int level) {
    return conf().CardExp->getExp(itemRowOf(card.mId).sj_att_pre.value_or(0), level);
}

int levelReachedWith(const ItemRecord& card, int64_t exp) {
    int level = cardLevel(card);
    // The table's experience is cumulative, so the total starts from what the current level stands
    // for. With 1000 at level 5, 50 on the card and 400 more, the total is 1450: enough for level
    // 6 at 1200, not for level 7 at 1500.
    const int64_t total = cardExpAt(card, level) + card.propertys.get(property_index::EXP) + exp;
    for (const int top = conf().Item->getCardMaxlv(card.mId); level < top; ++level) {
        const int next = cardExpAt(card, level + 1);
        // 0 means that the line has no such level. Without this test any total would pass it and
        // the level would run up to the cap.
        if (next == 0 || total < next) break;
    }
    return level;
}

ComposeCheck G_isHeCompose(int mId, int stage) {
    // A missing quality passes here, unlike in `itemQualityOf`, where it reads as 1; the row below
    // then decides.
    if (itemRowOf(mId).color.value_or(lowestComposingQuality) < lowestComposingQuality) {
        return ComposeCheck::qualityTooLow;
    }
    const CardEvoRow* row = conf().Card->getItem(cardEvoKey(mId, stage));
    const bool complete = row && !row->att_suffix.empty() && !row->cost_card_ids.empty();
    return complete ? ComposeCheck::possible : ComposeCheck::notAtThisStage;
}

const CardEvoRow* composeCapRow(const ItemRecord& card) {
    // At stage 3, step 10 the final row takes over, if the card has one; otherwise the stage's own
    // row still applies.
    const bool finished = cardStage(card) == lastCardStage && cardStep(card) >= stepsPerStage;
    const CardEvoRow* last = finished ? conf().Card->getItem(cardEvoKey(card.mId, finalComposeRow)) : nullptr;
    return last ? last : conf().Card->getItem(cardEvoKey(card.mId, cardStage(card)));
}

int composeCap(const ItemRecord& card) {
    const int* cap = entryAt(columnOrEmpty(composeCapRow(card), &CardEvoRow::max_level), 1);
    return cap ? *cap : 0;
}

std::optional<int> composeKey(int mId, int kind, int count) {
    for (int n = 0; n <= finalComposeRow; ++n) {
        const CardEvoRow* row = conf().Card->getItem(cardEvoKey(mId, n));
        if (!row) continue;
        const auto listed = std::ranges::find(row->cost_card_ids, kind);
        // The suffix stands at the same position as the kind, counted from 1. With kinds {501,
        // 502} and suffixes {1000, 2000}, three cards of 502 give key 2003. For an unlisted kind
        // the position lies past the end, and the next line rejects it.
        const int* suffix = entryAt(row->att_suffix, listed - row->cost_card_ids.begin() + 1);
        if (listed != row->cost_card_ids.end() && suffix) return *suffix + count;
    }
    return std::nullopt;
}

int composePrice(int mId, int kind, int count) {
    const auto key = composeKey(mId, kind, count);
    return column(key ? conf().CardJinghua->getCompose(*key) : nullptr, &GrowthRow::money_jb).value_or(0);
}

std::vector<ComposeTalent> composeTalents(int mId) {
    // Takes the highest row that exists and reads it alone; earlier rows are not merged in.
    for (int n = finalComposeRow; n >= 0; --n) {
        if (const CardEvoRow* row = conf().Card->getItem(cardEvoKey(mId, n))) return composeTalents(*row);
    }
    return {};
}

std::vector<ComposeTalent> composeTalents(const CardEvoRow& row) {
    std::vector<ComposeTalent> talents;
    // Kinds and talent lists are matched by position, so whatever exceeds the shorter of the two
    // is left out.
    for (size_t i = 0; i < std::min(row.cost_card_ids.size(), row.talent.size()); ++i) {
        for (const auto& [count, talent] : row.talent[i])
            talents.push_back({row.cost_card_ids[i], count, talent});
    }
    return talents;
}

DevourCounts DevourCounts::parse(const std::vector<std::string>& mergeEatIds) {
    DevourCounts counts;
    for (const std::string& text : mergeEatIds) {
        Reward entry;
        const char* end = text.data() + text.size();
        // "501_3" becomes kind 501 with amount 3. The order of the texts is kept, because the last
        // entry stands for the kind consumed last.
        const char* gap = std::from_chars(text.data(), end, entry.id).ptr;
        if (gap != end && *gap == '_') std::from_chars(gap + 1, end, entry.amount);
        if (entry.amount > 0) counts.kinds.push_back(entry);
    }
    return counts;
}

int DevourCounts::of(int kind) const {
    const auto found = std::ranges::find(kinds, kind, &Reward::id);
    return found == kinds.end() ? 0 : found->amount;
}

int DevourCounts::total() const {
    int sum = 0;
    for (const Reward& kind : kinds) sum += kind.amount;
    return sum;
}

DevourCounts DevourCounts::with(int kind, int change) const {
    DevourCounts changed = *this;
    std::erase_if(changed.kinds, [kind](const Reward& entry) { return entry.id == kind; });
    // The count is read from this object, since the copy has already lost the kind. Re-adding puts
    // it at the end: {501: 2, 502: 1} with 501 and -1 becomes {502: 1, 501: 1}. A count of 0 or
    // less drops the kind.
    if (const int count = of(kind) + change; count > 0) changed.kinds.push_back({kind, count});
    return changed;
}

StatSum G_getCardPro_compose(const ItemRecord& card, const DevourCounts& counts) {
    std::optional<StatSum> sum = baseStats(card);
    if (!sum) return {};
    for (const auto& [kind, count] : counts.kinds) {
        // One row per kind, that of its full count, holds the whole bonus; kinds that the card
        // does not eat add nothing.
        if (const auto key = composeKey(card.mId, kind, count))
            sum->add(conf().CardJinghua->getCompose(*key));
    }
    return *sum;
}

std::vector<int> openTalents(const ItemRecord& card, const DevourCounts& counts) {
    const ItemRow& row = itemRowOf(card.mId);
    std::vector<int> talents = row.old_tianfu;
    // Limited to the listed talents, so that the insert below cannot run past the end of a short
    // list.
    const size_t open =
        std::min<size_t>(openTalentCount(cardStage(card), cardStep(card)), row.tianfu_ids.size());
    talents.insert(talents.end(), row.tianfu_ids.begin(), row.tianfu_ids.begin() + std::ptrdiff_t(open));
    for (const ComposeTalent& talent : composeTalents(card.mId)) {
        // Every threshold reached counts: five cards of a kind give both its talent for 2 and its
        // talent for 5.
        if (counts.of(talent.kind) >= talent.count) talents.push_back(talent.talent);
    }
    return talents;
}

StatSum unraisedStats(const ItemRecord& card, const DevourCounts& counts) {
    const std::optional<StatSum> first = baseStats(cardAt(card, 0, 0));
    if (!first) return {};
    StatSum sum = G_getCardPro(card);
    sum.add(G_getCardPro_compose(card, counts));
    // Subtracting the sum without consumed cards cancels the stage's base, leaving their bonus
    // alone. With first form 100, grown card 190 and composing sums 180 and 150, attack comes to
    // 190 + 180 - 150 - 100 = 120.
    sum.add(G_getCardPro_compose(card, {}), -1);
    sum.add(*first, -1);
    constexpr int percentIds = 100;
    int64_t attackPercent = 0;
    int64_t hpPercent = 0;
    for (const int id : openTalents(card, counts)) {
        for (const auto& [property, value] :
             columnOrEmpty(conf().CardGift->find(id), &TalentRow::prop_affect)) {
            // A property id raised by 100 means a percentage of that property. The percentages are
            // summed first, so the division below rounds only once.
            if (property == property_index::ATK + percentIds) attackPercent += value;
            if (property == property_index::MAX_HP + percentIds) hpPercent += value;
        }
    }
    const int64_t attack = first->base_atk * attackPercent / 100;
    const int64_t hp = first->base_hp * hpPercent / 100;
    sum.base_atk += attack;
    sum.base_hp += hp;
    // Two attack or sixteen hit points make one power, each rounded down: 25 attack and 100 hit
    // points add 12 + 6 = 18.
    sum.base_power += attack / 2 + hp / 16;
    return sum;
}

}  // namespace gb
