/*
 * Runs the stage campaign: it shows chapters, resolves fights and sweeps, and pays out their gains
 * and the star chests. Progress is one count of wins per difficulty, and the tests for open and
 * cleared stages compare it with a stage's place in the order. A fight or a sweep first passes
 * playableStage. A won fight then records its stars, and both end in reap, which takes stamina and
 * a try and grants the gains. Hooks fill the login reply and set up the veteran's progress.
 */
#include "devserver/campaign.h"

#include <algorithm>
#include <utility>

#include "conf/campaign/copy.h"
#include "conf/campaign/stage_id.h"
#include "conf/registry.h"
#include "devserver/bag.h"
#include "devserver/battle/battle.h"
#include "devserver/rules.h"
#include "engine/base/random.h"
#include "message/battle.h"
#include "message/campaign.h"
#include "message/login.h"

namespace gb::dev {
namespace {

using namespace campaign;

constexpr int doubleGoldCard = 221015021, doubleExpCard = 221015022, doubleDropCard = 221015023;
/// The veteran's furthest stages: in the elite and nightmare chapters, the last of the chapter.
constexpr int veteranStages[] = {205104, 302405, 701605};
/// Stages that the veteran rushed through on his way, with the stars he took; so the last stage of his elite
/// and nightmare chapters ends the chapter without filling its star chest.
constexpr std::pair<int, int> veteranFlaws[] = {{302404, 2}, {701604, 2}};

/// The columns of a stage that only the server reads.
struct StageSecrets {
    int money_zs = 0;
    std::vector<int> army;
    int64_t power = 0;
    std::vector<Reward> auto_gift;
    /// Each weight is a chance in a hundred.
    std::vector<WeightedReward> awards;
};
BOOST_DESCRIBE_STRUCT(StageSecrets, (), (money_zs, army, power, auto_gift, awards))

struct CampaignProgress {
    /// How many stages of each difficulty have been won.
    std::map<int, int> won;
    /// The won stages that lack stars, with what they have.
    std::map<int, int> flawed;
    /// The chapters whose star chest has been claimed.
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(CampaignProgress, (), (won, flawed, claimed))

struct CampaignTries {
    // Today's spent tries by stage id; a stage without an entry has spent none.
    std::map<int, int> used;
};
BOOST_DESCRIBE_STRUCT(CampaignTries, (), (used))

const StageSecrets& secretsOfStage(int id) {
    // Built on the first call and kept, so the references handed out stay valid.
    static const Table<StageSecrets> stages("base_fuben");
    return required(stages.find(id));
}

const Difficulty& difficultyOfStage(int id) {
    return difficultyOf(chapterOf(id));
}

// The place of a stage within its difficulty, counted from 0 across chapters. With 10 stages a
// chapter, the fourth stage of chapter 3 has (3 - 1) * 10 + 4 - 1 = 23 before it.
int stagesBefore(int id) {
    return (chapterNumber(chapterOf(id)) - 1) * difficultyOfStage(id).stagesPerChapter + positionOf(id) - 1;
}

// Gives the counter itself, created as 0 when missing, so that recordWin and advanceTo can write
// through it.
int& stagesWon(Role& role, int id) {
    return role.state<CampaignProgress>().won[difficultyOfStage(id).id];
}

bool isOpen(Role& role, int id) {
    return stagesBefore(id) <= stagesWon(role, id);
}

// Turns the count of wins back into the id of the next stage to win. With 10 stages a chapter, 23
// wins give chapter 23 / 10 + 1 = 3 and position 23 % 10 + 1 = 4. The cap keeps the result on the
// last stage once all are won.
int furthestStage(Role& role, const Difficulty& difficulty) {
    const int perChapter = difficulty.stagesPerChapter;
    const int before =
        std::min(role.state<CampaignProgress>().won[difficulty.id], chapterCount * perChapter - 1);
    return stageId(chapterId(difficulty.id, before / perChapter + 1), before % perChapter + 1);
}

// A cleared stage without an entry in flawed has full stars, so an entry exists just for stages
// that lack some.
int starsOf(Role& role, int id) {
    if (!hasCleared(role, id)) return 0;
    const std::map<int, int>& flawed = role.state<CampaignProgress>().flawed;
    return flawed.contains(id) ? flawed.at(id) : starsPerStage;
}

// The stage must be open: an open stage that is not cleared is the next in order, so one more win
// clears exactly that stage. A repeat with fewer stars keeps the better result.
void recordWin(Role& role, int id, int stars) {
    // Read before the counter moves; afterwards a first win would already look like full stars, as
    // no flaw is stored for it yet.
    const int best = std::max(stars, starsOf(role, id));
    if (!hasCleared(role, id)) ++stagesWon(role, id);
    std::map<int, int>& flawed = role.state<CampaignProgress>().flawed;
    flawed.erase(id);
    if (best < starsPerStage) flawed[id] = best;
}

int triesLeft(Role& role, const StageRow& stage) {
    return stage.max_count - role.today<CampaignTries>().used[stage.id];
}

bool hasClaimed(Role& role, int chapter) {
    return std::ranges::count(role.state<CampaignProgress>().claimed, chapter) > 0;
}

/// Refuses a stage that the role cannot play now.
const StageRow& playableStage(Role& role, int id) {
    const StageRow& stage = required(conf().Copy->getFbInfo(id));
    const Difficulty& difficulty = difficultyOfStage(id);
    require(isOpen(role, id));
    require(role.level() >= difficulty.openLevel, status::levelTooLow);
    require(triesLeft(role, stage) > 0 && role.property(property_index::TILI) >= difficulty.stamina,
            status::notEnoughCount);
    return stage;
}

/// Charges for a won fight or a sweep, and pays it.
StageSweepReply reap(Role& role, const StageRow& stage, std::vector<Reward> loot = {}) {
    // Stamina and tries are not checked here, so callers go through playableStage first.
    role.spendProperty(property_index::TILI, difficultyOfStage(stage.id).stamina);
    ++role.today<CampaignTries>().used[stage.id];

    // Doubles the drops rolled below, but not the loot that the caller hands in.
    const int dropFactor = takeDoubling(role, doubleDropCard);
    for (const WeightedReward& drop : secretsOfStage(stage.id).awards) {
        // A weight of 30 drops on rolls 1 to 30, and a weight of 100 on any roll.
        if (rng().between(1, 100) > drop.weight) continue;
        // A drop of what the first win gives already joins its line: one item, one line of the result.
        const auto same = std::ranges::find(loot, drop.id, &Reward::id);
        if (same != loot.end())
            same->amount += drop.amount * dropFactor;
        else
            loot.push_back({drop.id, drop.amount * dropFactor});
    }
    // The try is already counted above, so maxCount is what remains after this run.
    StageSweepReply gains{.sId = stage.id,
                          .maxCount = triesLeft(role, stage),
                          .exp = stage.exp * takeDoubling(role, doubleExpCard),
                          .moneyJb = stage.money_jb * takeDoubling(role, doubleGoldCard),
                          .items = role.grant(loot)};
    role.grant(Currency::gold, gains.moneyJb);
    role.addExp(gains.exp);
    role.did(Event::winStage);
    return gains;
}

ChapterReply sendChapter(Role& role, const ChapterRequest& request) {
    ChapterReply reply{.award = hasClaimed(role, request.cId)};
    for (const int id : required(conf().Copy->getChapterInfo(request.cId)).levels) {
        if (isOpen(role, id))
            reply.fbInfo.push_back(
                {id, starsOf(role, id), triesLeft(role, required(conf().Copy->getFbInfo(id)))});
    }
    // A chapter in which no stage is open yet is refused rather than shown empty.
    require(!reply.fbInfo.empty());
    return reply;
}

StarChestReply claimStarChest(Role& role, const StarChestRequest& request) {
    const ChapterRow& chapter = required(conf().Copy->getChapterInfo(request.stype));
    for (const int id : chapter.levels) require(starsOf(role, id) == starsPerStage);
    require(!hasClaimed(role, chapter.id));
    // Remembered so that a second claim fails the check above.
    role.state<CampaignProgress>().claimed.push_back(chapter.id);
    role.grant(chapter.award);
    return {};
}

StageSweepReply sweep(Role& role, const StageSweepRequest& request) {
    const StageRow& stage = playableStage(role, request.fId);
    require(starsOf(role, stage.id) == starsPerStage && maySweep(role.vip(), role.level()));
    return reap(role, stage);
}

/// A defeat costs nothing.
StageFightReply fightStage(Role& role, const StageFightRequest& request) {
    const StageRow& stage = playableStage(role, request.sId);
    const StageSecrets& secrets = secretsOfStage(stage.id);
    const FightReport report = fight(role, monsters(secrets.army, secrets.power));
    if (!report.won()) return {.fightReport = report, .sId = stage.id, .maxCount = triesLeft(role, stage)};

    // Must be read before recordWin, after which the stage counts as cleared and the first-win
    // gifts would be lost.
    const bool isFirstWin = !hasCleared(role, stage.id);
    const int diamonds = isFirstWin ? secrets.money_zs : 0;
    recordWin(role, stage.id, report.start);
    role.grant(Currency::diamonds, diamonds);
    const StageSweepReply gains = reap(role, stage, isFirstWin ? secrets.auto_gift : std::vector<Reward>{});
    return {.fightReport = report,
            .sId = stage.id,
            .maxCount = gains.maxCount,
            .moneyJb = gains.moneyJb,
            .moneyZs = diamonds,
            .exp = gains.exp,
            .items = gains.items};
}

// Makes the stage the next one to win, not a won one. The count is set outright, so it can also go
// down, and the stored flaws stay as they are.
void advanceTo(Role& role, int id) {
    stagesWon(role, id) = stagesBefore(required(conf().Copy->getFbInfo(id)).id);
}

}  // namespace

// Strict where isOpen is not: with 23 wins, the stage with 23 before it is open but not cleared,
// while the one with 22 before it is cleared.
bool hasCleared(Role& role, int stageId) {
    return stagesBefore(stageId) < stagesWon(role, stageId);
}

void installCampaign(Rules& rules) {
    rules.on(sendChapter);
    rules.on(claimStarChest);
    rules.on(sweep);
    rules.on(fightStage);
    rules.onLogin.add([](Role& role, RoleDataReply& reply) {
        for (const Difficulty& difficulty : difficulties)
            reply.fbInfos[difficulty.id] = furthestStage(role, difficulty);
    });
    rules.onVeteran.add([](Role& role) {
        for (const int id : veteranStages) advanceTo(role, id);
        // starsOf looks at a flaw just for cleared stages, so these show because advanceTo has
        // counted them as won.
        for (const auto& [id, stars] : veteranFlaws) role.state<CampaignProgress>().flawed[id] = stars;
    });
    rules.command("stage FURTHEST_STAGE_ID",
                  [](const Command& line) { advanceTo(line.role(), line.number(1)); });
}

}  // namespace gb::dev
