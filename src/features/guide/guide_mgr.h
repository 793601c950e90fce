#pragma once

#include <initializer_list>

#include "engine/base/callback.h"

namespace gb {

/// What the guide's overlay is asked to show.
struct GuideEntry {
    /// A row of the guide table.
    int id = 0;
    /// Runs once, when the row's dialogue is over or has been skipped.
    Callback<> endPlotCall;
};

/// Leads a new player from step to step. Features do not know which step is current: after the player has
/// done something, they name the steps that this would complete.
class GuideMgr : public Owner {
public:
    static constexpr int firstStep = 1001;
    static constexpr int finished = 9999;

    /// Takes the furthest step that the server holds; 0 for a new role.
    void initGuideId(int furthest);
    int guideId() const { return guideId_; }
    /// Whether steps are left for the player, whose overlay and its skip button may stand over any screen.
    bool isRunning() const;

    /// Shows the current step in the main scene.
    void startGuide();
    /// Goes on when the current step is one of these.
    void continueGuide__(std::initializer_list<int> steps);
    /// Finishes the guide if the current step is its last.
    void checkGuideEnd();
    /// Finishes the guide for good.
    void killGuide();
    /// Closes the overlay and stays at the step.
    void pauseGuide();

    /// Plays a dialogue over the scene that is shown, whatever the state of the guide.
    void startFightPlot(const GuideEntry& entry);

private:
    void continueGuide();
    /// False when no step is left.
    bool _checkNowGuide();
    void finish();

    int guideId_ = firstStep;
    int lastGuideId_ = 0;
};

}  // namespace gb
