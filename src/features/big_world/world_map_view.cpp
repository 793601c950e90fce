/*
 * Shows the world map as a large panel that slides under a fixed view, with ground tiles kept just
 * for the cells around the view. Moving the panel leads to getArray(), which exchanges the tiles,
 * and to send_msg(), which asks the server for the records there; update() takes the answer and
 * redraws items and marches. Marches run on timers of their own, drawn or not, and end in
 * arrived(). The world record in the cache is shared with the other views. setData() must run
 * before the clock shows anything but its polls.
 */
#include "features/big_world/world_map_view.h"

#include <cmath>

#include "cache/big_world.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/big_world/big_world.h"
#include "engine/base/random.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"
#include "features/big_world/base_view.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/boss_views.h"
#include "features/big_world/game_dec_view.h"
#include "features/big_world/task_view.h"
#include "features/big_world/world_parts.h"
#include "features/chat/chatting_view.h"
#include "features/common/hub.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

// Counted in ticks of the one-second clock: ticks 20, 40, 60 and so on send a poll.
constexpr int pollPeriod = 20;

/// The coordinate field that the keypad types into: 1 x, 2 y.
const char* fieldButton(int field) {
    return field == 1 ? "Button_x" : "Button_y";
}

// Seconds between the landing of the player's own march and the question about what became of it
// at its target.
constexpr double arrivalPoll = 3.5;
// Stands in for a march whose vehicle has no row in the tables; showFlight() then takes art 1.
constexpr int vehicleEffect = 404864;
constexpr float vehicleScale = 0.6f;
/// A vehicle's plate is larger than a base's, and stands higher over a mirrored vehicle.
constexpr float plateScale = 5.0f / 3;
constexpr float plateRise = 80;
/// How often a march looks whether its plate stands clear of the plates on the map.
constexpr double platePeriod = 0.5;
constexpr int markerEffect = 404862;
/// The rules button goes once they have been read this often.
constexpr int rulesShownUntil = 5;

// Z-orders among the panel's children. Lines run over the ground and the obstacles but under the
// items, and vehicles fly over both. The items share one layer, so the orders they have among
// themselves cannot mix with these.
enum Order {
    groundOrder = -1,
    obstacleOrder = 1,
    lineOrder = 2,
    itemOrder = 3,
    vehicleOrder = 5,
    markerOrder = 50
};
enum MarkerClip { tapClip = 0, occupiedClip = 1, highlightClip = 2 };

const char* const folder = "res/views/ui_res/bg/";

BigWorldProxy& world() {
    return *proxy().BigWorld;
}

// The border is decided from the coordinates before the table is read: x below 0 gives bg_world_3
// in every row, and y below 0 does so within the map's columns. A cell that reaches the table and
// has no code there looks like grass.
std::string groundImage(const bigworldmapConf& tables, Cell cell) {
    const MapGeometry& grid = tables.geometry();
    const bool inColumns = cell.x >= 0 && cell.x < grid.width();
    if (inColumns && cell.y < 0) return "res/views/ui_res/bg/bg_world_3.png";
    if (inColumns && cell.y >= grid.height()) return "res/views/ui_res/bg/bg_world_2.png";
    if (cell.x >= grid.width() && cell.y >= 0) return "res/views/ui_res/bg/bg_world_2.png";
    if (cell.x < 0) return "res/views/ui_res/bg/bg_world_3.png";
    const std::optional<int> code = tables.getValue(cell.x, cell.y);
    if (!code || *code == tile::grass || *code == tile::birth) return "res/views/ui_res/bg/bg_world_1.png";
    if (*code == tile::obstacle) return "res/views/ui_res/bg/bg_world_15.png";
    return "res/views/ui_res/bg/bg_world_4.png";
}

/// The border tiles below and left of the map are mirrored.
bool groundMirrored(const MapGeometry& grid, Cell cell) {
    return (cell.x >= 0 && cell.x < grid.width() && cell.y >= grid.height()) || cell.x < 0;
}

/// The icon of a money type in a price; none for a type without one.
std::string moneyIcon(int type) {
    switch (type) {
        case world_money::gold: return "image.GOLD";
        case world_money::diamonds: return "image.ZS";
        case world_money::badges: return "image.BADGE";
        case world_money::flyingStones: return assetAt("icon.DSJ", 1);
        default: return {};
    }
}

Vec2 toVec(PanelPoint point) {
    return {float(point.x), float(point.y)};
}

/// Whether any part of the line from `a` to `b` lies within the rectangle, its edges included.
bool crosses(PanelPoint low, PanelPoint high, Vec2 a, Vec2 b) {
    // The line is a + t * (b - a) with t from 0 to 1. For a rectangle from (0,0) to (10,10) and a
    // line from (-5,5) to (5,5), the left side gives enter = 5/10 = 0.5, the right side 15/10 =
    // 1.5 leaves leave at 1, and 0.5 <= 1 means that they cross.
    double enter = 0, leave = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Each side cuts the line's parameter at one end: the part within runs from `enter` to `leave`.
    for (const auto& [towards, room] :
         {std::pair{-dx, a.x - low.x}, {dx, high.x - a.x}, {-dy, a.y - low.y}, {dy, high.y - a.y}}) {
        // The line runs parallel to this side, so it is either outside it along its whole length
        // or not limited by it. This also keeps the division below from a zero, and makes a line
        // of no length work as a point.
        if (towards == 0) {
            if (room < 0) return false;
            continue;
        }
        const double at = room / towards;
        if (towards < 0) {
            enter = std::max(enter, at);
        } else {
            leave = std::min(leave, at);
        }
        if (enter > leave) return false;
    }
    return true;
}

/// Stands a base or a boss on the ground: a shadow at its foot, behind it.
void castShadow(Sprite& figure, float scale) {
    Sprite& shadow = figure.add<Sprite>("image.world.shadow");
    shadow.setName("Image_shadow");
    // The middle of the picture's lower edge, so the figure must have been settled and know its
    // size by now.
    shadow.setPosition({figure.size().width / 2, 0});
    shadow.setScale(scale);
    shadow.setZOrder(-2);
}

/// Puts a part made from the layout at a point of its parent's picture: such a part is pinned, and would
/// otherwise take its position as a shift from the middle.
void pinAt(Node& part, Vec2 at) {
    // The placement is held as a shared constant, so a changed copy replaces it. Whatever else the
    // layout set in it stays as it was.
    Placement placement = part.placement() ? *part.placement() : Placement{};
    placement.x.at = Length{at.x};
    placement.y.at = Length{at.y};
    part.setPlacement(std::make_shared<const Placement>(placement));
}

/// A name plate stands on the top of its item's picture.
void standOnTop(Node& plate, const Node& item) {
    // The anchor is the middle of the plate's lower edge, so the plate grows upwards and to both
    // sides. The item has to be settled first, as its size gives the place.
    plate.setAnchor({0.5f, 0});
    pinAt(plate, {item.size().width / 2, item.size().height});
}

