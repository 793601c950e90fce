/*
 * Runs a drawing machine whose items land in the cells of a bag, while a ring of five figures
 * turns to show the current level. A draw's reply plays the machine and flies the first item to
 * its cell; a summon's reply skips that. Both then go through land, landOne and turnRing in a
 * chain of timers and animation callbacks. The Block node is shown from the reply until the ring
 * has turned, so each branch of the chain has to end in turnRing. Cells, figures and ring
 * positions count from 1, the arrays behind them from 0.
 */
#include "features/cross/cross_machine_view.h"

#include <algorithm>
#include <memory>

#include "cache/cross.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/cross/cross.h"
#include "conf/sys.h"
#include "engine/anim/armature.h"
#include "engine/base/clock.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/cross/cross_proxy.h"
#include "features/cross/cross_spend_view.h"
#include "features/navigation/navigation.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int rulesPage = 16;
constexpr int figures = 5;
constexpr int levelLook = 404855;
constexpr int machineEffect = 404854;
constexpr int machineIdle = 0;
constexpr int machineDraws = 1;
constexpr int burstEffect = 404804;
constexpr int backdropEffect = 404826;
constexpr int backdropClip = 4;
constexpr float landingBurstScale = 0.7f;
constexpr float headerGlowScale = 0.35f;
constexpr double landingGap = 0.3;
constexpr double flightSeconds = 0.4;
// Longer than ringMove, so one step's movement ends before the next begins.
constexpr double ringStep = 0.15;
constexpr double ringMove = 0.075;
constexpr int tenDrawsVip = 3;

// A place on the ring: the offset from its centre and the figure's size there, both before
// ringZoom is applied.
struct RingPlace {
    Vec2 offset;
    float scale;
};
/// By ring position, from the front round to the left, on a ring of the least height.
constexpr RingPlace ringPlaces[figures] = {
    {{0, 0}, 1}, {{150, 20}, 0.8f}, {{75, 80}, 0.6f}, {{-75, 80}, 0.6f}, {{-150, 20}, 0.8f}};
constexpr float ringLeastHeight = 150;
/// How much larger the ring may stand where a tall screen gives it room.
constexpr float ringLargest = 1.4f;

/// The ring's size for the room that the screen leaves it.
float ringZoom(const Node& ring) {
    // A ring 180 high gives 1.2; one of 150 or less stays at 1, and from 210 upwards it stays at
    // 1.4.
    return std::clamp(ring.size().height / ringLeastHeight, 1.f, ringLargest);
}

// Positions run from 1 to 5 and wrap round: 5 moved by +1 becomes 1, and 1 moved by -1 becomes 5.
int nextPosition(int position, int direction) {
    const int next = position + direction;
    return next < 1 ? figures : next > figures ? 1 : next;
}

int costOf(int level) {
    const DrawLevelRow* row = conf().Cross->getSh_Item(level);
    // A level without a row costs 0.
    return row ? row->cost : 0;
}

// One setting holds both values: the level a summon leads to here, and its price in the next
// entry.
int summonLevel() {
    return conf().Sys->getValue("shlm_lz_call").at(1).whole();
}

int summonPrice() {
    return conf().Sys->getValue("shlm_lz_call").at(2).whole();
}

}  // namespace

void CrossXinView::init() {
    onTap("Button_rule", [] { showRules(rulesPage); });
    onTap("Button_draw", [this] { startDraw(); });
    onTap("Button_summon", [this] { summon(); });
    onTap("Button_sell", [this] { sell(); });
    onTap("Button_take", [this] { take(); });
    onTap("Button_exchange", [] { mgr().ViewMgr->showView(_viewname::CROSS_XIN_DUIHUAN).setData(); });
    onTap("Button_shop", [] { mgr().ViewMgr->showView(_viewname::CROSS_SHOP_SH).setData(); });
    CheckBox& ten = child<CheckBox>("Check_ten");
    ten.setSelected(false);
    ten.onChange({this, [this](bool ticked) { tenDrawsTicked(ticked); }});
    label("Text_summon_price").setNumber(summonPrice());
    label("Text_cost").setText("");
    label("Text_level").setText("");
    // The stored time is when the player last ticked the day box. With none stored, or one from
    // another day, summon() asks for confirmation again.
    const int64_t confirmed = MyUserDefault::getIntegerForKey(user_default_keys::CROSS_SH);
    confirmSummon_ = confirmed == 0 || !wallClock().sameDay(confirmed, wallClock().now());
    for (int cell = 1; cell <= cells; ++cell) showCell(cell);
    child("Block").setVisible(false);
    // Gives each figure a position before any record arrives; setData later places the ring by the
    // real level.
    placeRing(1);
    after(0.1, [this] {
        for (int figure = 1; figure <= figures; ++figure)
            mgr().effect->playOn(child(fmt::format("Figure_{}", figure)), levelLook, figure - 1);
        // The header glow stays within the header row.
        mgr().effect->playOn(child("Image_header"), machineEffect, machineIdle).setScale(headerGlowScale);
        mgr().effect->playOn(child("Effect_back"), backdropEffect, backdropClip);
    });
}

