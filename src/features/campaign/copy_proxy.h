#pragma once

#include "features/navigation/navigation.h"
#include "message/battle.h"
#include "message/campaign.h"
#include "net/base_proxy.h"

namespace gb {

/// The campaign's chapters, chests and sweeps, and the replies to its stage battles.
class CopyProxy : public BaseProxy {
public:
    CopyProxy();

    void reqChapter(int chapterId);
    void reqStarChest(int chapterId);
    void reqSweep(int stageId);
    /// Keeps a jump until its chapter has arrived.
    void setJumpToData(const ChapterJump& jump) { jump_ = jump; }

private:
    void onChapter(const ChapterReply& reply, const ChapterRequest& request);
    void onStarChest(const StarChestReply& reply, const StarChestRequest& request);
    void onSweep(const StageSweepReply& reply);
    void onRFightResult(StageFightReply&& reply);

    std::optional<ChapterJump> jump_;
};

/// Back to the chapter of the stage, as a battle or a held level-up leaves for it.
void reopenChapter();

}  // namespace gb