/// The treasures a field boss carries, heaped about it: the first in front of it at its foot, the second
/// behind its right shoulder and the others behind its left. Places are shares of the boss's picture.
void showTreasures(Sprite& boss, const std::vector<int>& kinds) {
    constexpr Vec2 places[] = {{0.72f, 0.16f}, {0.98f, 0.56f}, {0.02f, 0.56f}};
    constexpr float treasureScale = 1.5f;
    const Size size = boss.size();
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Kinds other than gold and diamonds are drawn as badges.
        const int kind = kinds[i] == world_money::gold || kinds[i] == world_money::diamonds
                             ? kinds[i]
                             : world_money::badges;
        Sprite& treasure = boss.add<Sprite>(assetAt("image.BIGWORLD", 2 + kind));
        treasure.setName(fmt::format("Image_treasure_{}", i + 1));
        const Vec2 place = places[std::min(i, std::size(places) - 1)];
        treasure.setPosition({size.width * place.x, size.height * place.y});
        treasure.setScale(treasureScale);
        // -1 puts a treasure behind the boss but still in front of its shadow, which lies at -2.
        treasure.setZOrder(i == 0 ? 1 : -1);
    }
}

/// A keyboard's digits, backspace and return do what the keypad's digit, clear and close keys do.
class KeypadKeys : public TextInput {
public:
    KeypadKeys(Callback<int> digit, Callback<> clear, Callback<> close)
        : digit_(std::move(digit)), clear_(std::move(clear)), close_(std::move(close)) {}

    void insertText(std::string_view text) override {
        // A text of several characters works like that many key presses, and anything but a digit
        // is dropped.
        for (const char typed : text) {
            if (typed >= '0' && typed <= '9') digit_(typed - '0');
        }
    }
    void setComposition(std::string_view) override {}
    void pressKey(Key key) override {
        // Either key empties the whole field at once, as the clear button does, and not one digit.
        if (key == Key::backspace || key == Key::erase) clear_();
        if (key == Key::enter) close_();
    }
    void focusLost() override {}

private:
    Callback<int> digit_;
    Callback<> clear_;
    Callback<> close_;
};

}  // namespace

void DWorldMainView::init() {
    lightHubTab();
    geometry_ = &conf().BigWorld->geometry();
    map_ = &child("Map");
    // The map's size follows from the layout, so it is settled before the size is read; the span
    // of the window and every later centring are computed from view_.
    map_->settle();
    view_ = map_->size();
    span_ = geometry_->spanOf(view_.width, view_.height);
    panel_ = &map_->add<Node>();
    // With the anchor at its corner, the panel's position is exactly minus the window's corner,
    // which is what corner() relies on.
    panel_->setAnchor({0, 0});
    panel_->setSize({float(geometry_->panelW()), float(geometry_->panelH())});
    // One layer for all items: inside it they are ordered by cell, and as a whole they stay
    // between the lines and the vehicles.
    items_ = &panel_->add<Node>();
    items_->setZOrder(itemOrder);
    map_->onTouch({this, [this](const Touch& touch) { onMapTouch(touch); }});

    child("Keypad").setVisible(false);
    child("Text_center").setVisible(false);
    showField(1, std::nullopt);
    showField(2, std::nullopt);
    label("Text_own_x").setText("X:0");
    label("Text_own_y").setText("Y:0");
    label("Text_status").setText("");
    label("Text_number").setText("");
    child("Image_time").setVisible(false);
    for (int digit = 0; digit <= 9; ++digit)
        onTap(fmt::format("Keypad/Button_{}", digit), [this, digit] { typeDigit(digit); });
    onTap("Keypad/Button_clear", [this] { clearField(); });
    onTap("Keypad/Button_close", [this] { closeKeypad(); });
    // Over the whole keypad, so that its own keys leave the keyboard with it.
    auto& keys = child("Keypad").add<KeypadKeys>(Callback<int>{this, [this](int digit) { typeDigit(digit); }},
                                                 Callback<>{this, [this] { clearField(); }},
                                                 Callback<>{this, [this] { closeKeypad(); }});
    keys.setPlacement(std::make_shared<Placement>(Placement{
        .x = {.low = Length{}, .high = Length{}}, .y = {.low = Length{}, .high = Length{}}, .floats = true}));
    keys_ = &keys;
    for (const int field : {1, 2}) onTap(fieldButton(field), [this, field] { openKeypad(field); });
    onTap("Button_go", [this] { go(); });
    onTap("Button_vehicle", [] { mgr().ViewMgr->showView(_viewname::DWORLD_TASK); });
    onTap("Button_home", [this] {
        target_ = geometry_->cellOf(cache().BigWorld->getSelfGrild().gridId);
        Goto(true);
    });
    onTap("Button_notice", [] { world().send_128009(); });
    onTap("Button_back", [this] {
        G_mainView();
        closeSelfView();
    });
    onTap("Button_chat", [] {
        ChattingView& chat = mgr().ViewMgr->showView(_viewname::CHATTING);
        chat.EnterChattingView();
        chat.setBigWorld();
    });
    onTap("Button_sksp", [] { world().send_128020({.index = 0, .type = 1}); });
    onTap("Button_rules", [this] { openRules(); });
    onTap("Button_boss", [] { mgr().ViewMgr->showView(_viewname::DWORLD_BOSS_TASK); });
    updateMoney();
    setRedPoint();
    everySecondOnClock([this] { tick(); });
    // What was asked on a lost connection, such as where an own march has arrived, is never answered.
    mgr().NetMgr->resumed.connect(this, [this] {
        // Two separate questions: this one fetches the records of the window on show, and the poll
        // after it the state of the player's own tasks and marches.
        requestAgain();
        world().send_128011({});
    });
}

void DWorldMainView::onCloseHandler() {
    // Cancels the arrival timers and takes the vehicles away before the view itself is closed.
    removeAllMarches();
    BaseView::onCloseHandler();
}

