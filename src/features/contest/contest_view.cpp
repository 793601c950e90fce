#include "features/contest/contest_view.h"

#include <algorithm>
#include <numeric>

#include "cache/contest.h"
#include "cache/player.h"
#include "conf/format.h"
#include "conf/sys.h"
#include "engine/scene/placement.h"
#include "engine/ui/controls.h"
#include "features/common/screen.h"
#include "features/contest/contest_compare_view.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_reward_view.h"
#include "features/contest/contest_shop_view.h"
#include "frame/effect_mgr.h"
#include "frame/pages.h"
#include "frame/widgets/scoll_layer.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

using namespace act;
using namespace contest_stage;

constexpr int stageEffect = 404836;
constexpr int glowEffect = 404826;
constexpr int glowClip = 4;
/// Records that the screen adds for empty seats are numbered past the eight real ones.
constexpr int lastRealIndex = 8;
constexpr double stepSeconds = 0.3;
constexpr float tickerGap = 10;
/// Points a second at which the ticker rises.
constexpr float tickerSpeed = 30;
/// A ticker of up to this many boxes of texts is measured whole as it starts.
constexpr float exactBoxes = 16;
constexpr double bubbleGrow = 0.8;
constexpr double bubbleWait = 1;

std::string_view captionOf(int stage) {
    switch (stage) {
        case signUp:
        case signedUp: return "CONTEST_DEC17";
        case groups: return "CONTEST_DEC16";
        case quarterBets:
        case semiBets:
        case finalBets: return "CONTEST_DEC18";
        case quarterFinals: return "CONTEST_DEC19";
        case semiFinals: return "CONTEST_DEC20";
        case final: return "CONTEST_DEC21";
        case ended: return "CONTEST_DEC22";
        default: return "CONTEST_DEC29";
    }
}

bool isBetting(int stage) {
    return stage >= quarterBets && stage <= final;
}

/// The further back a seat stands on the ring, the smaller it is drawn.
float getScaleByPos(int pos, int count) {
    if (count == 8) {
        if (pos == 3 || pos == 8) return 0.65f;
        if (pos == 4 || pos == 7) return 0.45f;
        if (pos == 5 || pos == 6) return 0.35f;
    }
    if (count == 4 && (pos == 3 || pos == 4)) return 0.65f;
    return 1;
}

int levelOf(int pos) {
    if (pos <= 2) return 100;
    if (pos == 3 || pos == 8) return 90;
    if (pos == 4 || pos == 7) return 80;
    return 70;
}

bool isMirrored(int pos) {
    return pos % 2 == 1;
}

/// The seed that a seat shows: the front pair first, then the pairs behind it.
int seedOf(int seat, int count) {
    return seat % 2 == 1 ? seat / 2 + 1 : count - (seat - 1) / 2;
}

/// The front pair's silhouettes are drawn large, the others small.
std::string silhouette(int pos, int sex) {
    const bool front = pos <= 2;
    return fmt::format("image.CONTEST_ROLE.{}", sex == 1 ? (front ? 1 : 2) : (front ? 3 : 4));
}

void pinAt(Node& node, Vec2 point, Vec2 anchor = {0.5f, 0}) {
    node.setAnchor(anchor);
    node.setPlacement(std::make_shared<Placement>(
        Placement{.x = {.at = Length{point.x}}, .y = {.at = Length{point.y}}, .floats = true}));
}

/// A seat stands with its centre on its place.
void seatAt(Node& node, Vec2 place) {
    pinAt(node, place, {0.5f, 0.5f});
}

/// Moves a floating panel up or down so that the height `anchorY` of it stands at `y`, keeping it where
/// its layout puts it across.
void pinHeight(Node& node, float y, float anchorY) {
    Placement placement = node.placement() ? *node.placement() : Placement{.floats = true};
    placement.y = {.at = Length{y}};
    node.setAnchor({node.anchor().x, anchorY});
    node.setPlacement(std::make_shared<Placement>(placement));
}

/// How far below the sign-up button's position the champion stand stands.
constexpr float standDrop = 15;

/// The name panels cover the front rim of the front pair's pedestals.
constexpr float namesOverlap = 8;

/// The stage of the record; the seats take what they show of its players, the ticker its news.
ContestReply withoutLists(const ContestReply& record) {
    ContestReply stage;
    stage.status = record.status;
    stage.dsState = record.dsState;
    stage.lastTime = record.lastTime;
    stage.isReady = record.isReady;
    return stage;
}