// The record is kept by pointer, not copied, so it must outlive its use here, and setSh writes the
// coin count into it.
void CrossXinView::setData(DrawMachineReply& record) {
    data_ = &record;
    bag_ = {};
    // The bag was emptied just before, so cells beyond the received items show nothing. Items
    // beyond the bag's size are not shown.
    for (size_t k = 0; k < record.items.size() && k < bag_.size(); ++k) bag_[k] = record.items[k];
    for (int cell = 1; cell <= cells; ++cell) showCell(cell);
    setSh();
    // Set before showLevel, which prints price_.
    price_ = costOf(record.lzId);
    placeRing(record.lzId);
    showLevel(record.lzId);
}

void CrossXinView::setSh() {
    if (!data_) return;
    // The cached amount replaces the one in the record, and startDraw then checks the same number
    // that the label shows.
    data_->resNum = int32_t(cache().Fortune->getSh());
    label("Text_coins").setNumber(data_->resNum);
}

// Null stands for both an empty cell and a number out of range. The pointer leads into bag_, so it
// must not be used after that cell is reset.
const DrawBagEntry* CrossXinView::cellAt(int cell) const {
    if (cell < 1 || cell > cells || !bag_[cell - 1]) return nullptr;
    return &*bag_[cell - 1];
}

bool CrossXinView::blocked() const {
    // The node's visibility is itself the flag; no separate state has to be kept in step with it.
    return child("Block").visible();
}

int CrossXinView::frontFigure() const {
    for (int figure = 1; figure <= figures; ++figure) {
        if (positions_[figure - 1] == 1) return figure;
    }
    return 0;
}

void CrossXinView::showCell(int cell) {
    Node& slot = child(fmt::format("Cell_{}", cell));
    const DrawBagEntry* entry = cellAt(cell);
    slot.child("Item").setVisible(entry != nullptr);
    if (entry) slot.child<ItemCell>("Item").setItem(entry->mId);
}

std::optional<int> CrossXinView::firstEmptyCell() const {
    for (int cell = 1; cell <= cells; ++cell) {
        if (!cellAt(cell)) return cell;
    }
    return std::nullopt;
}

void CrossXinView::startDraw() {
    if (!data_) return;
    // Having exactly the price is enough.
    if (data_->resNum < price_) return G_TipsOfstr(tr("DEC_NEW_52"));
    proxy().Cross->send_122002(child<CheckBox>("Check_ten").selected() ? 1 : 0);
}

void CrossXinView::tenDrawsTicked(bool ticked) {
    if (cache().Player->getVip() >= tenDrawsVip) return;
    // Below VIP 3 the tick is taken back at once, so startDraw does not ask for ten draws, and the
    // dialog offers the way to recharge.
    if (ticked) child<CheckBox>("Check_ten").setSelected(false);
    showTips({.richtext = tr("DEC_NEW_61"),
              .sure = {&mgr(), [] { G_GoReCharge(); }},
              .cancel = Callback<>{},
              .surestr = tr("SURE")});
}