void DWorldMainView::setData() {
    BigWorldcache& cache = *gb::cache().BigWorld;
    WorldState* data = cache.getData();
    if (!data) return;
    // setData() may run again on an open map. Marches left from before would keep their old
    // timers, and drawMarch() would skip those whose key is still there.
    removeAllMarches();
    target_ = geometry_->cellOf(data->mineGridId);
    label("Text_own_x").setText(fmt::format("X:{}", target_.x));
    label("Text_own_y").setText(fmt::format("Y:{}", target_.y));
    if (const std::string kept = MyUserDefault::getStringForKey(user_default_keys::BIGWORLD_POS);
        !kept.empty()) {
        const size_t comma = kept.find(',');
        for (int field : {1, 2}) {
            // Reads what closeKeypad() wrote, "x,y" with -1 for an empty field. "12,-1" puts 12
            // into the first field and leaves the second empty; a text without a comma fills just
            // the first. The numbers go into the fields but not into target_, so the map still
            // opens at the player's base.
            const std::string part = field == 1                   ? kept.substr(0, comma)
                                     : comma == std::string::npos ? ""
                                                                  : kept.substr(comma + 1);
            const int value = part.empty() ? -1 : std::atoi(part.c_str());
            if (value >= 0) {
                fields_[field - 1] = value;
                showField(field, value);
            }
        }
    }
    // Must come before the items and the marches: it fills window_, which setGridMsg() walks, and
    // sets anchor_, by which drawMarch() decides what is near enough to draw. No request is sent,
    // as the records are taken from the cache.
    Goto();
    setGridMsg();
    for (const WorldMarch& march : data->viewEvent) drawMarch(march, false);
    drawOwnMarch();
    // From here on tick() may touch the status panel; before, it just polls.
    filled_ = true;

    rulesOpened_ = int(MyUserDefault::getIntegerForKey(user_default_keys::BIGWORLD_OPEN));
    // A count of 0 means that the rules have not been opened yet, so they open by themselves,
    // which makes the count 1.
    if (rulesOpened_ == 0) openRules();
    Node& rules = child("Button_rules");
    rules.setVisible(rulesOpened_ < rulesShownUntil);
    // highlight_ keeps a second setData() from laying another effect over the first.
    if (rulesOpened_ < rulesShownUntil && !highlight_)
        highlight_ = &mgr().effect->playOn(rules, markerEffect, highlightClip);
}

void DWorldMainView::openRules() {
    mgr().ViewMgr->showView(_viewname::DWORLD_DEC);
    // The count is raised and stored at each opening, by the button or by setData(). From 4 it
    // goes to 5, which reaches the limit and hides the button.
    MyUserDefault::setIntegerForKey(user_default_keys::BIGWORLD_OPEN, ++rulesOpened_);
    if (rulesOpened_ >= rulesShownUntil) child("Button_rules").setVisible(false);
}

// The window.

PanelPoint DWorldMainView::corner() const {
    // A panel moved to (-300,-200) shows the map from the point (300,200) on.
    return {-panel_->position().x, -panel_->position().y};
}

Cell DWorldMainView::centreCell() const {
    const PanelPoint at = corner();
    return geometry_->cellAt({at.x + view_.width / 2, at.y + view_.height / 2});
}

Vec2 DWorldMainView::screenPointOf(Cell cell) const {
    return panel_->toWorld(toVec(geometry_->centreOf(cell)));
}

const Node* DWorldMainView::itemAt(Cell cell) const {
    const auto found = window_.find(cell);
    return found == window_.end() ? nullptr : found->second.item;
}

std::vector<Cell> DWorldMainView::drawnCells() const {
    std::vector<Cell> cells;
    for (const auto& [cell, entry] : window_) {
        if (entry.item) cells.push_back(cell);
    }
    return cells;
}

// Moves the window of tiles to a new corner by marking and sweeping: cells in both windows keep
// their tile and item, those left behind give their tile to the pool, and new ones take a tile
// from there. New cells get ground only; their items come with the next setGridMsg().
void DWorldMainView::getArray(PanelPoint corner) {
    const bigworldmapConf& tables = *conf().BigWorld;
    anchor_ = corner;
    for (auto& [cell, entry] : window_) entry.kept = false;
    const std::vector<Cell> cells = geometry_->windowCells(geometry_->cellAt(corner), span_);
    std::vector<Cell> fresh;
    for (const Cell cell : cells) {
        auto found = window_.find(cell);
        if (found != window_.end()) {
            found->second.kept = true;
        } else {
            fresh.push_back(cell);
        }
    }
    for (auto it = window_.begin(); it != window_.end();) {
        if (it->second.kept) {
            ++it;
            continue;
        }
        if (it->second.item) it->second.item->removeFromParent();
        // The remembered plate rectangles may include the one that has just gone, so
        // coversAPlate() has to collect them again.
        itemPlates_.reset();
        // Tiles are hidden and kept rather than destroyed, so that dragging across the map reuses
        // sprites instead of making new ones.
        it->second.ground->setVisible(false);
        pool_.push_back(it->second.ground);
        it = window_.erase(it);
    }
    for (const Cell cell : fresh) {
        Sprite* ground = nullptr;
        if (!pool_.empty()) {
            ground = pool_.back();
            pool_.pop_back();
            ground->setVisible(true);
        } else {
            ground = &panel_->add<Sprite>();
        }
        // A tile from the pool still has the look of its last cell, so picture, mirroring, order
        // and position are all set anew.
        ground->setImage(groundImage(tables, cell));
        ground->setFlipped(groundMirrored(*geometry_, cell));
        ground->setZOrder(tables.getValue(cell.x, cell.y) == tile::obstacle && geometry_->inMap(cell)
                              ? obstacleOrder
                              : groundOrder);
        ground->setPosition(toVec(geometry_->centreOf(cell)));
        window_[cell] = {.ground = ground, .kept = true};
    }
    // Which marches are drawn depends on anchor_, which has just changed.
    followWindow();
}

// Tells whether the panel may stand at this offset, and if so shows the cell that would be in the
// middle. Offsets run from 0 down to view minus panel: with a view of 1000 and a panel of 5000,
// from 0 to -4000. A refused offset leaves the title as it was.
bool DWorldMainView::checkpos(Vec2 offset) {
    const Cell centre =
        geometry_->cellAt({std::abs(offset.x) + view_.width / 2, std::abs(offset.y) + view_.height / 2});
    const bool valid = offset.x <= 0 && offset.x >= view_.width - geometry_->panelW() && offset.y <= 0 &&
                       offset.y >= view_.height - geometry_->panelH();
    if (!geometry_->inMap(centre) || !valid) return false;
    Label& title = label("Text_center");
    title.setText(fmt::format("{},{}", centre.x, centre.y));
    title.setVisible(true);
    return true;
}