/// The records of the seats, seat i holding record i. The players are ordered by `index`, records of empty
/// seats are added for the seats that they leave, and each record at list position k gets the pair number k
/// when k is at most half the seats and the seats + 1 - k otherwise; the seats take the first records by
/// pair number and `index`, in list order where both are equal. Only the records seated are copied, so a
/// list of thousands costs its ordering and no more.
std::vector<ContestUser> seated(const std::vector<ContestUser>& users, int count) {
    std::vector<size_t> byIndex(users.size());
    std::iota(byIndex.begin(), byIndex.end(), 0);
    std::ranges::stable_sort(byIndex, {}, [&users](size_t i) { return users[i].index; });
    const auto emptySeat = [](int k) { return ContestUser{.index = lastRealIndex + k, .sex = 2}; };
    // Pair k meets the pair from the other end, so that seat 2i - 1 and seat 2i fight.
    std::vector<std::tuple<int, int, int>> order;
    const int records = std::max(int(users.size()), count);
    for (int k = 1; k <= records; ++k) {
        const int index = k <= int(users.size()) ? users[byIndex[size_t(k - 1)]].index : emptySeat(k).index;
        order.emplace_back(k <= count / 2 ? k : count + 1 - k, index, k);
    }
    const auto seats = order.begin() + count;
    std::ranges::partial_sort(order, seats);
    std::vector<ContestUser> seated;
    for (auto each = order.begin(); each != seats; ++each) {
        const int k = std::get<2>(*each);
        seated.push_back(k <= int(users.size()) ? users[byIndex[size_t(k - 1)]] : emptySeat(k));
    }
    return seated;
}

}  // namespace

void ContestView::init() {
    label("Text_caption").setText(tr("CONTEST_TEXT15"));
    child<Button>("Button_top").setTitle(tr("CONTEST_TEXT16"));
    ScollLayer& swipe = child<ScollLayer>("Swipe");
    swipe.setMoveLeftCalllBack(bind([this] { move(-2); }));
    swipe.setMoveRightCalllBack(bind([this] { move(2); }));
    onTap("Button_shop", [] { mgr().ViewMgr->showView(_viewname::CONTEST_SHOP); });
    onTap("Button_reward", [] { mgr().ViewMgr->showView(_viewname::CONTEST_REWARD); });
    onTap("Button_baoming", [] { proxy().Contest->sendBaoming(); });
    onTap("Button_bet", [this] { bet(); });
    onTap("Button_top", [this] {
        if (data_.dsState == groups || data_.dsState == lateGroups) {
            if (data_.isReady != 1) return G_TipsOfstr(tr("CONTEST_DEC26"));
            return proxy().Contest->sendMyGroup(1);
        }
        if (checkVideo()) proxy().Contest->sendVideo(cache().Player->getRoleId(), cache().Player->getName());
    });
    for (const char* hidden :
         {"Button_baoming", "Panel_middle", "Panel_names", "Image_stage", "Panel_ticker", "Button_top"})
        child(hidden).setVisible(false);
    everyOnClock(1, [this] { changeTimes(); });
    // A stage's end asked for on a lost connection is never answered.
    mgr().NetMgr->resumed.connect(this, [] { proxy().Contest->sendContest(); });
    after(0.1, [this] {
        mgr().effect->playOn(child("Effect"), stageEffect);
        mgr().effect->playOn(child("Effect"), glowEffect, glowClip);
    });
}

void ContestView::onCloseSelfView() {
    if (Pages* scene = pages()) return scene->changePageView(Pages::hubPage);
    closeSelfView();
}

int ContestView::seatCount() const {
    return slots(data_.dsState);
}

int ContestView::positionOf(int seat) const {
    return seat >= 1 && seat <= int(seats_.size()) ? seats_[seat - 1].pos : 0;
}

bool ContestView::checkVideo() const {
    if (!isFighting(cache().Contest->getContest().dsState)) return true;
    G_TipsOfstr(tr("CONTEST_DEC16"));
    return false;
}

void ContestView::update() {
    G_TipsOfstr(tr("CONTEST_DEC24"));
    data_ = withoutLists(cache().Contest->getContest());
    const int stage = std::clamp(data_.dsState, signUp, signedUp);
    child<Button>("Button_baoming").setEnabled(data_.dsState == signUp);
    child<Sprite>("Button_baoming/Image_baoming").setImage(fmt::format("image.CONTEST_BAOMING.{}", stage));
}

