/*
 * Counts what a player does and turns the counts into daily tasks, achievements and activity
 * chests. Events and changes in holdings raise counts by type. After a change, reviewGoals marks
 * the goals that have reached their total as claimable, announces them and sets the properties
 * that show what waits. Claiming moves a goal from claimable to claimed and grants its award, and
 * daily tasks also add to the `hy` that opens chests.
 */
#include "message/task.h"

#include "conf/registry.h"
#include "conf/task/shop.h"
#include "conf/task/task.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

using namespace property_index;

/// What tasks count, by the `type` of their rows. Daily tasks and achievements share these.
enum GoalType { diamondsGained = 102, goldGained = 103, levelReached = 125 };
// Events that are not listed here count towards nothing.
constexpr std::pair<Event, int> countedEvents[] = {
    {Event::winStage, 201},       {Event::levelUpCard, 202},    {Event::evolveCard, 203},
    {Event::strengthen, 204},     {Event::refine, 205},         {Event::adventure, 206},
    {Event::buyGold, 207},        {Event::challengeTower, 208}, {Event::draw, 209},
    {Event::fightWorldBoss, 213}, {Event::share, 211},
};

// Goals of one type share a count but each has its own state, so one event can advance several at
// once.
struct GoalProgress {
    /// By type.
    std::map<int, int> counts;
    /// By id. A goal that is still running has no entry.
    std::map<int, TaskState> states;

    TaskInfo infoOf(const GoalRow& row, int level) const {
        const auto count = counts.find(row.type.value_or(0));
        const auto state = states.find(row.id);
        // The count is capped at the goal's total: after 5 wins, a goal of 3 reports 3 and a goal
        // of 10 reports 5.
        return {row.id, count == counts.end() ? 0 : std::min(count->second, row.total_count),
                state == states.end() ? TaskState::running : state->second, level};
    }
    int claimable() const {
        return int(std::ranges::count_if(
            states, [](const auto& entry) { return entry.second == TaskState::claimable; }));
    }
};
BOOST_DESCRIBE_STRUCT(GoalProgress, (), (counts, states))

struct DailyTasks {
    GoalProgress progress;
    int hy = 0;
    // One decimal digit for each chest, the first in the units: 101 means that chests 1 and 3 are
    // open.
    int hySign = 0;
};
BOOST_DESCRIBE_STRUCT(DailyTasks, (), (progress, hy, hySign))

struct Achievements {
    GoalProgress progress;
    /// The balances that were last seen, by type, so that gains can be told.
    std::map<int, int> balances;
};
BOOST_DESCRIBE_STRUCT(Achievements, (), (progress, balances))

int digitOfChest(int chest) {
    // Chest 1 gives 1, chest 2 gives 10 and chest 3 gives 100.
    return chest <= 1 ? 1 : 10 * digitOfChest(chest - 1);
}

bool chestWaits(const DailyTasks& today, int chest) {
    const ConfValue& need = conf().Shop->getValue(shop_setting::hy_need).at(chest);
    // A chest with no need set ends the test before digitOfChest recurses on a number the client
    // chose. With hySign at 101, chest 2 gives 101 / 10 % 10 = 0 and so is still shut.
    return need && today.hy >= need.whole() && today.hySign / digitOfChest(chest) % 10 == 0;
}

/// Of each chain, from its first unclaimed member to its first running one.
std::vector<TaskInfo> openAchievements(const GoalProgress& progress) {
    std::vector<TaskInfo> records;
    std::map<int, TaskState> lastSent;
    for (const AchievementRow& row : conf().achieve->getListAchi()) {
        const TaskInfo info = progress.infoOf(row, row.lvl);
        const auto last = lastSent.find(row.type.value_or(0));
        // Relies on the rows of a type coming in chain order. For claimed, claimable, running,
        // running it sends the second and the third.
        if (last == lastSent.end() ? info.is_get == TaskState::claimed : last->second == TaskState::running)
            continue;
        records.push_back(info);
        lastSent[row.type.value_or(0)] = info.is_get;
    }
    return records;
}

TaskListReply sendTasks(Role& role, const TaskListRequest& request) {
    if (request.ttype == TaskKind::achievement)
        return {.taskInfos = openAchievements(role.state<Achievements>().progress)};
    const DailyTasks& today = role.today<DailyTasks>();
    TaskListReply reply{.hy = today.hy, .hySign = today.hySign};
    for (const DailyTaskRow& row : conf().task->getAllTasks())
        reply.taskInfos.push_back(today.progress.infoOf(row, role.level()));
    return reply;
}

TaskInfo markClaimed(GoalProgress& progress, const GoalRow& row, int level) {
    // The state is overwritten before it is checked, so a repeated claim finds claimed and is
    // refused. For a goal that was not claimable, the role being put back removes the change.
    require(std::exchange(progress.states[row.id], TaskState::claimed) == TaskState::claimable);
    return progress.infoOf(row, level);
}