void DWorldMainView::onMapTouch(const Touch& touch) {
    switch (touch.phase) {
        case Touch::Phase::began:
            touchStart_ = touch.position;
            offsetAtStart_ = panel_->position();
            farDrag_ = false;
            // Otherwise the timer of the last drag would hide the title in the middle of this one.
            titleTimer_.cancel();
            return;
        case Touch::Phase::moved: {
            const Vec2 d = touchStart_ - touch.position;
            // Taken from where the drag began and not from the last move, so refused moves in
            // between add no error.
            const Vec2 offset = offsetAtStart_ - d;
            // Beyond the edge the panel stays at the last allowed place, and the drag goes on.
            if (!checkpos(offset)) return G_TipsOfstr(tr("RES_BIG_19"));
            panel_->setPosition(offset);
            // Short drags leave the window alone until the finger lifts. Once the finger has been
            // half a view away, the window follows every further move, even if the finger comes
            // back.
            if (farDrag_ || std::abs(d.x) >= view_.width / 2 || std::abs(d.y) >= view_.height / 2) {
                farDrag_ = true;
                getArray(corner());
            }
            return;
        }
        case Touch::Phase::ended: {
            titleTimer_ = after(1, [this] { child("Text_center").setVisible(false); });
            const Vec2 travel = touch.position - touchStart_;
            // Less than half a tile of travel in both directions counts as a tap. It neither moves
            // the window nor asks the server for records.
            if (std::abs(travel.x) < geometry_->tileW() / 2.0f &&
                std::abs(travel.y) < geometry_->tileH() / 2.0f) {
                // toLocal() takes the panel's present position into account, so the cell is right
                // even after a small shift during the tap.
                const Vec2 local = panel_->toLocal(touch.position);
                return tapCell(geometry_->cellAt({local.x, local.y}));
            }
            // Tiles first, then the request for their records; the items appear when update() gets
            // the answer.
            getArray(corner());
            return send_msg(corner());
        }
        case Touch::Phase::cancelled: return;
    }
}

// Centres the view on target_ as far as the map's edges allow. With a view 1000 wide and a cell
// centred at x 3000, the corner is at 2500 and the panel goes to -2500.
void DWorldMainView::Goto(bool send) {
    Cell cell = target_;
    // A number typed beyond the map leads to its last column or row. The local copy is limited,
    // and target_ keeps what was asked for.
    cell.x = std::min(cell.x, geometry_->width() - 1);
    cell.y = std::min(cell.y, geometry_->height() - 1);
    const PanelPoint centre = geometry_->centreOf(cell);
    const PanelPoint at = geometry_->clampCorner({centre.x - view_.width / 2, centre.y - view_.height / 2},
                                                 view_.width, view_.height);
    if (send) send_msg(at);
    panel_->setPosition({float(-at.x), float(-at.y)});
    getArray(at);
}

// The server is told the window by the cell at its corner, not by the one in the middle.
void DWorldMainView::send_msg(PanelPoint corner) {
    const Cell cell = geometry_->cellAt(corner);
    world().send_128002({.leftDownX = cell.x, .leftDownY = cell.y});
}

void DWorldMainView::requestAgain(double delay) {
    // The corner is read now and not when the delay is over: a delayed request asks for the place
    // on show at the time of the call.
    const PanelPoint at = corner();
    if (delay <= 0) return send_msg(at);
    after(delay, [this, at] { send_msg(at); });
}

// Items.

void DWorldMainView::setGridMsg() {
    for (auto& [cell, entry] : window_) setGridItemMsg(entry, cell);
}

// Redraws a cell from the record in the cache. The old item and record go first, so a cell that
// has lost its record, or that lies outside the map, ends up empty.
void DWorldMainView::setGridItemMsg(Entry& entry, Cell cell) {
    itemPlates_.reset();
    if (entry.item) entry.item->removeFromParent();
    entry.item = nullptr;
    entry.record.reset();
    const WorldState* data = cache().BigWorld->getData();
    if (!data || !geometry_->inMap(cell)) return;
    const auto found = data->maps.find(int(geometry_->gridIdOf(cell)));
    if (found == data->maps.end()) return;
    entry.record = found->second;
    const PanelPoint at = geometry_->centreOf(cell);
    // The map's tile code decides about a boss, before the record's model is looked at; the model
    // then tells a base from a point.
    if (conf().BigWorld->getValue(cell.x, cell.y) == tile::boss) {
        entry.item = &drawBoss(found->second, at);
    } else if (found->second.gridModelId != baseModel) {
        entry.item = &drawPoint(found->second, at);
    } else {
        entry.item = &drawBase(found->second, at);
    }
    // What stands nearer the bottom of the screen stands in front.
    entry.item->setZOrder(-(cell.x + cell.y));
    entry.item->setName(fmt::format("Grid_{}", found->first));
    // Null for an item that has none, such as a free point; coversAPlate() passes over those.
    entry.plate = entry.item->find<Node>("Plate");
}

// The caller owns the plate: it adopts it into an item or a vehicle, or, as drawMarch() does, just
// measures it and lets it go.
Owned<> DWorldMainView::makePlate(const std::string& name, const std::string& guild, Color color) const {
    Owned<> plate = layout().make("Plate");
    // setGridItemMsg() finds the plate of an item by this name.
    plate->setName("Plate");
    Label& nameLine = plate->child<Label>("Text_name");
    nameLine.setText(name);
    nameLine.setTextColor(color);
    Label& guildLine = plate->child<Label>("Text_guild");
    guildLine.setText(guild);
    guildLine.setTextColor(color);
    guildLine.setVisible(!guild.empty());
    return plate;
}

void DWorldMainView::namePlate(Node& parent, const WorldGrid& record) {
    const Color color = cache().BigWorld->isSelf(record.crossRoleId) ? COLOR[2] : COLOR[1];
    standOnTop(parent.adopt(makePlate(record.showName, record.guildName, color)), parent);
}

Node& DWorldMainView::drawBase(const WorldGrid& record, PanelPoint at) {
    Sprite& base = items_->add<Sprite>(baseImagePath(record.imgId));
    base.setPosition({float(at.x), float(at.y + 10)});
    // The shadow and the plate are placed by the picture's size, so the base is settled before
    // they are added.
    base.settle();
    castShadow(base, 0.8f);
    namePlate(base, record);
    // One base in five faces the other way; its plate still reads forwards.
    base.setFlipped(rng().between(1, 10) <= 2);
    return base;
}

Node& DWorldMainView::drawPoint(const WorldGrid& record, PanelPoint at) {
    // A point with nothing left shows one common picture and no level, but if somebody stands on
    // it, it still gets the effect and the plate.
    const bool empty = record.leftNum == 0;
    Sprite& point = items_->add<Sprite>(empty ? std::string(folder) + "bg_world_17.png"
                                              : conf().BigWorld->getSrc(record.gridModelId));
    point.setPosition({float(at.x), float(at.y + 10)});
    point.settle();
    if (!empty) {
        Node& tag = point.adopt(layout().make("Level"));
        tag.child<Label>("Text_level").setText(fmt::format("LV {}", record.resLev));
        pinAt(tag, {point.size().width / 2 + 10, 40});
    }
    if (record.crossRoleId) {
        mgr().effect->playOn(point, markerEffect, occupiedClip);
        namePlate(point, record);
    }
    return point;
}