void ContestView::setData() {
    for (Seat& seat : seats_)
        if (seat.node) seat.node->removeFromParent();
    seats_.clear();
    if (champion_) champion_->removeFromParent();
    // A timer left behind would start a second ticker over this one.
    ticker_.cancel();
    for (Node* layer : std::vector<Node*>(child("Panel_ticker").children()))
        if (layer->name() != "Text_template") layer->removeFromParent();
    askOne_ = true;

    const ContestReply& record = cache().Contest->getContest();
    data_ = withoutLists(record);
    std::vector<std::string> texts = record.rankStrs;
    const ConfValue& words = conf().Sys->getValue("contest_word");
    if (words.isList())
        for (const ConfValue& word : words.list()) texts.push_back(word.text());
    repeatWord(tickerOf(std::move(texts)));

    initItemPos();
    data_.users = seated(record.users, seatCount());

    label("Text_caption").setText(tr(captionOf(data_.dsState)) + ":");
    Button& top = child<Button>("Button_top");
    top.setTitle(tr("CONTEST_DEC12"));
    for (const char* hidden :
         {"Button_baoming", "Panel_middle", "Panel_names", "Image_stage", "Panel_ticker", "Button_top"})
        child(hidden).setVisible(false);
    child<Button>("Panel_middle/Button_bet").setEnabled(false);

    const int stage = data_.dsState;
    if (stage == signUp || stage == signedUp) {
        child("Button_baoming").setVisible(true);
        child<Button>("Button_baoming").setEnabled(stage == signUp);
        child<Sprite>("Button_baoming/Image_baoming")
            .setImage(fmt::format("image.CONTEST_BAOMING.{}", stage));
        setGuangJun(false);
    } else if (stage == groups || stage == lateGroups) {
        child("Panel_ticker").setVisible(true);
        child("Panel_names").setVisible(true);
        clearNames();
        setRoleJianying();
        top.setVisible(true);
        top.setTitle(tr("CONTEST_DEC13"));
    } else if (isBetting(stage)) {
        for (const char* shown : {"Panel_middle", "Panel_names", "Panel_ticker", "Button_top"})
            child(shown).setVisible(true);
        clearNames();
        setRoleImg();
        child<Button>("Panel_middle/Button_bet").setEnabled(true);
    } else {
        top.setVisible(true);
        setGuangJun(true);
    }
    Sprite& title = child<Sprite>("Image_stage");
    if (stage == semiBets || stage == semiFinals || stage == finalBets || stage == final) {
        title.setImage(fmt::format("image.CONTESTVIEW.{}", stage <= semiFinals ? 1 : 2));
        title.setVisible(true);
    }
    changeTimes();
}

void ContestView::initItemPos() {
    Node& stage = child("Stage");
    stage.settle();
    const Owned<> probe = layout().make("Seat");
    probe->settle();
    const float w = probe->size().width;
    const float h = probe->size().height;
    const Node& middle = child("Panel_middle");
    const float pw = middle.size().width;
    const float px = stage.toLocal(middle.toWorld({pw / 2, 0})).x;
    const float sw = stage.size().width;
    const Vec2 centre = stage.toLocal({screenSize().width / 2, screenSize().height / 2});
    const int count = seatCount();
    places_.assign(count, {});
    if (count == 1) {
        places_[0] = {centre.x, centre.y - h / 2 - 50};
        return;
    }
    // The front pair flanks the middle panel; the others run round the back of the stage, from the right
    // side to the left, each a little higher than the one before it.
    std::vector<Vec2>& p = places_;
    p[0] = {px - w / 2 - pw / 2, centre.y - h / 2 - 100};
    p[1] = {px + w / 2 + pw / 2, p[0].y};
    if (count == 4) {
        p[2] = {p[1].x - w / 2 + 57, p[1].y + 91};
        p[3] = {p[0].x + w / 2 - 62, p[0].y + 90};
    } else if (count == 8) {
        p[2] = {p[1].x + w / 2 + 10, p[1].y + 50};
        p[3] = {p[2].x - w / 2 + 22, p[2].y + 37};
        p[4] = {p[3].x - w / 2 - 5, p[3].y + 17};
        p[5] = {sw - p[4].x, p[4].y};
        p[6] = {sw - p[3].x, p[3].y};
        p[7] = {sw - p[2].x, p[2].y};
    }
    // The middle panel stands between the front pair, and the name panels at its feet.
    pinHeight(child("Panel_middle"), p[0].y, 0.5f);
    pinHeight(child("Panel_names"), p[0].y - h / 2 + namesOverlap, 1);
}

