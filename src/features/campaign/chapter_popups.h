#pragma once

#include <span>

#include "frame/base_view.h"

namespace gb {

class RewardRow;
struct Reward;
struct StageEntry;
struct StageSweepReply;
enum class fight_vs_type;

/// What a stage gives.
class CopyAwardView : public BaseView {
public:
    CopyAwardView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const StageEntry& stage);
};

/// Offers the star chest of a chapter whose stars are full.
class CopyPerfectView : public BaseView {
public:
    CopyPerfectView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(int chapterId);
    void onCloseSelfView() override;

private:
    void init() override;

    int chapterId_ = 0;
};

/// Offers the next chapter.
class CopyPassView : public BaseView {
public:
    CopyPassView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(int chapterId);

private:
    void init() override;
    void goToNextChapter();
};

/// Lists the results of a series of sweeps, and asks for each but the first.
class CopyWipeView : public BaseView {
public:
    CopyWipeView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(int stageId, fight_vs_type kind);
    void rWipeInfo(const StageSweepReply& reply);
    void onCloseSelfView() override;

private:
    void init() override;

    int stageId_ = 0;
    int sweepCount_ = 0;
    int results_ = 0;
    Timer nextSweep_;
};

namespace _viewname {
inline constexpr ViewName<CopyAwardView> CHAPTER_AWARD{"CHAPTER_AWARD", "copy.CopyAwardView"};
inline constexpr ViewName<CopyPerfectView> COPY_PERFECT_VIEW{"COPY_PERFECT_VIEW", "copy.CopyPerfectView"};
inline constexpr ViewName<CopyPassView> COPY_PASS_VIEW{"COPY_PASS_VIEW", "copy.CopyPassView"};
inline constexpr ViewName<CopyWipeView> COPY_WIPE{"COPY_WIPE", "copy.CopyWipeView"};
}  // namespace _viewname

inline constexpr size_t chestSlots = 3;

/// Shows the first `slots` rewards, each with its name and amount below it.
void fillSlots(RewardRow& row, std::span<const Reward> rewards, size_t slots);
/// Opens `COPY_PASS_VIEW` if a chapter has just been won and that has not been said yet.
void announceFinishedChapter(int chapterId);

}  // namespace gb
