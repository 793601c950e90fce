#pragma once

#include "cache/worn.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/equipment.h"

namespace gb {

/// Strengthens and refines the worn pieces of quality 4 and up, one at a time.
class StrengthenView : public BaseView {
public:
    StrengthenView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    enum Page { strengthenPage = 1, refinePage };

    void setData(const ItemRecord& piece) { index_ = piece.index; }
    void setShowPageView(int page);

    /// Plays a successful strengthening.
    void severCallBack(const StrengthenReply& reply, bool automatic);
    /// Plays a successful refining.
    void JLseverCallBack(const ItemPtr& piece);
    /// Sets the refining's material, or clears it for null.
    void updateLiftFrame(ItemPtr material);
    /// Reads the worn pieces again, and drops what is still being played of their past.
    void getCacheEquipment();
    /// Stores the piece, and if it is the one shown draws it and takes requests again.
    void updateEquipmentListData(const ItemPtr& piece);

private:
    /// The steps of one reply, played one after another.
    struct Replay {
        /// As it stands after the steps played so far.
        ItemRecord piece;
        std::vector<int> gains;
        size_t played = 0;
        double speed = 1;
        ItemPtr result;
    };

    void init() override;
    bool switchPage(int page);
    void browse(int direction);
    /// Null when nothing that can grow is worn at `index_`.
    ItemPtr shown() const;
    void store(const ItemPtr& piece);
    void refresh();

    void showStrengthening(const ItemRecord& piece);
    void showCurrent(const ItemRecord& piece);
    void strengthen(StrengthenRequest::Flag flag);
    void playStep(Replay replay);
    void playSummary(const Replay& replay);
    void pulseValues(double speed);
    void cutShort();

    void showRefining(const ItemRecord& piece);
    void chooseMaterial();
    void refine();

    WornItems allEquipmentList_;
    /// The wear position of the piece shown.
    int index_ = 0;
    int page_ = strengthenPage;
    PageButton tabs_;
    ItemPtr material_;
    /// While the steps of an automatic strengthening play.
    bool locked_ = false;
    /// What the last reply made of its piece, until that has been shown.
    ItemPtr willdata_;
    Weak<Node> hitEffect_;
};

namespace _viewname {
inline constexpr ViewName<StrengthenView> EQUIPMENT_QH{"EQUIPMENT_QH", "equipment.StrengthenView"};
}

void openStrengthening(const ItemRecord& piece, StrengthenView::Page page);

}  // namespace gb
