/*
 * Draws one item into a row of the bag list, with buttons that suit its kind and state. fill looks
 * up the config row, has reset wipe what an earlier item left in the node, and hands over to the
 * filler for the item's kind, which turns on the parts it needs. A PackPanle can be a temporary,
 * so callbacks that outlive fill hold a copy of the ItemPtr and refer to the row's nodes, never to
 * `this`.
 */
#include "features/bag/pack_panle.h"

#include <array>

#include "cache/card_stats.h"
#include "cache/equipment_stats.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "conf/conf_mgr.h"
#include "conf/item.h"
#include "conf/props.h"
#include "features/bag/pack_view.h"
#include "features/bag/pro_message_view.h"
#include "features/bag/prop_actions.h"
#include "features/card/level_up_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/equipment/strengthen_view.h"
#include "features/fruit/fruit_dialogs.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"
#include "features/rune/rune_lv_view.h"
#include "features/rune/rune_parts.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

using namespace item_property;
using property_index::ATK;
using property_index::MAX_HP;

constexpr int newItemGlow = 404084;
// Worn equipment below this quality gets its mark but no buttons.
constexpr int lowestGrowableQuality = 4;
/// Properties above this are percentages.
constexpr int lastPlainStat = 200;

/// What a card shows, and a piece of no known part.
constexpr std::array<int, 2> basicStats{ATK, MAX_HP};

/// Nothing for an item without a timer.
std::optional<int64_t> secondsLeftOn(const ItemRecord& item) {
    // A remaining time on the record is taken as it stands; otherwise it is worked out from the
    // elapsed time.
    if (item.propertys.contains(secondsLeft)) return item.propertys.get(secondsLeft);
    if (!item.propertys.contains(secondsElapsed)) return std::nullopt;
    const int limit = props::isRenameCard(item.mId) ? conf().Item->getItemTimelimit(item.mId).value_or(0)
                                                    : props::timedEggSeconds;
    // Goes below zero once the limit has passed: a limit of 600 with 750 elapsed gives -150, and
    // showMessageLine then hides its line.
    return int64_t{limit} - item.propertys.get(secondsElapsed);
}

void openDetails(const ItemRecord& item) {
    if (conf().Item->getType(item.mId) == pack_type::MATERIAL) {
        cache().Player->saveMaterialJumpData({ReturnPoint::Screen::packView, PackView::materialsTab});
    }
    showHeldItem(item);
}

// `offer` takes a bare function pointer with the item as its one argument, so these small
// functions settle in their bodies which view and page to open.
void openPropTips(const ItemRecord& item) {
    mgr().ViewMgr->showView(_viewname::PRO_TIPS).setData(item);
}

void openLevelUp(const ItemRecord& card) {
    openCardGrowth(card);
}

void openEvolution(const ItemRecord& card) {
    openCardGrowth(card, growth_page::evolution);
}

void openStrengthenPage(const ItemRecord& piece) {
    openStrengthening(piece, StrengthenView::strengthenPage);
}

void openRefinePage(const ItemRecord& piece) {
    openStrengthening(piece, StrengthenView::refinePage);
}

void openRuneUpgrade(const ItemRecord& rune) {
    mgr().ViewMgr->showView(_viewname::RUNE_LV).setSelectIndex(rune.index);
}

void openSale(const ItemRecord& material) {
    mgr().ViewMgr->showView(_viewname::FRUIT_COMPOSE_SELL).setData(material);
}

}  // namespace

PackPanle::PackPanle(Node& row, ItemPtr item)
    : row_(row),
      item_(std::move(item)),
      first_(row.child<Button>("Button_Using")),
      second_(row.child<Button>("Button_Using10")) {}

void PackPanle::fill() {
    // An id without a config row is drawn from this empty one, so that reset and the switch need
    // no null check.
    static const ItemRow unknown;
    const ItemRow* found = conf().Item->getItemConf(item_->mId);
    const ItemRow& row = found ? *found : unknown;
    reset(row);
    switch (row.type.value_or(0)) {
        // fillFragment reads `row.args` without testing it, so it relies on the test made here.
        case pack_type::PRO: return row.sp_type > 0 && row.args ? fillFragment(row) : fillProp(row);
        case pack_type::EQUIPMENT: return fillEquipment(row);
        case pack_type::SPRITE: return fillCard(row);
        case pack_type::RUNE: return fillRune(row);
        case pack_type::MATERIAL: return fillMaterial(row);
    }
}