void CrossXinView::serverChouCall(const MachineDrawReply& reply) {
    setBlocked(true);
    // Made at the first draw and reused afterwards.
    if (!machine_) machine_ = &mgr().effect->playOn(child("Machine"), machineEffect, machineDraws);
    if (!burst_) {
        burst_ = &mgr().effect->playOn(child("Machine"), burstEffect);
        // The burst waits, stopped and hidden, until the machine's animation reports the event a1.
        burst_->stop();
        burst_->setVisible(false);
    }
    Armature& machine = *machine_;
    machine.onEvent({this, [this](const std::string& event) {
                         if (event != "a1" || !burst_) return;
                         burst_->setVisible(true);
                         burst_->play(0);
                     }});
    // The entries and level are copied into the handler, because it runs when the animation ends
    // and the reply is only a reference.
    machine.onComplete(
        {this, [this, entries = reply.gots, level = reply.lzId] {
             const std::optional<int> cell = firstEmptyCell();
             // With nothing drawn or no free cell there is nowhere to fly to, but land must still
             // run to turn the ring and lift the block.
             if (entries.empty() || !cell) return land(entries, level);
             // The first drawn item flies from the machine to where it lands.
             Node& flight = child("Flight");
             ItemCell& icon = flight.adopt(makeNode<ItemCell>(72.f, false, false));
             icon.setItem(entries.front().mId);
             icon.setPosition(flight.toLocal(child("Machine").worldBounds().center()));
             // Start and target are both converted from world coordinates into those of the Flight
             // node, which carries the icon.
             const Vec2 target = flight.toLocal(child(fmt::format("Cell_{}", *cell)).worldBounds().center());
             icon.run(act::sequence({act::moveTo(flightSeconds, target),
                                     act::call(bind([this, entries, level] { land(entries, level); })),
                                     act::removeSelf()}));
         }});
    machine.play(machineDraws);
    setSh();
}

void CrossXinView::setLzCallBack(const SummonReply& reply) {
    setBlocked(true);
    // A summon has no machine animation, so its items land straight away.
    land(reply.gots, reply.lzId);
}

void CrossXinView::land(const std::vector<DrawBagEntry>& entries, int level) {
    // An entry without room is not shown: only as many land as there are empty cells, the last of them
    // letting the ring turn.
    size_t room = 0;
    for (int cell = 1; cell <= cells; ++cell) room += cellAt(cell) ? 0 : 1;
    const size_t landing = std::min(entries.size(), room);
    if (landing == 0) return turnRing(level);
    // The timers fire after this call has returned, so they share one copy of the entries. With
    // ten entries and four empty cells, four land at 0, 0.3, 0.6 and 0.9 seconds and the fourth
    // turns the ring.
    const auto shown = std::make_shared<const std::vector<DrawBagEntry>>(
        entries.begin(), entries.begin() + ptrdiff_t(landing));
    for (size_t k = 0; k < landing; ++k)
        after(landingGap * double(k), [this, shown, k, level] { landOne(*shown, k, level); });
}

void CrossXinView::landOne(const std::vector<DrawBagEntry>& entries, size_t next, int level) {
    const bool last = next + 1 == entries.size();
    const std::optional<int> cell = firstEmptyCell();
    // An entry without room is not shown; the last one still lets the ring turn.
    if (!cell) return last ? turnRing(level) : void();
    // The cell is taken now, though its icon appears only when the burst ends; otherwise the next
    // landing, 0.3 seconds later, could choose the same cell.
    bag_[*cell - 1] = entries[next];
    Node& slot = child(fmt::format("Cell_{}", *cell));
    Armature& burst = mgr().effect->playOn(slot, burstEffect, 0, EffectRequest::defaultDepth,
                                           bind([this, cell = *cell, last, level] {
                                               showCell(cell);
                                               if (last) turnRing(level);
                                           }));
    burst.setScale(landingBurstScale);
}

void CrossXinView::removeItem(const std::vector<DrawBagEntry>& removed) {
    for (const DrawBagEntry& entry : removed) {
        for (int cell = 1; cell <= cells; ++cell) {
            // Entries are matched by index rather than mId, which tells apart two of the same
            // item. The other cells do not move up, so a gap stays until firstEmptyCell finds it.
            if (!cellAt(cell) || cellAt(cell)->index != entry.index) continue;
            bag_[cell - 1].reset();
            showCell(cell);
            break;
        }
    }
}