TaskClaimReply claim(Role& role, const TaskClaimRequest& request) {
    if (kindOfTask(request.taskId) == TaskKind::achievement) {
        const AchievementRow& row = required(conf().achieve->getAchievement(request.taskId));
        // Granted before the claim is checked, which holds only because a refusal puts the whole
        // role back.
        if (row.award) role.grant(row.award->id, row.award->amount);
        return {.taskInfo = markClaimed(role.state<Achievements>().progress, row, row.lvl)};
    }
    const DailyTaskRow& row = required(conf().task->getTask(request.taskId));
    const DailyAwardRow& award = required(conf().task->getReward(row.id, role.level()));
    const TaskInfo info = markClaimed(role.today<DailyTasks>().progress, row, role.level());
    role.today<DailyTasks>().hy += row.day_hy;
    role.grant(award.awards);
    // Experience comes last, so the award and the reply go by the level at which the task was
    // claimed.
    role.addExp(award.exp.value_or(0));
    return {.taskInfo = info, .gotHy = row.day_hy};
}

TaskChestReply openChest(Role& role, const TaskChestRequest& request) {
    DailyTasks& today = role.today<DailyTasks>();
    require(chestWaits(today, request.mType));
    // Adding sets the chest's digit from 0 to 1. chestWaits has made sure it was 0, and a second
    // addition would spoil the record.
    today.hySign += digitOfChest(request.mType);
    const ConfValue& award = conf().Shop->getValue(shop_setting::hy_awards).at(request.mType);
    role.grant(award.at(1).whole(), award.at(2).whole());
    // The client lowers its own counter on the reply, and the push then agrees with it.
    role.replyFirst();
    return {.hySign = today.hySign};
}

void addTo(GoalProgress& progress, int type, int64_t amount) {
    // Summed in 64 bits and capped, so a count stops at 2147483647 instead of overflowing.
    progress.counts[type] = int(std::min<int64_t>(progress.counts[type] + amount, INT32_MAX));
}

void countEvent(Role& role, Event event, int times) {
    for (const auto& [counted, type] : countedEvents) {
        if (counted != event) continue;
        addTo(role.today<DailyTasks>().progress, type, times);
        addTo(role.state<Achievements>().progress, type, times);
    }
}

void countHoldings(Role& role) {
    Achievements& achievements = role.state<Achievements>();
    // Assigned and not added, as the level is a standing and not a gain.
    achievements.progress.counts[levelReached] = role.level();
    for (const auto& [type, currency] :
         {std::pair{diamondsGained, Currency::diamonds}, {goldGained, Currency::gold}}) {
        // Only rises count. With 500 gold first seen, the count is 500, as the old balance starts
        // at 0. A fall to 200 adds nothing but becomes the new base, so 300 afterwards adds 100.
        const int balance = role.balance(currency);
        addTo(achievements.progress, type,
              std::max(balance - std::exchange(achievements.balances[type], balance), 0));
    }
}

template <class Row>
void collectCompleted(GoalProgress& progress, const Table<Row>& rows, int level,
                      std::vector<TaskInfo>& completed) {
    for (const Row& row : rows) {
        const bool reached = progress.infoOf(row, level).pass >= row.total_count;
        // try_emplace succeeds only where the goal has no state yet, so a claimable or claimed
        // goal is not announced again. The record is built afterwards so that it carries the new
        // state.
        if (reached && progress.states.try_emplace(row.id, TaskState::claimable).second)
            completed.push_back(progress.infoOf(row, level));
    }
}

void reviewGoals(Role& role) {
    // Has to come first, so that gains from this very change can complete a goal in the same
    // review.
    countHoldings(role);
    DailyTasks& today = role.today<DailyTasks>();
    GoalProgress& achievements = role.state<Achievements>().progress;
    // Achievements go first: the client's banners stop at the first daily task.
    TasksDonePush push;
    collectCompleted(achievements, conf().achieve->getListAchi(), 1, push.taskInfos);
    collectCompleted(today.progress, conf().task->getAllTasks(), role.level(), push.taskInfos);
    if (!push.taskInfos.empty()) role.push(push);

    int chests = 0;
    // Chests are numbered from 1, so the loop includes the size itself.
    for (int chest = 1; chest <= conf().Shop->getValue(shop_setting::hy_need).size(); ++chest)
        chests += chestWaits(today, chest);
    // Set after the collecting above, so goals completed just now are in the numbers.
    role.setProperty(REAND_TASK, today.progress.claimable());
    role.setProperty(REAND_ACHI, achievements.claimable());
    role.setProperty(REAND_TASK_GET, chests);
}

}  // namespace

void installTask(Rules& rules) {
    rules.on(sendTasks);
    rules.on(claim);
    rules.on(openChest);
    rules.onEvent.add(countEvent);
    rules.onChange.add(reviewGoals);
    rules.command("task TYPE COUNT", [](const Command& command) {
        // Raises the daily count alone; achievements of that type do not move. The review that
        // follows a change then finds any task this completes.
        addTo(command.role().today<DailyTasks>().progress, command.number(1), command.number(2));
    });
}

}  // namespace gb::dev
