#pragma once

#include <array>
#include <optional>

#include "features/arena/athletics_compare_view.h"
#include "frame/base_view.h"
#include "message/island.h"

namespace gb {

/// One player's six islands, the player's own or another's: the view mode visits and rescues, the rob
/// mode shows what each island would yield and starts the raid.
class DigMainFrame : public BaseView, public CompareReceiver {
public:
    DigMainFrame() : BaseView({.showtype = view_show_type::UI}) {}

    /// Shows one of the island cache's two records, which it keeps showing as they change.
    void setData(IslandsRecord& record, std::optional<IslandsAsk> type = {});
    /// Redraws that island's slot after a merge.
    void initItem(const IslandRecord& island);
    /// The counts line and the badges from the player's own counts.
    void updateCount();
    /// The clouds that pass when another map comes in.
    void playActionCallBack();
    /// As a tap on that island.
    void callByid(int daoId);
    void comPareCalllBack(const CompareReply& reply) override;
    void onCloseSelfView() override;

    bool isRobMode() const { return mode_ != IslandsAsk::view; }
    bool showsOwn() const { return own_; }

private:
    /// What a slot's touch area holds: an island, a marker {state 4} or {state 5}, or nothing.
    using SlotData = std::optional<IslandRecord>;

    void init() override;
    /// Null before any `setData`.
    IslandsRecord* shown() const;
    void setMode();
    void resetSlot(int daoId);
    void markNextIslands(int highest);
    void setRedPoint(int64_t helps, int64_t robsLeft);
    void showCounts(int64_t helps, int64_t robsLeft, int64_t guardsLeft);
    void everySecond();
    void showTimer(const IslandRecord& island);
    void tapSlot(int daoId);
    void rob(int daoId, const IslandRecord* island);
    void visit(int daoId, int state);
    void compare();
    void backToOwnMap();
    void startGuide();

    Node& slot(int daoId) const;
    Node& markers(int daoId) const;
    /// Null while the island has no information panel.
    Node* info(int daoId) const;
    bool isExhausted(const IslandRecord& island) const;

    bool ownRecord_ = true;
    bool hasRecord_ = false;
    bool own_ = true;
    IslandsAsk mode_ = IslandsAsk::view;
    int robMax_ = 0;
    int guardMax_ = 0;
    std::vector<int> islandRobMax_;
    int robsShown_ = 0;
    Vec2 countsShift_;
    Vec2 compareShift_;
    std::array<SlotData, islandCount> slots_;
    Weak<Node> guide_;
};

namespace _viewname {
inline constexpr ViewName<DigMainFrame> DIG_MIAN{"DIG_MIAN", "dig.DigMainFrame"};
}

}  // namespace gb