void PackPanle::reset(const ItemRow& row) {
    row_.setTag(item_->mId);
    // A countdown started for the item shown before would otherwise go on writing its time into
    // this row.
    row_.timers().cancelAll();
    row_.clockTimers().cancelAll();
    // The fillers turn on what they need but do not turn off the rest, so a part missing from this
    // list would stay visible from the previous item.
    for (const char* part : {"Text_about", "Text_message", "Stats", "Image_mark", "Image_type",
                             "Button_Using", "Button_Using10"}) {
        row_.child(part).setVisible(false);
    }
    ItemCell& cell = row_.child<ItemCell>("Cell");
    cell.setRecord(*item_);
    cell.onTap({&row_, [item = item_] { openDetails(*item); }});
    row_.child<Label>("Text_name").setText(conf().Item->getName(*item_));
    row_.child<Label>("Text_name").setTextColor(COLOR[qualityOf(item_->mId)]);
    row_.child<Stars>("Stars").setCount(qualityOf(item_->mId));
    row_.child<Sprite>("Image_grade").setImage(row.zhuan > 0 ? assetAt("icon.ZHUAN", row.zhuan) : "");

    Node& glow = row_.child("Glow");
    // Cleared even when the item is not new, since the row may still carry the glow of another.
    glow.removeAllChildren();
    if (item_->isNew) mgr().effect->playOn(glow, newItemGlow);
}

void PackPanle::offer(Button& button, const std::string& title, void (*action)(const ItemRecord&),
                      bool enabled) {
    button.setVisible(true);
    button.setTitle(title);
    button.onTap({&row_, [action, item = item_] { action(*item); }});
    // Set on every call, because a row reused after a maxed card would otherwise keep its button
    // disabled.
    button.setEnabled(enabled);
}

void PackPanle::showDescription(const std::string& text) {
    row_.child<Label>("Text_about").setText(text);
    row_.child("Text_about").setVisible(true);
}

void PackPanle::showMark(std::string_view picture) {
    row_.child<Sprite>("Image_mark").setImage(picture);
    row_.child("Image_mark").setVisible(true);
}

void PackPanle::showStats(std::span<const int> ids) {
    Node& stats = row_.child("Stats");
    stats.setVisible(true);
    auto id = ids.begin();
    // Packs the positive stats into the slots in the order of `ids`, without gaps. With {ATK,
    // MAX_HP} and ATK at 0, the first slot takes MAX_HP and the search then stands at the end, so
    // the remaining slots are hidden. Stats beyond the number of slots are not shown.
    for (Node* slot : stats.children()) {
        id = std::find_if(id, ids.end(), [&](int stat) { return item_->propertys.get(stat) > 0; });
        slot->setVisible(id != ids.end());
        if (id == ids.end()) continue;
        slot->child<Sprite>("Image_stat").setImage(assetAt("font.FW", *id));
        slot->child<Label>("Text_value")
            .setText(G_transFormMoney(item_->propertys.get(*id)) + (*id > lastPlainStat ? "%" : ""));
        ++id;
    }
}

void PackPanle::showMessageLine(const ItemRow& row) {
    Label& line = row_.child<Label>("Text_message");
    // Tests whether the item has a timer, not whether time is left. An expired item stays in this
    // branch with the line hidden and does not fall through to the use limit.
    if (secondsLeftOn(*item_)) {
        // The time is read from the record again at each tick; nothing is counted down here.
        const auto showTime = [&line, item = item_] {
            const int64_t seconds = secondsLeftOn(*item).value_or(0);
            line.setText(tr("CONTEST_DEC1") + ':' + formatNumberToTimeString(seconds));
            line.setVisible(seconds > 0);
        };
        showTime();
        row_.everyOnClock(1, showTime);
    } else if (row.is_limit != 0) {
        // A limit of 3 with 5 uses counted shows 0, not -2.
        line.setText(tr("PACK_COUT", std::max(row.is_limit - cache().Pack->getusenums(row.id), 0)));
        line.setVisible(true);
    }
}

