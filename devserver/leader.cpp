/*
 * Raises two sets of levels that a role buys, inherited lines and the nodes of training trees, and
 * turns them into bonuses for the cards in its line-up. Each step request raises one level by one,
 * pays the price listed for the level it leaves, and answers with the levels of the whole line
 * type or tree. The requests do not touch the cards: applyLeaderBonuses is registered to run on
 * role changes and works the bonuses out from the stored levels. Training also adds up what was
 * paid, which is what a reset refunds.
 */
#include "message/leader.h"

#include "cache/role_xl.h"
#include "conf/formation/role_xl.h"
#include "conf/formation/xqj.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/battle/battle.h"
#include "devserver/lineup.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

using namespace leader_status;
using namespace property_index;

struct LeaderState {
    /// By `xqjLineKey`.
    IntMap inherited;
    /// By node.
    IntMap trained;
    // Not cleared by a reset, because it sets the price of the next one.
    int resets = 0;
    /// Since the last reset.
    int dataSpent = 0;
    int goldSpent = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderState, (), (inherited, trained, resets, dataSpent, goldSpent))

IntMap lineLevels(Role& role, int type) {
    // Follows the table and not the stored levels, so lines not yet raised are sent too.
    IntMap levels;
    for (const InheritingLine& line : required(conf().Xqj->getItemListbyId(type)).value)
        levels[line.attribute] = role.state<LeaderState>().inherited[xqjLineKey(type, line.attribute)];
    return levels;
}

InheritingReply sendLines(Role& role, const InheritingRequest& request) {
    return {.xqjType = request.xqjType, .signMap = lineLevels(role, request.xqjType)};
}

InheritingStepReply inherit(Role& role, const InheritingStepRequest& request) {
    // Undoes xqjLineKey: the quotient is the type and the remainder the attribute. This holds as
    // long as attributes stay below the key of type 1, attribute 0.
    const auto [type, attribute] = std::div(request.upType, xqjLineKey(1, 0));
    const int cap = required(required(conf().Xqj->getItemListbyId(type)).lineOf(attribute)).cap;
    int& level = role.state<LeaderState>().inherited[request.upType];
    // The role's own level is a ceiling too: with a cap of 50 and a role of level 30, a line stops
    // at 30.
    require(level < std::min(cap, role.level()), atTopLevel);
    // The key uses the level before the increment, so going from 4 to 5 is priced by row 4.
    const XqjUpRow& row = required(conf().Xqj->getItembyID(xqjLevelKey(type, attribute, level++)));
    for (const auto& [moneyType, amount] : row.cost_type) role.spend(Currency(moneyType), amount);
    return {.signMap = lineLevels(role, type)};
}

IntMap treeLevels(Role& role, int type) {
    const TrainingTreeRow& tree = required(conf().RoleXl->getSkillByType(type));
    // The row found may carry another id than the type asked for, and such a request is refused.
    require(tree.id == type);
    IntMap levels;
    for (const int node : tree.up_conf) levels[node] = role.state<LeaderState>().trained[node];
    return levels;
}

TrainingTreeReply sendTree(Role& role, const TrainingTreeRequest& request) {
    const LeaderState& state = role.state<LeaderState>();
    return {.trainType = request.trainType,
            .levMap = treeLevels(role, request.trainType),
            .czCount = state.resets,
            .costSjySum = state.dataSpent};
}

TrainingStepReply train(Role& role, const TrainingStepRequest& request) {
    LeaderState& state = role.state<LeaderState>();
    const TrainingNodeRow& node = required(conf().RoleXl->getSkillMsg(request.upId));
    // Depends on the levels of other nodes, so it is judged on the whole map before this node's
    // level is raised.
    require(isTrainingOpen(node, state.trained), parentTooLow);
    int& level = state.trained[node.id];
    require(level < node.max_lev, atTopLevel);
    const TrainingLevelRow& step = required(conf().RoleXl->getSkillLvMsg(trainingLevelKey(node.id, level++)));
    role.spend(Currency::dataSources, step.cost_sjy);
    role.spend(Currency::gold, step.cost_jb);
    // Both sums have to follow the spending exactly, since resetTraining pays back from them.
    state.dataSpent += step.cost_sjy;
    state.goldSpent += step.cost_jb;
    // Answers with the whole tree that the node belongs to, which kz_id names.
    return {.levMap = treeLevels(role, node.kz_id)};
}

