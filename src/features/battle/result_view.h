#pragma once

#include "cache/fight.h"
#include "frame/base_view.h"

namespace gb {

class Armature;

/// What the victory and the defeat screen share: the glow, the caption that drops in, and the tap that
/// leaves.
class ResultView : public BaseView {
public:
    void onCloseSelfView() override;

protected:
    explicit ResultView(bool won) : BaseView({.showtype = view_show_type::UI}), won_(won) {}

    void init() override;
    /// Plays a clip in the animation layer, where it stays on its last picture.
    Armature& playClip(int effectId, int clip, int depth, Vec2 position = {});
    /// Drops the caption, which bounces and comes to rest 20 below `height`.
    void PlayWenzi(std::string_view image, float height, Callback<> onLanded = {});
    /// Shows one row of the layout with its value.
    Node& showAmount(std::string_view row, int64_t amount);
    void acceptTaps();

    bool isCanClick_ = false;

private:
    void notePress(const struct Touch& touch);
    void onPanelClickHandler();

    bool won_;
    bool fingerRested_ = true;
    bool pressLeaves_ = false;
    Timer restTimer_;
};

/// Leaves the battle scene for the screen of the stored battle's mode.
void takeExitRoute(bool won);

}  // namespace gb
