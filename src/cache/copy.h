#pragma once

#include "cache/base_cache.h"
#include "cache/tower.h"
#include "conf/campaign/stage_id.h"
#include "message/battle.h"
#include "message/campaign.h"

namespace gb {

using ChapterRecord = ChapterReply;

/// The player's way through the campaign. A chapter is fetched once a login, then kept up to date here.
class CopyCache : public BaseCache, public TowerFields {
public:
    /// A stage has just been opened, and the chapter screen has not flown it in yet.
    bool hasNew = false;
    /// A chapter has just been won, and the player has not been told yet.
    bool hasFinish = false;
    /// The difficulty chosen on the map.
    int curHardLevel = campaign::normal.id;

    void init() override;

    // The furthest opened stages. Within a chapter they keep the value that the login gave.
    void setZjInfo(const IntMap& fbInfos) { state_.furthest = fbInfos; }
    /// 0 for a number that is no difficulty.
    int furthestStage(int difficulty) const;
    int getBaseFbMax() const { return furthestStage(campaign::normal.id); }
    int getSuperFbMax() const { return furthestStage(campaign::elite.id); }
    int getEmengFbMax() const { return furthestStage(campaign::nightmare.id); }
    bool hasReached(int stageId) const;

    // The current chapter: the one that the chapter screen shows.
    int getId() const { return state_.id; }
    void setChapterId(int chapterId) { state_.id = chapterId; }
    /// Null until its record has arrived.
    const ChapterRecord* getData() const;
    /// Makes that chapter the current one first.
    const ChapterRecord* getData(int chapterId);
    /// False, and no change, when there is no next chapter.
    bool gotoNext();
    int getChapterStars() const;
    /// Whether its star chest has been claimed.
    bool get30Award() const;
    bool canClaimChest() const;

    void initData(const ChapterRecord& record, int chapterId);
    void set30Award(int chapterId);
    void setTries(int stageId, int tries);
    /// Takes the outcome of a fight; a lost one has no stars.
    void updateData(int stageId, int stars, int tries);

    /// The arena's ladder as it was last laid out.
    const std::vector<ArenaRank>& getJJCData() const { return state_.jjcData; }
    void setJJCData(std::vector<ArenaRank> ladder) { state_.jjcData = std::move(ladder); }
    /// On which side the arena's ladder begins: 1 or 2.
    int getJJCFlag() const { return state_.jjcFlag; }
    /// The player has taken the place at that position of the ladder.
    void updateJJCFlag(int index);

private:
    struct State {
        std::map<int, ChapterRecord> chapterInfo;
        int id = 0;
        IntMap furthest;
        std::vector<ArenaRank> jjcData;
        int jjcFlag = 1;
    };

    StageEntry* findStage(int stageId);
    void openStageAfter(int stageId);

    State state_;
};

}  // namespace gb