ContestView::Seat& ContestView::drawSeat(int seat) {
    Node& node = child("Stage").adopt(layout().make("Seat"));
    node.setName(fmt::format("Seat_{}", seat));
    Seat& drawn = seats_.emplace_back();
    drawn.node = node;
    drawn.pos = seat;
    drawn.zu = seedOf(seat, seatCount());
    drawn.odd = seat % 2 == 1;
    drawn.sex = drawn.odd ? 1 : 2;
    node.child<Sprite>("Image_dizuo").setImage(fmt::format("image.CONTEST_DIZUO.{}", drawn.odd ? 2 : 1));
    node.child<Sprite>("Image_light").setImage(fmt::format("image.CONTEST_GUANG.{}", drawn.odd ? 1 : 2));
    node.child("Image_decoration").setVisible(false);
    node.child("Text_name").setVisible(false);
    return drawn;
}

/// Scale, mirroring, silhouette and taps of the seat's ring position.
void ContestView::dressSeat(Seat& seat) {
    if (!seat.node) return;
    Node& node = *seat.node;
    const int count = seatCount();
    if (seat.pos >= 1 && seat.pos <= int(places_.size())) seatAt(node, places_[seat.pos - 1]);
    node.setScale(getScaleByPos(seat.pos, count));
    node.setZOrder(levelOf(seat.pos));
    const bool mirrored = isMirrored(seat.pos);
    Sprite& figure = node.child<Sprite>("Figure/Image_role");
    Sprite& mark = node.child<Sprite>("Image_wenhao");
    figure.setFlipped(mirrored);
    mark.setFlipped(mirrored);
    if (seat.data) {
        figure.setImage(seat.sex == 1 ? "image.ROLE_BOY" : "image.ROLE_GRILS");
        mark.setVisible(false);
    } else {
        figure.setImage(silhouette(seat.pos, seat.sex));
        mark.setImage(fmt::format("image.CONTEST_WENHAO.{}", seat.pos <= 2 ? 1 : 2));
        mark.setVisible(true);
    }
    node.child<Button>("Figure").setEnabled(seat.data && seat.pos <= 2);
    if (seat.pos <= 2) setLabL_R(seat);
}

void ContestView::setRoleImg() {
    const int count = seatCount();
    for (int i = 1; i <= count; ++i) {
        Seat& seat = drawSeat(i);
        const ContestUser& record = data_.users[i - 1];
        if (record.index <= lastRealIndex) {
            seat.data = record;
            seat.node->child("Figure").onTap(bind([this, id = record.roleId, name = record.roleName] {
                if (checkVideo()) proxy().Contest->sendVideo(id, name);
            }));
            seat.sex = record.sex == 1 ? 1 : 2;
            if (count == 1) {
                seat.node->child<Label>("Text_name").setText(record.roleName);
                seat.node->child("Text_name").setVisible(true);
            }
        }
        dressSeat(seat);
    }
}

void ContestView::setRoleJianying() {
    for (int i = 1; i <= 8; ++i) {
        Seat& seat = drawSeat(i);
        dressSeat(seat);
        // Stacked by seat, the first on top, until the ring turns.
        seat.node->setZOrder(10 - i);
    }
}

void ContestView::clearNames() {
    for (const char* side : {"Name_left", "Name_right"}) {
        Node& panel = child("Panel_names").child(side);
        panel.child<Label>("Text_seed").setText("");
        panel.child("Image_mark").setVisible(false);
        panel.child<Label>("Text_name").setText("");
    }
}

void ContestView::setLabL_R(const Seat& seat) {
    Node& panel = child("Panel_names").child(seat.pos == 1 ? "Name_left" : "Name_right");
    panel.child<Label>("Text_seed").setText(std::to_string(seat.zu));
    panel.child("Image_mark").setVisible(true);
    panel.child<Label>("Text_name").setText(seat.data ? seat.data->roleName : std::string());
}

