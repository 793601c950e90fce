/*
 * Lets a role feed copies of cards into slots, claim a box for each filled card and one for each
 * star, and gain bonuses for the whole lineup. A card's step ties these together: it counts the
 * filled slots until the box is claimed, then holds `claimedStep`. A star's experience is not
 * stored but worked out from the claimed cards, and in turn decides which stars are open and when
 * a star's box is due. Bonuses are worked out from the steps at each `onChange`.
 */
#include "message/science.h"

#include "cache/card_stats.h"
#include "conf/registry.h"
#include "conf/science/science_core.h"
#include "devserver/lineup.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

constexpr int openingLevel = 40;

struct ScienceState {
    /// By card item: the copies in its slots, and its step.
    std::map<int, std::vector<ItemRecord>> fed;
    // By card id: the number of filled slots, or `claimedStep` once its box is claimed.
    IntMap steps;
    // By star id: 1 once the star's box is claimed.
    IntMap starBoxes;
};
// Code that walks the described members sees only those listed, so a new field has to be added
// here as well.
BOOST_DESCRIBE_STRUCT(ScienceState, (), (fed, steps, starBoxes))

IntMap starExperience(Role& role) {
    const IntMap& steps = role.state<ScienceState>().steps;
    const auto isClaimed = [&](const ScienceCardRow* card) {
        return steps.contains(card->id) && steps.at(card->id) == ScienceCardRow::claimedStep;
    };
    IntMap experience;
    for (const ScienceStarRow& star : conf().ScienceCore->getAwardConfig()) {
        const auto cards = conf().ScienceCore->cardsOf(star.id);
        // A star without cards gets no entry, which also avoids dividing by zero.
        if (!cards.empty())
            experience[star.id] =
                int(star.total_exp * std::ranges::count_if(cards, isClaimed) / std::ssize(cards));
    }
    return experience;
}

const ScienceCardRow& openCard(Role& role, int mid) {
    const ScienceCardRow& card = required(conf().ScienceCore->getInfo(mid));
    require(role.level() >= openingLevel, status::levelTooLow);
    // Boxes claimed so far open further stars, so this depends on the steps of other cards and not
    // only on the level.
    require(card.star() <= conf().ScienceCore->highestOpenStar(starExperience(role), role.level()));
    return card;
}

std::vector<ItemInfo> grantBox(Role& role, const std::vector<Reward>& award) {
    std::vector<ItemInfo> items;
    for (const RewardInfo& reward : role.grant(award))
        items.push_back({.mId = reward.mId, .amount = reward.amount});
    return items;
}

ScienceStateReply sendState(Role& role, const ScienceStateRequest&) {
    const auto& state = role.state<ScienceState>();
    return {.allStep = state.steps, .starExp = starExperience(role), .starSign = state.starBoxes};
}

ScienceFeedReply feed(Role& role, const ScienceFeedRequest& request) {
    const ScienceCardRow& card = openCard(role, request.mid);
    auto& state = role.state<ScienceState>();
    // Slots count from 1 and fill in order: a card with two copies inside takes the next into slot
    // 3.
    const int slot = ++state.steps[card.id];
    require(slot <= card.slotCount() && card.accepts(role.item(request.packIndex), slot));
    state.fed[card.id].push_back(role.remove(request.packIndex));
    return {.mid = card.id, .step = slot};
}

ScienceTakeOutReply takeOut(Role& role, const ScienceTakeOutRequest& request) {
    auto& state = role.state<ScienceState>();
    // Claiming the card's box erases its copies, so nothing can be taken out afterwards.
    std::vector<ItemRecord>& copies = state.fed[request.mid];
    require(!copies.empty());
    // The last copy fed comes out first, which keeps the filled slots without a gap and lets the
    // step simply drop by one.
    const ItemRecord& copy = role.insert(std::move(copies.back()), slot_range::bag);
    copies.pop_back();
    return {.mid = request.mid, .step = --state.steps[request.mid], .items = {{copy.index, copy.mId, 1}}};
}

ScienceCardBoxReply claimCardBox(Role& role, const ScienceCardBoxRequest& request) {
    const ScienceCardRow& card = openCard(role, request.mid);
    auto& state = role.state<ScienceState>();
    // The step has to equal the slot count, so one empty slot is enough to refuse the box.
    require(std::exchange(state.steps[card.id], ScienceCardRow::claimedStep) == card.slotCount());
    state.fed.erase(card.id);
    return {.items = grantBox(role, card.award),
            .mid = card.id,
            .step = ScienceCardRow::claimedStep,
            .starIndex = card.star(),
            .starExp = starExperience(role)[card.star()]};
}

ScienceStarBoxReply claimStarBox(Role& role, const ScienceStarBoxRequest& request) {
    const ScienceStarRow& star = required(conf().ScienceCore->getAwardInfo(request.starIndex));
    require(starExperience(role)[star.id] >= star.total_exp);
    // A star that was never claimed reads as 0, and the exchange leaves 1 behind, so a second
    // claim is refused.
    require(std::exchange(role.state<ScienceState>().starBoxes[star.id], 1) == 0);
    return {.items = grantBox(role, star.award), .starIndex = star.id, .awardSign = 1};
}

void applyBonuses(Role& role) {
    PropertyMap bonuses;
    for (const auto& [cardId, step] : role.state<ScienceState>().steps) {
        // A step whose card is not in the configuration adds nothing.
        if (const ScienceCardRow* card = conf().ScienceCore->getInfo(cardId)) card->addBonuses(step, bonuses);
    }
    // Each card of the lineup gets the same sum, whether or not copies of it were fed.
    for (ItemRecord* card : role.lineup()) addBonuses(role, *card, bonuses);
}

/// Claims the boxes of all the star's cards but the first.
void nearlyComplete(const Command& line) {
    const auto cards = conf().ScienceCore->cardsOf(line.number(1));
    // Only the steps are set and no box is granted. Of 4 cards, 3 become claimed, so the star
    // stands at three quarters of its total until the first card's box is claimed.
    for (size_t index = 1; index < cards.size(); ++index)
        line.role().state<ScienceState>().steps[cards[index]->id] = ScienceCardRow::claimedStep;
}

/// A copy for each slot of the second star's first card.
void stockVeteran(Role& role) {
    const ScienceCardRow& card = *conf().ScienceCore->cardsOf(2).front();
    for (const int stage : card.cons) {
        ItemRecord& copy = role.create(card.id);
        // The stages come from `cons`, one for each copy.
        copy = cardAt(copy, stage, 0);
    }
}

}  // namespace

void installScience(Rules& rules) {
    rules.on(sendState);
    rules.on(feed);
    rules.on(takeOut);
    rules.on(claimCardBox);
    rules.on(claimStarBox);
    rules.onChange.add(applyBonuses);
    rules.onVeteran.add(stockVeteran);
    rules.command("science STAR", nearlyComplete);
}

}  // namespace gb::dev