TrainingResetReply resetTraining(Role& role, const TrainingResetRequest&) {
    const RoleXlConf& tables = *conf().RoleXl;
    LeaderState& state = role.state<LeaderState>();
    // With nothing spent there is nothing to give back, so no diamonds are taken.
    require(state.dataSpent > 0 && tables.allowsReset(role.level(), role.vip()));
    // Priced by the resets made before this one; the count rises only in the reply.
    role.spend(Currency::diamonds, tables.resetPrice(state.resets));
    const int64_t refundPercent = tables.getValue(training_setting::goldRefundPercent).whole();
    // Gold comes back in part, rounded down: 999 at 80 percent gives 799. The percent is held in
    // 64 bits so that the product cannot overflow an int, and the exchange empties the sum for the
    // next round of training.
    role.grant(Currency::gold, std::exchange(state.goldSpent, 0) * refundPercent / 100);
    // Data sources are returned in full.
    role.grant(Currency::dataSources, std::exchange(state.dataSpent, 0));
    // Only training is undone; inherited levels stay.
    state.trained.clear();
    return {.czCount = ++state.resets};
}

/// What inheriting, and the tree of a restraint type, give to a battle card.
PropertyMap leaderBonuses(const LeaderState& state, int restraintType) {
    PropertyMap sums;
    for (const auto& [line, level] : state.inherited) {
        const auto [type, attribute] = std::div(line, xqjLineKey(1, 0));
        const XqjUpRow* row = conf().Xqj->getItembyID(xqjLevelKey(type, attribute, level));
        // Inherited lines count for cards of every restraint type. A level with no row in the
        // table adds nothing.
        if (row) sums[attribute] += row->bonus(attribute);
    }
    for (const auto& [node, level] : state.trained) {
        const TrainingLevelRow* row = conf().RoleXl->getSkillLvMsg(trainingLevelKey(node, level));
        // A tree helps only cards of its own restraint type, so nodes of the other trees are
        // passed over.
        if (!row || conf().RoleXl->getSkillMsg(node)->kz_id != restraintType) continue;
        sums[ATK] += row->att_102;
        sums[MAX_HP] += row->att_105;
        sums[percentOf(ATK)] += row->att_202;
        sums[percentOf(MAX_HP)] += row->att_205;
        sums[item_property::restraintBonus] += row->att_126;
        sums[reviveChanceProperty] += row->att_128;
    }
    return sums;
}

void applyLeaderBonuses(Role& role) {
    // The only ones of these stats that the cards' own growth does not set afresh.
    for (ItemRecord* item : role.items(slot_range::bag)) {
        // Removed before the bonuses are added below, so values from an earlier run do not pile
        // up. The bag is gone through, and not just the line-up, so that a card taken out of the
        // line-up does not keep them.
        item->propertys.erase(item_property::restraintBonus);
        item->propertys.erase(reviveChanceProperty);
    }
    for (ItemRecord* card : role.lineup())
        addBonuses(role, *card,
                   leaderBonuses(role.state<LeaderState>(), conf().Item->getICardType(*card).value_or(0)));
}

}  // namespace

void installLeader(Rules& rules) {
    rules.on(sendLines);
    rules.on(inherit);
    rules.on(sendTree);
    rules.on(train);
    rules.on(resetTraining);
    // Runs on role changes, so a raised level or a changed line-up reaches the cards without the
    // handlers asking for it.
    rules.onChange.add(applyLeaderBonuses);
}

}  // namespace gb::dev