Node& DWorldMainView::drawBoss(const WorldGrid& record, PanelPoint at) {
    const FieldBossRow* row = conf().BigWorld->bossOrFallback(bossId(record.bossModel, record.resLev));
    // Without a row the boss is a sprite with no picture, shadow or plate, yet it still counts as
    // the cell's item.
    Sprite& boss = items_->add<Sprite>(row ? std::string(folder) + row->src + ".png" : std::string());
    boss.setGrey(record.die > 0);
    // The parts of a boss inherit this half size, so theirs are set larger: the shadow's 1.6 comes
    // out as 0.8, the same as under a base, and the plate's 2 as 1.
    boss.setScale(0.5f);
    boss.setPosition({float(at.x), float(at.y + 128)});
    boss.settle();
    if (row) {
        castShadow(boss, 1.6f);
        showTreasures(boss, row->icon);
        Node& plate = boss.adopt(layout().make("BossPlate"));
        plate.setScale(2);
        standOnTop(plate, boss);
        plate.child<Label>("Text_name").setText(row->name);
    }
    return boss;
}

// Takes the server's answer for a window. The records are replaced as a whole, while marches are
// compared with those in flight: the ones no longer reported are removed, and the ones still
// reported fly on without a jump.
void DWorldMainView::update(const WorldWindowReply& reply) {
    WorldState* data = cache().BigWorld->getData();
    if (!data) return;
    data->maps.clear();
    for (const WorldGrid& grid : reply.maps) data->maps[grid.gridId] = grid;
    const Id64 self = cache().BigWorld->getSelfGrild().crossRoleId;
    std::vector<WorldMarch> marches = reply.viewEvents;
    // The player's own march is found by the role's id and taken out of the list, as it is drawn,
    // timed and counted separately. Without an id for the player nothing is taken out. It is
    // copied before the erase, which would leave the iterator invalid.
    if (auto own = std::ranges::find(marches, self, &WorldMarch::eventId); self && own != marches.end()) {
        data->mineEvents = {*own};
        drawOwnMarch();
        marches.erase(own);
    }
    std::map<std::string, WorldMarch> incoming;
    for (const WorldMarch& march : marches) incoming[march.eventId.key()] = march;
    for (auto it = others_.begin(); it != others_.end();) {
        if (incoming.contains(it->first)) {
            ++it;
            continue;
        }
        removeFlight(it->second);
        it = others_.erase(it);
    }
    data->viewEvent = marches;
    // Needs the new records, so it comes after data->maps has been filled.
    setGridMsg();
    for (const WorldMarch& march : marches) drawMarch(march, false);
}

void DWorldMainView::updateBirth(const MoveBaseReply& reply) {
    const Cell cell = geometry_->cellOf(reply.mineGridId);
    label("Text_own_x").setText(fmt::format("X:{}", cell.x));
    label("Text_own_y").setText(fmt::format("Y:{}", cell.y));
    WorldState* data = cache().BigWorld->getData();
    if (auto entry = window_.find(cell); data && entry != window_.end()) {
        // try_emplace() leaves a record that is already there alone and otherwise starts from the
        // player's own; the line after it makes the record name the new cell in either case.
        data->maps.try_emplace(reply.mineGridId, cache().BigWorld->getSelfGrild());
        data->maps[reply.mineGridId].gridId = reply.mineGridId;
        setGridItemMsg(entry->second, cell);
    }
    if (auto left = window_.find({reply.birthX, reply.birthY}); left != window_.end() && left->second.item) {
        left->second.item->removeFromParent();
        left->second.item = nullptr;
        // The base that was just taken away may have had its plate among the remembered ones.
        itemPlates_.reset();
    }
}

// Taps.

