#pragma once

#include "engine/scene/node.h"
#include "message/campaign.h"

namespace gb {

class Layout;
struct StageRow;

/// One stage on a chapter's path: its keeper, stars, chest and sweep button. It starts fights and sweeps.
class StageCell : public Node {
public:
    /// `layout` has the templates; `position` counts from 1.
    StageCell(const Layout& layout, int position);

    /// Where the keeper of the stage at that position stands on the path.
    static Vec2 placeOf(int position);

    void show(const StageEntry& entry);
    /// For a stage that has just been opened.
    void flyIn();
    void setTries(int tries);
    int stageId() const { return entry_.fId; }

private:
    void showKeeper(const StageRow* row);
    void showStars();
    void speakAfter(double delay);
    void speak();
    bool hasStamina() const;
    void onStageTap();
    void fight();
    void onSweepTap();

    int position_;
    StageEntry entry_;
    Node& face_;
    Node& bubble_;
    size_t nextLine_ = 0;
};

}  // namespace gb
