/*
 * Rolls three digit reels upward each frame and stops them one after another on the amount the
 * server drew. A tap locks the packet, sends the request and starts all reels at once. The reply
 * stores the amount, then timers slow each reel and give it a digit to look for. The hundreds reel
 * lands last, and the end of its slide shows the reward and opens the lock; a refusal opens it
 * too. The per-reel state in reels_ is shared by the timers, which set speed and target, and the
 * frame step, which moves the cells.
 */
#include "features/lottery_wheels/active_new_red.h"

#include <algorithm>

#include "conf/activity/active.h"
#include "conf/item_record.h"
#include "engine/anim/action.h"
#include "engine/text/label.h"
#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/lottery_wheels/lottery_wheels_proxy.h"

namespace gb {
namespace {

constexpr int countRow = 2;
constexpr float tapSpeed = 1200;
constexpr float slowSpeed = 800;
constexpr float landingSpeed = 500;
constexpr double slideSeconds = 0.8;
constexpr int hundreds = 0, tens = 1, units = 2;
constexpr int reelCount = 3;

/// When each reel slows and when it starts looking for its digit, from the reply's arrival.
struct Stop {
    int reel;
    double slowAt;
    double landAt;
};
// The hundreds must stay last here: their landing alone shows the prize, so a reel that stopped
// later would still be rolling under the pop-up.
constexpr Stop stops[] = {{units, 0.1, 0.8}, {tens, 1.2, 1.8}, {hundreds, 3.0, 3.3}};

/// The three digits of an amount, 999 at most, hundreds first.
std::array<int, reelCount> digitsOf(int64_t amount) {
    // 305 gives 3, 0, 5 and 1234 gives 9, 9, 9. The clamp touches only the reels; the pop-up names
    // the full amount.
    const int shown = int(std::clamp<int64_t>(amount, 0, 999));
    return {shown / 100, shown % 100 / 10, shown % 10};
}

// Without its row the allowance is 0, and the button then counts as spent.
int packetsAllowed() {
    const NameValueRow* row = conf().active->getItem(countRow);
    return row ? row->value.whole() : 0;
}

void showDigit(Node& cell, int digit) {
    cell.child<DigitLabel>("AtlasLabel_3").setText(std::to_string(digit));
}

}  // namespace

void ActiveNewRed::init() {
    // Registered once for the view's life; reels at speed 0 are skipped, so nothing has to be
    // unregistered when they stop.
    everyFrame([this](float seconds) { roll(seconds); });
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("");
    child("Image_96").child<Label>("Text_40").setText(tr("ACT_DEC_6"));
    Node& open = child("Panel_2/Button_1");
    open.child<Sprite>("Image_2").setImage(assetAt("font.NEWRED", 1));
    open.onTap(bind([this] { onbtngetOnce(); }));
    setRunPanle();
}

void ActiveNewRed::setData(const RedPacketReelsReply& reply) {
    record_ = reply;
    setRunPanle();
    setbtn();
    countdown_.start(*this, reply.remainTime,
                     {.show = showOnHub(G_getTimeStr), .holdZero = true, .tickAtOnce = true});
}

// Rebuilds all cells at rest on the recorded amount. Assigning a fresh Reel also drops its speed
// and target, which is how a refused spin stops.
void ActiveNewRed::setRunPanle() {
    const auto digits = digitsOf(record_.diamond);
    const Node& cell = child("Panel_2/Panel_5_1_0");
    for (int reel = 0; reel < reelCount; ++reel) {
        Node& window = child("Panel_2").child(fmt::format("Panel_5_{}", reel + 1));
        window.removeAllChildren();
        Reel& shown = reels_[size_t(reel)];
        shown = {.height = window.size().height};
        for (size_t k = 0; k < shown.cells.size(); ++k) {
            Node& made = window.adopt(cell.clone());
            made.setName(fmt::format("Cell_{}", k + 1));
            made.setVisible(true);
            shown.cells[k] = made;
            // The second cell holds the digit after the first: a reel resting on 9 has 0 waiting
            // below.
            shown.digits[k] = (digits[size_t(reel)] + int(k)) % 10;
            showDigit(made, shown.digits[k]);
        }
        window.settle();
        shown.rest = shown.cells[0]->position();
        shown.cells[1]->setPosition(shown.rest - Vec2{0, shown.height});
    }
}

void ActiveNewRed::setbtn() {
    const bool left = record_.count < packetsAllowed();
    auto& open = child<Button>("Panel_2/Button_1");
    // The opened packet's own picture tells that it is spent; greyed it would read as a grey slab.
    open.setTouchable(left);
    open.setBright(true);
    open.child<Sprite>("Image_2").setImage(assetAt("font.NEWRED", left ? 1 : 2));
    // An opened packet has nothing more to tap.
    child("Panel_2/Text_open").setVisible(left);
}

void ActiveNewRed::onbtngetOnce() {
    // One request per packet: the lock holds until showPrize or refused releases it.
    if (opening_) return;
    opening_ = true;
    proxy().lotteryWheels->send_116160();
    Startrun();
}

void ActiveNewRed::Startrun() {
    for (int reel = 0; reel < reelCount; ++reel) runSpr(reel, tapSpeed, std::nullopt);
}

// Changes a reel's speed in mid-roll. Without a target it rolls on and never lands.
void ActiveNewRed::runSpr(int reel, float speed, std::optional<int> target) {
    Reel& running = reels_[size_t(reel)];
    // A slide left from the last landing would fight the frame step over the cells' positions.
    for (const Weak<Node>& cell : running.cells)
        if (Node* node = cell.get()) node->stopAllActions();
    running.speed = speed;
    running.target = target;
}

void ActiveNewRed::roll(float seconds) {
    for (int reel = 0; reel < reelCount; ++reel) {
        Reel& running = reels_[size_t(reel)];
        if (running.speed <= 0) continue;
        for (const Weak<Node>& cell : running.cells)
            if (Node* node = cell.get())
                node->setPosition(node->position() + Vec2{0, running.speed * seconds});
        // The speed is tested again for each cell because land may stop the reel inside this loop;
        // the other cell must then keep to its slide.
        for (size_t k = 0; k < running.cells.size() && running.speed > 0; ++k) {
            Node* cell = running.cells[k].get();
            Node* other = running.cells[1 - k].get();
            // With rest 0 and height 100, a cell wraps on reaching 100. It is placed from the
            // other cell, not from rest, so the gap stays one height even when a long frame
            // overshoots.
            if (!cell || !other || cell->position().y < running.rest.y + running.height) continue;
            // Up and out of the window: it comes round again below the other, one digit on.
            cell->setPosition(other->position() - Vec2{0, running.height});
            running.digits[k] = (running.digits[1 - k] + 1) % 10;
            showDigit(*cell, running.digits[k]);
            // The digit is matched while its cell is still below the window, so the slide brings
            // it into view. An empty target equals no digit.
            if (running.target == running.digits[k]) land(reel, int(k));
        }
    }
}

// The found cell slides to rest and the other one window above it. On the next spin that upper
// cell wraps below at the first step, with the following digit.
void ActiveNewRed::land(int reel, int cell) {
    Reel& landing = reels_[size_t(reel)];
    landing.speed = 0;
    landing.target.reset();
    Node* shown = landing.cells[size_t(cell)].get();
    Node* other = landing.cells[size_t(1 - cell)].get();
    if (shown) shown->run(act::moveTo(slideSeconds, landing.rest));
    if (other) other->run(act::moveTo(slideSeconds, landing.rest + Vec2{0, landing.height}));
    if (reel == hundreds) after(slideSeconds, [this] { showPrize(); });
}

void ActiveNewRed::setSvrData(const RedPacketRollReply& reply) {
    // A packet opened before the activity's state came still lands and pays.
    record_.diamond = reply.diamond;
    // Needs the new amount in place, since it reads the digits from the record.
    StopAction();
    record_.count = reply.count;
    setbtn();
}

void ActiveNewRed::StopAction() {
    const auto digits = digitsOf(record_.diamond);
    for (const Stop& stop : stops) {
        const int target = digits[size_t(stop.reel)];
        after(stop.slowAt, [this, reel = stop.reel] { runSpr(reel, slowSpeed, std::nullopt); });
        // The digit is captured by value. For 305, the units look for 5 from 0.8 s, the tens for 0
        // from 1.8 s and the hundreds for 3 from 3.3 s.
        after(stop.landAt, [this, reel = stop.reel, target] { runSpr(reel, landingSpeed, target); });
    }
}

void ActiveNewRed::refused() {
    opening_ = false;
    setRunPanle();
}

void ActiveNewRed::showPrize() {
    // Unlocks before the amount is tested, so a packet that pays nothing still frees the button.
    opening_ = false;
    if (record_.diamond <= 0) return;
    showClaimedRewards({RewardEntry(diamondItemId, record_.diamond)}, {.unlessOpen = true});
}

}  // namespace gb