void ContestView::setGuangJun(bool forceName) {
    const ContestUser& record = data_.users.front();
    Node& stand = child("Stage").adopt(layout().make("Seat"));
    stand.setName("Champion");
    stand.setZOrder(150);
    champion_ = stand;
    const bool known = !record.roleName.empty();
    const bool boy = record.sex == 1;
    Label& name = stand.child<Label>("Text_name");
    name.setText(record.roleName);
    name.setVisible(known || forceName);
    stand.child("Image_wenhao").setVisible(!known);
    if (!known) stand.child<Sprite>("Image_wenhao").setImage("image.CONTEST_WENHAO.1");
    stand.child<Sprite>("Figure/Image_role")
        .setImage(known ? (boy ? "image.ROLE_BOY" : "image.ROLE_GRILS")
                        : (boy ? "image.CONTEST_ROLE.4" : "image.CONTEST_ROLE.2"));
    stand.child<Sprite>("Image_dizuo").setImage(boy ? "image.CONTEST_DIZUO.2" : "image.CONTEST_DIZUO.1");
    stand.child<Sprite>("Image_light").setImage(boy ? "image.CONTEST_GUANG.1" : "image.CONTEST_GUANG.2");
    stand.child("Image_decoration").setVisible(false);
    stand.child("Figure").onTap(bind([] { proxy().Contest->sendWinnerMsg(); }));
    // The stand's foot goes a little below the sign-up button's place, its top edge, so that the button
    // stands before the front rim of its pedestal and the figure above it is whole.
    Node& stage = child("Stage");
    stage.settle();
    const Node& signUpButton = child("Button_baoming");
    const Vec2 button =
        stage.toLocal(signUpButton.toWorld({signUpButton.size().width * signUpButton.anchor().x,
                                            signUpButton.size().height * signUpButton.anchor().y}));
    pinAt(stand, {button.x, button.y - standDrop});

    Node& bubble = stand.adopt(layout().make("Bubble"));
    bubble.setName("Bubble");
    bubble.child<Label>("Text_line").setText(tr(known ? "CONTEST_DEC23" : "CONTEST_DEC25"));
    pinAt(bubble, {stand.size().width / 2, stand.size().height + 10});
    bubble.setScale(0);
    bubble.run(forever(sequence({show(), elasticOut(scaleTo(bubbleGrow, 1)), delay(bubbleWait), hide(),
                                 call(bind([&bubble] { bubble.setScale(0); })), delay(bubbleWait)})));
}

void ContestView::move(int step) {
    if (seatCount() <= 2 || data_.dsState == signUp || data_.dsState == signedUp || turning_) return;
    turning_ = true;
    // Two steps bring the next pair to the front.
    after(0, [this, step] { moveStep(step); });
    after(stepSeconds, [this, step] {
        moveStep(step);
        turning_ = false;
    });
}

void ContestView::moveStep(int step) {
    const int count = seatCount();
    for (Seat& seat : seats_) {
        if (!seat.node) continue;
        Node& node = *seat.node;
        node.stopAllActions();
        dressSeat(seat);
        const Vec2 from = places_[seat.pos - 1];
        seat.pos = (seat.pos - 1 + step / 2 + count) % count + 1;
        const Vec2 to = places_[seat.pos - 1];
        const float fromScale = node.scaleX();
        const float toScale = getScaleByPos(seat.pos, count);
        node.run(sequence({tween(stepSeconds, {this,
                                               [&node, from, to, fromScale, toScale](float t) {
                                                   seatAt(node, from + (to - from) * t);
                                                   node.setScale(fromScale + (toScale - fromScale) * t);
                                               }}),
                           call(bind([this, &seat] { dressSeat(seat); }))}));
    }
}

std::shared_ptr<ContestView::TickerText> ContestView::tickerOf(std::vector<std::string> texts) {
    Node& box = child("Panel_ticker");
    box.settle();
    auto ticker = std::make_shared<TickerText>();
    ticker->texts = std::move(texts);
    ticker->width = box.size().width;
    ticker->probe = layout().make("TickerLine");
    return ticker;
}

void ContestView::measureTicker(TickerText& ticker, float until) {
    Label& text = ticker.probe->child<Label>("Text_line");
    while (!ticker.measured() && ticker.extent <= until) {
        text.setText(ticker.texts[ticker.tops.size()]);
        ticker.tops.push_back(ticker.extent);
        ticker.heights.push_back(ticker.probe->measure({.width = ticker.width}).height);
        ticker.extent += ticker.heights.back() + tickerGap;
    }
}