void DWorldMainView::tapCell(Cell cell) {
    // A drawn record is answered first: the player's own base opens a view, and another base, a
    // point or a boss sends its question. What remains is the ground around a boss, which counts
    // as the boss, and empty ground, which gets a marker and then perhaps an offer to move the
    // base there.
    const bigworldmapConf& tables = *conf().BigWorld;
    const int gridId = int(geometry_->gridIdOf(cell));
    const std::optional<int> code = tables.getValue(cell.x, cell.y);
    const auto entry = window_.find(cell);
    if (entry != window_.end() && entry->second.record) {
        const WorldGrid& record = *entry->second.record;
        if (record.gridModelId == baseModel) {
            if (cache().BigWorld->isSelf(record.crossRoleId))
                return mgr().ViewMgr->showView(_viewname::DWORLD_SELF).setData();
            return world().send_128015({.crossRoleId = record.crossRoleId});
        }
        if (code != tile::boss) return world().send_128010({.gridId = gridId});
        return askBoss(gridId);
    }
    if (code == tile::bossStand) {
        // Looks for the boss among the eight neighbours. With a boss at (10,10) and a tap on
        // (9,11), the step (1,-1) finds it, and the question names the boss's cell instead of the
        // tapped one.
        for (const auto& [dx, dy] :
             {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
            if (tables.getValue(cell.x + dx, cell.y + dy) == tile::boss)
                return askBoss(int(geometry_->gridIdOf({cell.x + dx, cell.y + dy})));
        }
        return askBoss(gridId);
    }
    // One marker at a time: until it has gone, further taps on empty ground do nothing.
    if (marker_) return;
    Node& mark = panel_->add<Node>();
    mark.setZOrder(markerOrder);
    mark.setPosition(toVec(geometry_->centreOf(cell)));
    marker_ = &mark;
    mgr().effect->playOn(mark, markerEffect, tapClip, EffectRequest::defaultDepth,
                         {this, [this, cell, code] {
                              // The marker goes before anything is asked, so the next tap can set
                              // a new one. Grass and birth tiles lead to the move, an obstacle to
                              // nothing, and other tiles to a message.
                              if (marker_) marker_->removeFromParent();
                              marker_ = nullptr;
                              if (code == tile::grass || code == tile::birth) return askMoveBase(cell);
                              if (code != tile::obstacle) G_TipsOfstr(tr("RES_BIG_88"));
                          }});
}

void DWorldMainView::askBoss(int gridId) {
    const WorldState* data = cache().BigWorld->getData();
    if (!data) return;
    const auto found = data->maps.find(gridId);
    // Nothing is sent unless the cached record of the cell really has a boss, so a tap beside an
    // absent one stays without an answer.
    if (found != data->maps.end() && found->second.bossModel > 0) world().send_128017({.gridId = gridId});
}

void DWorldMainView::askMoveBase(Cell cell) {
    const Cell home = geometry_->cellOf(cache().BigWorld->getSelfGrild().gridId);
    const Color gold{255, 192, 0};
    const auto piece = [](std::string text, Color color) { return TextRun{std::move(text), color, 24.0f}; };
    const auto cellText = [&](Cell at) { return piece(fmt::format("({},{})", at.x, at.y), COLOR[2]); };
    std::vector<TextRun> question{piece(tr("RES_BIG_35"), gold)};
    const ConfValue& price = conf().BigWorld->setting(world_setting::transferCost);
    // The setting's entries count from 1: at(1) of an entry is the type of money and at(2) the
    // amount. A type without an icon shows the amount alone.
    for (int entry = 1; entry <= price.size(); ++entry) {
        if (const std::string icon = moneyIcon(price.at(entry).at(1).whole()); !icon.empty())
            question.push_back({.image = icon});
        question.push_back(piece(std::to_string(price.at(entry).at(2).whole()), COLOR[2]));
        // With two prices this puts the joining word after the first and none after the last.
        if (entry % 2 == 1 && entry < price.size()) question.push_back(piece(tr("RES_BIG_77"), gold));
    }
    question.push_back(piece(tr("RES_BIG_36"), gold));
    question.push_back(cellText(home));
    question.push_back(piece(tr("RES_BIG_37"), gold));
    question.push_back(cellText(cell));
    question.push_back(piece("？", gold));
    const Color white{255, 255, 255};
    // Two questions follow each other, and the request is sent from the second one's answer. Its
    // callback is tied to the proxy instead of this view, and uses nothing of the view.
    ask(question, bind([cell, piece, cellText, white] {
            ask({piece(tr("RES_BIG_126"), white), cellText(cell), piece(tr("RES_BIG_127"), white)},
                Callback<>{proxy().BigWorld.get(),
                           [cell] { world().send_128003({.birthX = cell.x, .birthY = cell.y}); }});
        }));
}

// Marches.

void DWorldMainView::drawMarch(const WorldMarch& march, bool own) {
    const std::string key = march.eventId.key();
    // Another player's march that is already in flight keeps its timer and its place; every window
    // reply reports it again.
    if (!own && others_.contains(key)) return;
    const Cell from = geometry_->cellOf(march.srcGridId), to = geometry_->cellOf(march.tarGridId);
    const PanelPoint a = geometry_->centreOf(from), b = geometry_->centreOf(to);
    const double heading = std::atan2(b.y - a.y, b.x - a.x);
    // moveDistance counts in ten-thousandths of the unit of sumDistance: 250000 is a distance of
    // 25.
    const double moved = march.moveDistance / 10000.0;
    const double seconds = MapGeometry::travelSeconds(march.sumDistance - moved, march.speed);
    // How far the vehicle and its plate may reach beyond the point where it flies; the plate is as wide as
    // its texts.
    Owned<> plate = makePlate(march.roleName, march.guildName, COLOR[1]);
    // This plate is made just to be measured for reach; showFlight() makes the one that is seen.
    plate->settle();
    const float reach = float(geometry_->tileW()) +
                        (plate->size().width + plate->size().height) * plateScale * vehicleScale +
                        plateRise * vehicleScale;
    Flight flight{.march = march,
                  .own = own,
                  .target = to,
                  .source = toVec(a),
                  .destination = toVec(b),
                  .setOutFrom = {float(a.x + std::ceil(moved * std::cos(heading))),
                                 float(a.y + std::ceil(moved * std::sin(heading)))},
                  .setOutAt = timers().time(),
                  .seconds = std::max(seconds, 0.0),
                  .reach = reach};
    // Runs whether the vehicle is drawn or not, so a march out of sight ends on time as well. An
    // empty key stands for the player's own march.
    flight.arrival = after(flight.seconds, [this, key, own] { own ? arrived("") : arrived(key); });
    Flight& drawn = own ? own_.emplace(std::move(flight)) : (others_[key] = std::move(flight));
    if (own) remaining_ = seconds;
    if (own || nearWindow(drawn)) showFlight(drawn);
}

// Tests both the drawn line and the path still to fly, as rounding can shift the latter off the
// line. With a view 1000 wide, an anchor at x 2000 and a reach of 100, a flight is near between x
// 1400 and 3600.
bool DWorldMainView::nearWindow(const Flight& flight) const {
    // The view moves up to half its size from the window's corner before the window follows it.
    const PanelPoint low{anchor_.x - view_.width / 2 - flight.reach,
                         anchor_.y - view_.height / 2 - flight.reach};
    const PanelPoint high{anchor_.x + view_.width * 1.5 + flight.reach,
                          anchor_.y + view_.height * 1.5 + flight.reach};
    return crosses(low, high, flight.source, flight.destination) ||
           crosses(low, high, flight.setOutFrom, flight.destination);
}

// Goes through the other players' marches alone; the player's own stays drawn wherever the view
// is. A set vehicle pointer is the sign that a flight is drawn.
void DWorldMainView::followWindow() {
    for (auto& [key, flight] : others_) {
        const bool near = nearWindow(flight);
        if (near && !flight.vehicle) showFlight(flight);
        if (!near && flight.vehicle) hideFlight(flight);
    }
}

void DWorldMainView::showFlight(Flight& flight) {
    const WorldMarch& march = flight.march;
    const bool own = flight.own;
    const Vec2 a = flight.source, b = flight.destination;
    // A march names both a plane and a sled, and usePlanId tells which of the two is flying.
    const VehicleRow* row =
        conf().BigWorld->planOrFallback(march.usePlanId == sledLine ? march.sledId : march.planId);

    Shape& line = panel_->add<Shape>();
    line.addLine(a, b, 4, own ? Color{255, 95, 3} : Color{0, 0, 255});
    line.setZOrder(lineOrder);
    flight.line = &line;

    // Where the march has come to by now, on the clock of its arrival.
    const double elapsed = timers().time() - flight.setOutAt;
    // A flight of 60 seconds that comes near 15 seconds after it was set out appears a quarter of
    // the way along. One without any duration is put at its end, which also avoids dividing by
    // zero.
    const double share = elapsed <= 0 ? 0 : flight.seconds > 0 ? std::min(elapsed / flight.seconds, 1.0) : 1;
    Node& vehicle = panel_->add<Node>();
    vehicle.setZOrder(vehicleOrder);
    vehicle.setPosition(share <= 0 ? flight.setOutFrom
                                   : flight.setOutFrom + (b - flight.setOutFrom) * float(share));
    const bool down = b.y < a.y;
    const int src = row ? row->src : 1;
    // Each art has two clips, one for flying towards smaller y and one for the rest: art 3 has
    // clips 4 and 5.
    mgr().effect->playOn(vehicle, row ? row->effect : vehicleEffect, down ? 2 * src - 2 : 2 * src - 1);
    const bool mirrored = down ? b.x >= a.x : b.x < a.x;
    vehicle.setScale(mirrored ? -vehicleScale : vehicleScale, vehicleScale);
    vehicle.setName(own ? "Vehicle_own" : "Vehicle_" + march.eventId.key());
    Node& plate = vehicle.adopt(makePlate(march.roleName, march.guildName, own ? COLOR[2] : COLOR[1]));
    // The vehicle's mirroring would turn the text round, so the plate is mirrored a second time.
    // Its scale also undoes the vehicle's: 5/3 * 0.6 = 1, full size on the map.
    plate.setScale(mirrored ? -plateScale : plateScale, plateScale);
    plate.setPosition({0, mirrored ? plateRise : 60.0f});
    // On the plate of a base or an occupied point it would hide a name under another: it shows wherever it
    // covers none, while the vehicle itself flies over the map's items all along.
    const auto placePlate = [this, &plate] {
        plate.settle();  // the plates drawn just now take their places
        plate.setVisible(!coversAPlate(plate));
    };
    placePlate();
    // Checked again and again because the vehicle moves over other plates, and because the items
    // may be redrawn beneath it. The timer runs on the vehicle, which also holds the plate that
    // the check refers to.
    vehicle.every(platePeriod, placePlate);
    flight.vehicle = &vehicle;
    if (own) {
        // A child of the vehicle, so it flies along and shares its scale: 0.4 of a tile becomes
        // 0.24 of one on the map.
        Node& area = vehicle.add<Node>();
        area.setName("Area_recall");
        area.setAnchor({0.5f, 0.5f});
        area.setSize({geometry_->tileW() * 0.4f, geometry_->tileH() * 0.4f});
        area.onTap({this, [this] { askRecall(); }});
    }
    // Just the time that is left, so that the vehicle lands when the arrival timer runs out, even
    // if it was drawn late.
    vehicle.run(act::moveTo(float(std::max(flight.seconds - elapsed, 0.0)), b));
}

// Takes away the drawing alone. The arrival timer keeps running, and the cleared pointers let
// followWindow() draw the flight again later.
void DWorldMainView::hideFlight(Flight& flight) {
    if (flight.vehicle) flight.vehicle->removeFromParent();
    if (flight.line) flight.line->removeFromParent();
    flight.vehicle = nullptr;
    flight.line = nullptr;
}

bool DWorldMainView::coversAPlate(const Node& plate) const {
    // Rectangles are compared in the panel's coordinates, which dragging the panel does not
    // change, so the remembered ones stay valid while the map moves.
    const Transform toMap = panel_->toWorldTransform().inverse();
    const auto onMap = [&toMap](const Node& node) {
        return (toMap * node.toWorldTransform()).bounds({{}, node.size()});
    };
    // Collected once and used by all vehicles until the items change. Code that adds, removes or
    // redraws an item has to reset itemPlates_, or vehicles will hide their plates from items that
    // are gone.
    if (!itemPlates_) {
        itemPlates_.emplace();
        for (const auto& [cell, entry] : window_) {
            // The item is tested before the plate: where an item was taken away, the plate pointer
            // may not have been cleared with it.
            if (!entry.item || !entry.plate) continue;
            entry.plate->settle();
            itemPlates_->push_back(onMap(*entry.plate));
        }
    }
    const Rect bounds = onMap(plate);
    return std::ranges::any_of(*itemPlates_,
                               [&bounds](const Rect& item) { return !bounds.intersection(item).empty(); });
}

void DWorldMainView::drawOwnMarch() {
    WorldState* data = cache().BigWorld->getData();
    // Does nothing while the player's march is in flight, so repeated window replies do not
    // restart it. To show a changed march, own_ has to be cleared first, as airCallBack() does.
    if (own_ || !data || data->mineEvents.empty()) return;
    const WorldMarch& march = data->mineEvents.front();
    // The whole way is already covered, so there is nothing left to fly: a moveDistance of 300000
    // against a sumDistance of 30 ends here.
    if (march.moveDistance / 10000.0 >= march.sumDistance) return;
    drawMarch(march, true);
    label("Text_number").setText("");
    child("Image_time").setVisible(false);
    label("Text_status").setText(tr("RES_BIG_83"));
    sprite("Button_vehicle/Image_vehicle").setImage(assetAt("icon.DSJ", 2));
}

void DWorldMainView::askRecall() {
    ask(tr("RES_BIG_94"), bind([this] {
            // Asked again at the answer, as the march may have arrived while the question was
            // open.
            if (own_)
                world().send_128004(
                    {.gridX = -1, .gridY = -1, .opType = marchRecall, .eventId = own_->march.eventId});
        }));
}

// Returns the player's march in flight, or null. Given a cell, it also speaks to the player: a
// message if the march is already going there, otherwise the offer to recall it. The pointer is
// good until own_ is cleared or replaced.
const WorldMarch* DWorldMainView::getFly(std::optional<Cell> cell) {
    if (!own_) return nullptr;
    if (cell) {
        if (int(geometry_->gridIdOf(*cell)) == own_->march.tarGridId) {
            G_TipsOfstr(tr("RES_BIG_75"));
        } else {
            askRecall();
        }
    }
    return &own_->march;
}

const WorldMarch* DWorldMainView::getFlyGrid(int gridId) {
    return getFly(geometry_->cellOf(gridId));
}

void DWorldMainView::gotoTask(int gridId, std::optional<Cell> cell) {
    // A grid id other than 0 wins over a cell; with neither, the map stays where it is.
    if (gridId != 0) {
        target_ = geometry_->cellOf(gridId);
    } else if (cell) {
        target_ = *cell;
    } else {
        return;
    }
    Goto(true);
}

void DWorldMainView::removeFlight(Flight& flight) {
    hideFlight(flight);
    // A timer left running would call arrived() later and could end a newer march that goes by the
    // same key.
    flight.arrival.cancel();
}

void DWorldMainView::removeAllMarches() {
    for (auto& [key, flight] : others_) removeFlight(flight);
    others_.clear();
    if (own_) removeFlight(*own_);
    own_.reset();
    // The countdown belongs to own_, and the two are cleared together.
    remaining_.reset();
}

void DWorldMainView::arrived(const std::string& key) {
    if (!key.empty()) {
        if (auto found = others_.find(key); found != others_.end()) {
            removeFlight(found->second);
            others_.erase(found);
        }
        return;
    }
    if (!own_) return;
    // A copy, because the target and the direction are still needed after own_ has been cleared.
    const Flight flight = *own_;
    removeFlight(*own_);
    own_.reset();
    remaining_.reset();
    // Otherwise drawOwnMarch() would find the finished march in the cache and start it once more.
    if (WorldState* data = cache().BigWorld->getData()) data->mineEvents.clear();
    label("Text_status").setText("");
    // A march on its way out asks for the outcome at its target after a short wait; one that has
    // come home has nothing to ask.
    if (flight.march.isBack == 0) {
        const Cell target = flight.target;
        after(arrivalPoll, [target] { world().send_128011({.x = target.x, .y = target.y}); });
    }
}

void DWorldMainView::airCallBack(const MarchReply& reply, int) {
    // The reply replaces whatever was flying. own_ must be empty before drawOwnMarch(), which
    // would otherwise return at once; a reply without marches just clears the sky and the status.
    if (own_) removeFlight(*own_);
    own_.reset();
    remaining_.reset();
    label("Text_status").setText("");
    if (WorldState* data = cache().BigWorld->getData()) data->mineEvents = reply.mineEvents;
    drawOwnMarch();
}

void DWorldMainView::updateTaskData(const WorldPollReply&) {
    showStatus();
    if (DWorldTasks* tasks = mgr().ViewMgr->get(_viewname::DWORLD_TASK)) tasks->setData();
}

void DWorldMainView::gotoArm(int x, int y) {
    target_ = {x, y};
    Goto(true);
}

// The march in the air counts as a team as well: two collecting and one flying make 3.
int DWorldMainView::getCountTask() const {
    const std::vector<CollectTask>* tasks = cache().BigWorld->getMineTasks();
    return int(tasks ? tasks->size() : 0) + (own_ ? 1 : 0);
}

// The tick and the top panel.

void DWorldMainView::tick() {
    // Polls even before the map has been filled, as it comes ahead of the check of filled_.
    if (++ticks_ % pollPeriod == 0) world().send_128011({});
    if (!filled_) return;
    // While the march counts down, the panel belongs to it and the tick ends here; finished tasks
    // are cleared away by a later tick, once the countdown is over.
    if (own_ && remaining_ && *remaining_ > 0) {
        label("Text_suffix").setText("");
        label("Text_number").setTextColor(COLOR[1]);
        child("Image_time").setVisible(true);
        *remaining_ -= 1;
        // The remaining time can have a fraction: from 0.4 it falls to -0.6, which shows an empty
        // text and lets the next tick go on to the tasks.
        label("Text_number").setText(*remaining_ >= 0 ? formatNumberToTimeString(int64_t(*remaining_)) : "");
        return;
    }
    child("Image_time").setVisible(false);
    label("Text_number").setText("");
    std::vector<CollectTask>* tasks = cache().BigWorld->getMineTasks();
    if (!tasks) return;
    const size_t before = tasks->size();
    // A task without a time is kept; one with exactly 0 left is finished. Several that finish
    // together give one message with their number.
    std::erase_if(*tasks, [](const CollectTask& task) { return task.leftRecTime && *task.leftRecTime == 0; });
    if (const size_t done = before - tasks->size()) G_TipsOfstr(tr("RES_BIG_95", int64_t(done)));
    showStatus();
    if (DWorldTasks* list = mgr().ViewMgr->get(_viewname::DWORLD_TASK)) list->setData();
}

void DWorldMainView::showStatus() {
    // The march has the first claim on the panel. Its countdown and the number of tasks share one
    // label, so each of them sets the colour as well as the text.
    if (own_) return;
    const std::vector<CollectTask>* tasks = cache().BigWorld->getMineTasks();
    if (!tasks || tasks->empty()) return;
    label("Text_status").setText(tr("RES_BIG_68"));
    Label& number = label("Text_number");
    number.setText(std::to_string(tasks->size()));
    number.setTextColor(COLOR[5]);
    Label& suffix = label("Text_suffix");
    suffix.setText(tr("RES_BIG_96"));
    suffix.setTextColor(COLOR[3]);
}

void DWorldMainView::updateMoney() {
    const FortuneCache& money = *cache().Fortune;
    label("Text_zs").setText(G_transFormMoney(money.getZs()));
    label("Text_jb").setText(G_transFormMoney(money.getJb()));
    label("Text_hz").setText(G_transFormMoney(money.getHz()));
    label("Text_fs").setText(G_transFormMoney(money.getFs()));
    label("Text_ld").setText(G_transFormMoney(money.getLd()));
    label("Text_sksp").setText(G_transFormMoney(money.getSksp()));
}

void DWorldMainView::setRedPoint() {
    const int count = int(cache().Player->getSkspRead());
    Node& dot = child("Button_sksp/RedDot");
    dot.setVisible(count > 0);
    if (Label* number = dot.find<Label>("Text_count")) number->setText(std::to_string(count));
}

void DWorldMainView::showField(int field, std::optional<int> value) {
    // An empty field shows "X:" and a zero "X:0"; the two differ for go(), which refuses empty
    // ones.
    label(fmt::format("{}/Text_field", fieldButton(field)))
        .setText(fmt::format("{}:{}", field == 1 ? "X" : "Y", value ? std::to_string(*value) : ""));
}

/// A tap on the other field while the keypad is open turns the keypad to it, which the field that lights up
/// shows, so that its digits never go into the field that the player has left.
void DWorldMainView::openKeypad(int field) {
    keypadField_ = field;
    for (const int each : {1, 2}) button(fieldButton(each)).setHighlighted(each == field);
    child("Keypad").setVisible(true);
    // The tap on the field has taken the keyboard from the keypad.
    stage().setFocus(keys_);
}

void DWorldMainView::typeDigit(int digit) {
    if (keypadField_ == 0) return;
    std::optional<int>& field = fields_[keypadField_ - 1];
    int number = field.value_or(0);
    // Above 100 the new digit takes the place of the last one: 123 and then 4 gives 12, then 124.
    // Smaller numbers get it appended: 12 and then 4 gives 124 as well.
    if (number > 100) number /= 10;
    number = number * 10 + digit;
    field = number;
    showField(keypadField_, number);
    (keypadField_ == 1 ? target_.x : target_.y) = number;
}

void DWorldMainView::clearField() {
    if (keypadField_ == 0) return;
    // Clearing leaves 0 and not an empty field, so go() accepts it as a coordinate.
    fields_[keypadField_ - 1] = 0;
    showField(keypadField_, 0);
    (keypadField_ == 1 ? target_.x : target_.y) = 0;
}

void DWorldMainView::closeKeypad() {
    // The keyboard is given up only if the keypad still has it, so that another input that has
    // taken it meanwhile keeps it.
    if (stage().focus() == keys_) stage().setFocus(nullptr);
    child("Keypad").setVisible(false);
    for (const int field : {1, 2}) button(fieldButton(field)).setHighlighted(false);
    // Kept for the next setData(), with -1 for a field that was never filled.
    MyUserDefault::setStringForKey(user_default_keys::BIGWORLD_POS,
                                   fmt::format("{},{}", fields_[0].value_or(-1), fields_[1].value_or(-1)));
    // 0 means that no field is being typed into; typeDigit() and clearField() then do nothing.
    keypadField_ = 0;
}

void DWorldMainView::go() {
    if (!fields_[0] || !fields_[1]) return G_TipsOfstr(tr("RES_BIG_103"));
    // Set again from the fields, because the home button or a task may have changed target_ since
    // the digits were typed.
    target_ = {*fields_[0], *fields_[1]};
    Goto(true);
}

}  // namespace gb
