#pragma once

#include "features/guide/guide_mgr.h"
#include "frame/base_view.h"

namespace gb {

class Spotlight;
struct DialogueRow;
struct GuideRow;

/// The guide's one effect, and its clips.
namespace guide_effect {
inline constexpr int id = 404816;
enum Clip { finger, gathering, arrival, burst };
}  // namespace guide_effect

/// Shows a step of the guide or a plot: first its pages of speech, then the finger on its target.
class GuideView : public BaseView {
public:
    GuideView() : BaseView({.showtype = view_show_type::GUIDE}) {}

    void enterGuide(GuideEntry entry);
    /// The speaker appears out of a swirl of light.
    void playNewerEffect();

private:
    void init() override;
    void showNextPage();
    void showPage(const DialogueRow* page);
    void goToTarget();
    void playDeviceEffect(const Callback<>& done);
    void skip();
    /// In its own place, or in the one that the screen beneath names.
    void placeSkipButton();
    /// Closes first, since what follows a plot may be another.
    void closeAndEndPlot();

    Callback<> endPlotCall_;
    const GuideRow* config_ = nullptr;
    /// The next page.
    size_t speakIndex_ = 0;
    Spotlight* spotlight_ = nullptr;
    /// Where the layout puts the skip button.
    Vec2 skipPlace_;
};

namespace _viewname {
inline constexpr ViewName<GuideView> GUIDE_VIEW{"GUIDE_VIEW", "guide.GuideView"};
}

}  // namespace gb