void ContestView::repeatWord(const std::shared_ptr<TickerText>& ticker) {
    Node& box = child("Panel_ticker");
    box.settle();
    const float height = box.size().height;
    auto& layer = static_cast<Panel&>(box.adopt(layout().make("Ticker")));
    layer.setAnchor({0, 0});
    layer.setPlacement(std::make_shared<Placement>(
        Placement{.x = {.low = Length{0}, .high = Length{0}}, .y = {.at = Length{-height}}, .floats = true}));
    layer.setHeight(height);
    const auto addLine = [this, &layer, ticker](size_t index) {
        layer.adopt(layout().make("TickerLine")).child<Label>("Text_line").setText(ticker->texts[index]);
    };
    // Texts that fit the box stand still; a ticker of a few boxes is measured whole at once, and rises by
    // its extent and a box and a half in the time that its extent and a box take at the ticker's speed. A
    // longer one is measured as it rises, at the ticker's speed, which the other's pace nears as it grows.
    measureTicker(*ticker, exactBoxes * height);
    if (ticker->measured() && ticker->extent <= height) {
        for (size_t index = 0; index < ticker->texts.size(); ++index) addLine(index);
        return;
    }
    const auto span = [ticker, height] { return ticker->extent + height; };
    const float speed = ticker->measured() ? tickerSpeed * (span() + height / 2) / span() : tickerSpeed;
    layer.run(ticker->measured() ? moveBy(span() / tickerSpeed, {0, span() + height / 2})
                                 : forever(moveBy(1, {0, tickerSpeed})));
    // Only the lines in the box, and those a box's height below it, are made: a line is made before it
    // rises into sight and dropped once it has risen a box's height above it. The column starts at the top
    // of the first line kept, so that every line stands where the whole column would put it.
    struct Rising {
        size_t first = 0;
        size_t end = 0;
        double seconds = 0;
        bool ending = false;
    };
    const auto rising = std::make_shared<Rising>();
    const auto reveal = [this, &layer, ticker, addLine, height, span, rising](float risen) {
        measureTicker(*ticker, risen + 2 * height);
        while (rising->end < ticker->tops.size() && ticker->tops[rising->end] < risen + height)
            addLine(rising->end++);
        const size_t before = rising->first;
        while (rising->first < rising->end &&
               ticker->tops[rising->first] + ticker->heights[rising->first] < risen - 2 * height) {
            layer.children().front()->removeFromParent();
            ++rising->first;
        }
        if (rising->first != before) {
            Flow flow = layer.flow();
            flow.pad.top =
                rising->first < ticker->texts.size() ? ticker->tops[rising->first] : ticker->extent;
            layer.setFlow(flow);
        }
        // Once its last text is known, the layer goes when it has risen past the box, and the next copy
        // follows it without a gap.
        if (!ticker->measured() || std::exchange(rising->ending, true)) return;
        const double left = std::max(span() / tickerSpeed - rising->seconds, 0.0);
        layer.run(sequence({delay(left), removeSelf()}));
        ticker_ = after(std::max(left - height / tickerSpeed, 0.0), [this, ticker] { repeatWord(ticker); });
    };
    reveal(0);
    layer.everyFrame([rising, speed, reveal](float seconds) {
        rising->seconds += seconds;
        reveal(float(rising->seconds * speed));
    });
}

void ContestView::changeTimes() {
    const ContestReply& live = cache().Contest->getContest();
    const int left = std::max(live.lastTime, 0);
    label("Text_time")
        .setText(left > 3600 ? formatNumberToTimeString(left)
                             : fmt::format("{:02}:{:02}", left / 60, left % 60));
    if (askOne_ && left == 0) {
        askOne_ = false;
        again_ = after(1, [] { proxy().Contest->sendContest(); });
    }
}

void ContestView::bet() {
    if (!checkVideo()) return;
    const auto atFront = [this](int pos) -> const Seat* {
        for (const Seat& seat : seats_)
            if (seat.pos == pos) return &seat;
        return nullptr;
    };
    const Seat* left = atFront(1);
    const Seat* right = atFront(2);
    if (!left || !right || !left->data || !right->data) return G_TipsOfstr(tr("CONTEST_DEC3"));
    mgr().ViewMgr->showView(_viewname::CONTEST_COMPARE).setData(*left->data, *right->data);
}

}  // namespace gb