void CrossXinView::placeRing(int level) {
    Node& ring = child("Ring");
    ring.settle();
    const Vec2 centre{ring.size().width / 2, ring.size().height / 2};
    const float zoom = ringZoom(ring);
    child("Machine").setScale(zoom);
    // For level 3, figures 3, 4, 5, 1 and 2 take positions 1 to 5. Levels outside 1 to 5 are
    // clamped to the nearest figure.
    for (int figure = 1; figure <= figures; ++figure) {
        // The level's figure stands in front, the next ones round the ring after it.
        const int position = ((figure - std::clamp(level, 1, figures)) % figures + figures) % figures + 1;
        positions_[figure - 1] = position;
        Node& node = child(fmt::format("Figure_{}", figure));
        // A movement still running would otherwise carry the figure away from its new place.
        node.stopAllActions();
        node.setPosition(centre + ringPlaces[position - 1].offset * zoom);
        node.setScale(ringPlaces[position - 1].scale * zoom);
    }
}

void CrossXinView::turnRing(int level) {
    price_ = costOf(level);
    setBlocked(true);
    const int shown = std::clamp(level, 1, figures);
    const int target = positions_[shown - 1];
    // From figure 1 to level 3 the target stands at position 3 and goes back two steps: 3, 2, 1.
    // From figure 4 to level 1 it also stands at 3 but goes forward three: 4, 5, 1. If it is
    // already in front, there are no steps.
    const int direction = frontFigure() <= shown ? -1 : 1;
    const int steps = direction < 0 ? target - 1 : (figures + 1 - target) % figures;
    Node& ring = child("Ring");
    const Vec2 centre{ring.size().width / 2, ring.size().height / 2};
    const float zoom = ringZoom(ring);
    for (int step = 0; step < steps; ++step) {
        after(ringStep * step, [this, direction, centre, zoom] {
            for (int figure = 1; figure <= figures; ++figure) {
                int& position = positions_[figure - 1];
                // positions_ changes as each timer fires, so it matches the target only after the
                // last step. The block keeps another draw from starting in between.
                position = nextPosition(position, direction);
                const RingPlace& place = ringPlaces[position - 1];
                child(fmt::format("Figure_{}", figure))
                    .run(act::sequence({act::moveTo(ringMove, centre + place.offset * zoom),
                                        act::scaleTo(0, place.scale * zoom)}));
            }
        });
    }
    // One step's time is added after the last move: two steps start at 0 and 0.15 seconds, and the
    // block lifts at 0.45. This also runs with no steps, so the block is lifted in that case too.
    after(ringStep * (steps + 1), [this, level] {
        setBlocked(false);
        showLevel(level);
    });
}

void CrossXinView::showLevel(int level) {
    label("Text_level").setText(trAt("RES_RES_34", level));
    label("Text_cost").setText("/" + std::to_string(price_));
}

void CrossXinView::setBlocked(bool blocked) {
    child("Block").setVisible(blocked);
}

void CrossXinView::summon() {
    if (!data_) return;
    // Only a level below the summon's goes on; a higher and an equal one each get their own tip.
    if (data_->lzId > summonLevel()) return G_TipsOfstr(tr("DEC_NEW_53"));
    if (data_->lzId == summonLevel()) return G_TipsOfstr(tr("DEC_NEW_54"));
    if (!confirmSummon_) return askToSummon();
    const auto confirmed = [this](bool dayBox) {
        mgr().ViewMgr->closeView(_viewname::NOENOUGHTVIEW);
        if (dayBox) {
            // The flag covers this open screen, the stored time any opening later the same day.
            confirmSummon_ = false;
            MyUserDefault::setIntegerForKey(user_default_keys::CROSS_SH, wallClock().now());
        }
        askToSummon();
    };
    mgr()
        .ViewMgr->showView(_viewname::NOENOUGHTVIEW)
        .setData({.sure = {this, confirmed}, .cancel = Callback<>{}, .cross = summonPrice()});
}

void CrossXinView::askToSummon() {
    // The request goes out only if G_BuyAnything agrees to the price in diamonds.
    if (G_BuyAnything(money_type::diamonds, summonPrice())) proxy().Cross->send_122003();
}

void CrossXinView::sell() {
    showTips({.richtext = tr("DEC_NEW_57"),
              .sure = bind([] { proxy().Cross->send_122004(); }),
              .cancel = Callback<>{},
              .surestr = tr("DEC_NEW_59")});
}

void CrossXinView::take() {
    // Without a record, or with no items in it, a tip is shown and nothing is requested.
    if (!data_ || data_->items.empty()) return G_TipsOfstr(tr("DEC_NEW_58"));
    proxy().Cross->send_122005();
}

}  // namespace gb
