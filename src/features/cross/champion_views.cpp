/*
 * Holds what the champion pages of two contests share: a base view for worshipping the champion
 * and a function that fills the reward list. A derived view calls initWorship() once to bind the
 * button and show placeholders, then showChampion() and showWorships() as its data arrives.
 * fillRewardList() keeps no state and rebuilds the list from scratch on each call.
 */
#include "features/cross/champion_views.h"

#include <algorithm>

#include "cache/player.h"
#include "conf/sys.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/common/item_cell.h"
#include "features/common/place_badge.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int worshipEffect = 404826;
constexpr int worshipMovement = 4;
constexpr size_t rewardSlots = 3;

}  // namespace

void WorshipView::initWorship(const char* award, std::function<void()> worship) {
    onTap("Button_worship", std::move(worship));
    // Stands in until real data comes: no name, the boy's picture and a count of zero.
    showChampion("", 1);
    label("Text_count").setText("0");
    label("Text_award").setNumber(conf().Sys->getValue(award).whole());
    after(0.1, [this] { mgr().effect->playOn(child("Effect"), worshipEffect, worshipMovement); });
}

void WorshipView::showChampion(const std::string& name, int sex) {
    label("Text_name").setText(name);
    child("Image_girl").setVisible(sex == 2);
    child("Image_boy").setVisible(sex != 2);
}

// Any nonzero `todayMb` both blocks the button and dims it.
void WorshipView::showWorships(int count, int todayMb) {
    label("Text_count").setNumber(count);
    Button& button = this->button("Button_worship");
    button.setEnabled(todayMb == 0);
    button.setBright(todayMb == 0);
}

void fillRewardList(ListView& list, Owned<> champion, std::vector<const CrossRewardRow*> rows,
                    const RewardListLook& look) {
    // Only the caller's pointers, taken by value, are sorted; the table's rows stay where they
    // are.
    std::ranges::stable_sort(rows, {}, &CrossRewardRow::id);
    list.clear();
    // Adopted after the clearing, which would otherwise remove it, and before the rows, so that it
    // heads the list.
    Node& preview = list.content().adopt(std::move(champion));
    const int sex = cache().Player->getRoleSex() == 2 ? 2 : 1;
    // Sex and head number are joined without a separator: sex 1 with head 12 gives
    // res/head/112.png.
    preview.child<Sprite>("Image_head").setImage(fmt::format("res/head/{}{}.png", sex, look.championHead));
    preview.child<Sprite>("Image_title").setImage(look.title);
    for (const CrossRewardRow* row : rows) {
        Node& line = list.appendRow();
        // Ids 1 and 2 show a medal with digits, the others their name as text.
        const bool medal = row->id == 1 || row->id == 2;
        line.child<Sprite>("Image_rank").setVisible(medal);
        auto& digits = line.child<DigitLabel>("Digits_place");
        digits.setVisible(medal);
        if (medal) {
            showRewardMedal(line.child<Sprite>("Image_rank"), digits, row->id);
        }
        line.child<Label>("Text_place").setVisible(!medal);
        line.child<Label>("Text_place").setText(row->name);
        // The last item of the row comes first.
        std::vector<Reward> items(row->items.rbegin(), row->items.rend());
        // Cut after the reversal: from A, B, C, D the row shows D, C, B, while cutting first would
        // show C, B, A. The minimum keeps a shorter row from being padded with empty rewards.
        items.resize(std::min(items.size(), rewardSlots));
        line.child<RewardRow>("Rewards").setRewards(items);
    }
}

}  // namespace gb