void PackPanle::fillProp(const ItemRow& row) {
    showDescription(row.describe);
    showMessageLine(row);
    // This changes the title alone; the button calls activateProp either way.
    const bool early = props::isEventDoubleCard(row.id) && cache().Player->getSeverTime() <= row.use_time;
    offer(first_,
          early                       ? tr("DOUBLE_DEC21")
          : row.id == props::timedEgg ? tr("PACK_DEC1")
                                      : tr("PACK_USE"),
          activateProp);
    if (item_->amount > 1 && row.is_use_all > 0) offer(second_, tr("PACK_USE10"), useTen);
}

void PackPanle::fillFragment(const ItemRow& row) {
    showDescription(fmt::format("{}{}/{}", tr("DEC_NEW_42"), item_->amount, row.args->arg2));
    showMessageLine(row);
    // With 30 pieces of 50 the button opens the tips; from 50 on it activates the item.
    item_->amount >= row.args->arg2 ? offer(first_, tr("DEC_NEW_43"), activateProp)
                                    : offer(first_, tr("PACK_DEC1"), openPropTips);
    if (item_->amount > 1 && row.is_use_all > 0) offer(second_, tr("PACK_DEC1"), useTen);
}

void PackPanle::fillEquipment(const ItemRow& row) {
    const std::span<const int> stats = statsOfPart(row.part.value_or(0));
    showStats(stats.empty() ? std::span<const int>(basicStats) : stats);
    if (item_->index <= slot_range::wornEquipment) {
        // A piece that is not worn gets a button only if one of these two growth values is above
        // 0.
        const bool grown =
            ConfMgr::getItemQhLV(item_->propertys) > 0 || ConfMgr::getItemJh(item_->propertys) > 0;
        if (grown) offer(first_, tr("PACK_TUIHUA"), openRebirth);
        return;
    }
    showMark("bag.worn");
    if (qualityOf(row.id) < lowestGrowableQuality) return;
    offer(first_, tr("PACK_STRENG"), openStrengthenPage);
    offer(second_, tr("PACK_REFINING"), openRefinePage);
}

void PackPanle::fillCard(const ItemRow& row) {
    const PropertyMap& propertys = item_->propertys;
    showStats(basicStats);
    row_.child<Sprite>("Image_type")
        .setImage(assetAt("icon.PET_TYPE", conf().Item->getICardType(*item_).value_or(1)));
    row_.child("Image_type").setVisible(true);
    // Tested before partnerSlot, since both marks use the same sprite. The early return also keeps
    // openRebirth away from a fielded card, whose two buttons are disabled, not hidden, when there
    // is nothing left to gain.
    if (propertys.get(battleSlot) > 0) {
        showMark("bag.fielded");
        offer(first_, tr("PACK_JINGHUA"), openEvolution, !G_CardisMax(*item_));
        offer(second_, tr("PACK_LVUP"), openLevelUp, !G_CardisEqualToHero(*item_));
        return;
    }
    if (propertys.get(partnerSlot) > 0) showMark("bag.partner");
    const bool grown = ConfMgr::getLv(propertys) > 1 || propertys.get(item_property::stage) > 0 ||
                       propertys.get(evolutionSteps) > 0;
    if (grown || row.old_id > 0) offer(first_, tr("PACK_TUIHUA"), openRebirth);
}

void PackPanle::fillRune(const ItemRow& row) {
    showStats(statsOfRune(*item_));
    if (item_->index < slot_range::wornRunes) return;
    showMark("bag.worn");
    const int level = item_->propertys.get(runeLevel);
    // Disabled at the rune's top level and at the player's own: with a top of 60 and a player at
    // 35, a rune at 34 can be upgraded and one at 35 cannot.
    offer(first_, tr("DEC_NEW_02"), openRuneUpgrade,
          level != row.max_lvl && level != cache().Player->getLevel());
}

void PackPanle::fillMaterial(const ItemRow& row) {
    showDescription(row.describe);
    offer(first_, tr("PACK_DECS_SELL"), openSale);
}

}  // namespace gb
