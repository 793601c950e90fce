/*
 * Keeps one server connection going, turns its bytes into messages for the registered handlers and
 * tells the player when it is lost. connect() creates `buf_`, whose presence marks a connection
 * that exists or is being made, while `isConnect_` opens send() only once it stands. Bytes pass
 * from _onData() through deliver() and dispatch() to the route of their id, over several frames
 * when there are many. A lost, failed or abandoned connection ends in forgetConnection(), which
 * clears what belonged to it; `netState_` outlives it and picks the dialog.
 */
#include "net/net_mgr.h"

#include <algorithm>

#include "cache/globals.h"
#include "conf/text.h"
#include "engine/base/clock.h"
#include "message/connection.h"
#include "message/msg_packet.h"
#include "message/status.h"
#include "net/net_host.h"

namespace gb {
namespace {

// In seconds.
constexpr int CONST_HEART_SEND_TIME = 10;
constexpr int CONST_HEART_CHECK_TIME = 15;
// Compared strictly and looked at every 15 seconds, so a silence is acted on somewhere between 180
// and about 195 seconds.
constexpr int CONST_HEART_TIMEOUT = 180;
constexpr int waitLimit = 10;

/// What one frame may spend on arrivals, so that a server that never pauses cannot stop the screen. It is
/// read off the game's clock, so that a clock that moves only with the frames delivers the same messages
/// in the same frames however busy the machine is.
constexpr double deliveryBudget = 0.004;
// Bounds a frame in which the clock stands still, where the time budget would never run out. With
// 5000 messages waiting on such a clock, three frames deliver 2000, 2000 and 1000.
constexpr int mostDeliveriesAFrame = 2000;

constexpr MsgId MSG_ID_REQ_HEART = HeartbeatRequest::msgId;

/// The attacks on the adventure boss and the world boss, which come too often for a spinner.
constexpr MsgId quietlyAwaited[] = {512002, 526005};

struct StateDialog {
    net_state state;
    const char* text;
    const char* sureCaption;
    // When set, the sure button reconnects and the cancel button leads to the login; otherwise
    // sure leads to the login and there is no cancel.
    bool offersReconnect = false;
};

// showNetTips() uses its search result here unchecked, so a state needs a row unless that method
// returns before the search, as it does for `none`, `connect` and `jump`.
constexpr StateDialog dialogs[] = {
    {net_state::break_line, "NET_MGR_DESC1", "NET_MGR_DESC2", true},
    {net_state::failure, "NET_MGR_DESC3", "NET_MGR_DESC2", true},
    {net_state::mult_line, "NET_MGR_DESC4", "NET_MGR_DESC5"},
    {net_state::close, "NET_MGR_DESC6", "NET_MGR_DESC5"},
    {net_state::login, "NET_MGR_DESC7", "NET_MGR_DESC5"},
    {net_state::jump_say_fenhao, "ERROR_DEC1", "NET_MGR_DESC9"},
    {net_state::jump_say_fenIp, "ERROR_DEC2", "NET_MGR_DESC9"},
    {net_state::md5_lose, "NET_MGR_DESC8", "NET_MGR_DESC5"},
    {net_state::version_lose, "DEC_ERR_28", "SURE"},
};

// An unlisted status gives a state only when it came with a login reply. Otherwise the result is
// empty, and errorMsg() closes the connection without setting a reason first.
std::optional<net_state> stateAfter(int32_t status, bool hasVersionId) {
    switch (status) {
        case status::serverClosed: return net_state::close;
        case status::loggedInElsewhere: return net_state::mult_line;
        case status::backToLogin: return net_state::jump;
        case status::accountBarred: return net_state::jump_say_fenhao;
        case status::addressBarred: return net_state::jump_say_fenIp;
        case status::badSignature: return net_state::md5_lose;
        default: return hasVersionId ? std::optional(net_state::version_lose) : std::nullopt;
    }
}

/// The login screen tells of every trouble with the connection itself in the same words.
net_state onLoginScreen(net_state state) {
    switch (state) {
        case net_state::break_line:
        case net_state::close:
        case net_state::mult_line:
        // Elsewhere this state logs out at once; on the login screen it becomes a dialog instead.
        case net_state::jump:
        case net_state::failure: return net_state::login;
        default: return state;
    }
}

void traceArrival(const MsgRecord& record) {
    if (!globals().g_msg_pint || record.msgId == HeartbeatReply::msgId) return;
    log::info("---------------消息下行begin----------------");
    log::info("{} status={} {}", trace(*record.definition, record.message.get()), record.status,
              ErrorDef(record.status));
    log::info("---------------消息下行end----------------");
}

}  // namespace

NetMgr::NetMgr(NetHost& host) : host_(host) {
    resetSilence();
    add(HeartbeatReply::msgId, {this, [this](const void* reply, const std::any&) {
                                    resHeart(*static_cast<const HeartbeatReply*>(reply));
                                }});
    add(CommandReply::msgId, {this, [](const void*, const std::any&) { log::debug("resTestCommand"); }});
}

NetMgr::~NetMgr() = default;

void NetMgr::add(MsgId msgId, Handler handler, bool takesContext) {
    // The whole route is replaced, so contexts still queued under this id go with the old handler.
    msgs_[msgId] = {std::move(handler), takesContext};
}

bool NetMgr::takes(MsgId msgId) const {
    const auto route = msgs_.find(msgId);
    return route != msgs_.end() && route->second.handler;
}

bool NetMgr::takesContext(MsgId replyId) const {
    const auto route = msgs_.find(replyId);
    return route != msgs_.end() && route->second.takesContext;
}

void NetMgr::send(const Definition& definition, const void* request, std::any context) {
    const MsgId msgId = definition.method;
    // Returns before the context is queued: one left behind by a dropped request would be handed
    // to the reply of a later one.
    if (!isConnect_) return log::debug("网络异常~~~ 网络未连接......NetMgr:send:{}", msgId);
    if (globals().g_msg_pint && msgId != MSG_ID_REQ_HEART) log::info("msgId_ =={}", msgId);
    // Contexts are matched by order alone: after requests A and B with the same reply id, the
    // first reply takes A's context and the second B's.
    if (takesContext(replyTo(msgId))) msgs_[replyTo(msgId)].contexts.push_back(std::move(context));
    netEngine_.send(MsgPacket::createPacket(definition, request));
}

void NetMgr::_onData(std::string_view bytes) {
    // Any bytes count as a sign of life, not just heartbeat replies.
    resetSilence();
    buf_->append(bytes);
    if (!isBehind()) deliver();
}

void NetMgr::deliver() {
    if (!buf_) return;
    // A handler may reset `buf_` while the loop runs. This copy keeps the splitter alive until the
    // loop ends, and lets the check after dispatch() see that the connection has changed.
    const std::shared_ptr<MsgPacket> splitter = buf_;
    const double deadline = wallClock().preciseNow() + deliveryBudget;
    for (int delivered = 0;; ++delivered) {
        // Once the frame's share is spent, only an empty buffer still ends the delivery in this frame.
        const bool spent = delivered >= mostDeliveriesAFrame || wallClock().preciseNow() >= deadline;
        if (spent && splitter->unreadSize() > 0) break;
        std::optional<MsgRecord> record = splitter->next();
        if (!record) {
            deliveryScheduler_.cancel();
            netEngine_.holdReading(false);
            // Messages that came whole before the broken part have been handed out by now.
            if (splitter->broken()) close();
            return;
        }
        dispatch(*record);
        // A handler has ended the connection, and what is left belongs to a game that is over.
        if (buf_ != splitter) return;
    }
    // The rest waits for the next frame, and the socket keeps what comes meanwhile.
    netEngine_.holdReading(true);
    // When this call came from the frame timer itself, that timer is still active and simply goes
    // on.
    if (!isBehind())
        deliveryScheduler_ = scheduler().realTime().everyFrame({this, [this](float) { deliver(); }});
}

std::any NetMgr::takeContext(MsgId replyId) {
    const auto route = msgs_.find(replyId);
    if (route == msgs_.end() || route->second.contexts.empty()) return {};
    std::any context = std::move(route->second.contexts.front());
    route->second.contexts.pop_front();
    return context;
}

void NetMgr::dispatch(MsgRecord& record) {
    // Taken even when the message turns out to be missing, so that the next reply of this id does
    // not get a context that is not its own.
    const std::any context = takeContext(record.msgId);
    if (!record.message) return;
    // Ends the wait before the handler runs, so a handler may call wait() for a further reply
    // without having that new wait cancelled here. A failed status lifts the veil even with
    // `ignoreLoad_`.
    if (record.msgId == wait_msgId_) endWait(ignoreLoad_ && record.status == status::ok);
    traceArrival(record);
    if (const auto route = msgs_.find(record.msgId); route != msgs_.end())
        route->second.handler(record.message.get(), context);
}

void NetMgr::wait(MsgId replyId, bool ignoreLoad) {
    host_.showVeil(std::ranges::count(quietlyAwaited, replyId) > 0);
    wait_msgId_ = replyId;
    ignoreLoad_ = ignoreLoad;
    // A wait begun during another takes over the awaited id but keeps the deadline: wait(A) at
    // second 0 and wait(B) at second 7 give up at second 10.
    if (isWaiting()) return;
    TimerList& timers = scheduler().realTime();
    waitDeadline_ = timers.time() + waitLimit;
    handlerforwait_ = timers.every(1, {this, [this] { countDownWait(); }});
}

void NetMgr::countDownWait() {
    const int left = scheduler().realTime().secondsUntil(waitDeadline_);
    log::debug("t = {}", left);
    if (left > 0) return;
    // close() does nothing without a connection, so the veil has to be lifted here first.
    endWait();
    close();
}

void NetMgr::endWait(bool keepVeil) {
    if (!isWaiting()) return;
    handlerforwait_.cancel();
    wait_msgId_ = 0;
    if (!keepVeil) host_.hideVeil();
}

void NetMgr::quickConnect(Callback<> onConnected) {
    // An empty callback leaves the earlier one in place, which is why restConnect() clears it
    // beforehand.
    if (onConnected) connectedHandler_ = std::move(onConnected);
    connect(g_var().debug_ip, g_var().debug_port);
}

void NetMgr::connect(const std::string& host, const std::string& port) {
    if (buf_) return;
    // Created before the engine gets its callbacks, since _onData() uses it without a check.
    buf_ = std::make_shared<MsgPacket>();
    netEngine_.init({.onConnected = {this, [this] { _onConnected(); }},
                     .onData = {this, [this](std::string_view bytes) { _onData(bytes); }},
                     .onClose = {this, [this] { _onClose(false); }},
                     .onConnectFailure = {this, [this] { _onConnectFailure(); }}});
    netEngine_.connect(host, port);
}

void NetMgr::restConnect() {
    // Tested before the flag is set, so that a connection already being made is not turned into a
    // resumed one.
    if (buf_) return;
    isReConnect_ = true;
    connectedHandler_ = {};
    quickConnect();
}

void NetMgr::restConnectLogin(const std::string& loginSign) {
    send(ResumeRequest{loginSign});
}

void NetMgr::_onConnected() {
    netState_ = net_state::connect;
    // Has to precede the resume request below, which send() would otherwise drop.
    isConnect_ = true;
    // Whatever was asked without a connection will never be answered.
    endWait();
    TimerList& timers = scheduler().realTime();
    heartbeatScheduler_ = timers.every(CONST_HEART_SEND_TIME, {this, [this] { reqHeart(); }});
    timeCheckScheduler_ = timers.every(CONST_HEART_CHECK_TIME, {this, [this] { checkHeartTimeout(); }});
    // Read and cleared in one step, so that a later ordinary connection does not resume.
    const bool resuming = std::exchange(isReConnect_, false);
    if (resuming) restConnectLogin(host_.loginSign());
    if (host_.hasDialog()) host_.closeDialog();
    connectedHandler_();
    // The server reads in order, so what is asked now is asked of the resumed role.
    if (resuming) resumed();
}

void NetMgr::forgetConnection() {
    // This way of closing does not call back, so _onClose() is not entered again from here.
    netEngine_._disconnect();
    buf_.reset();
    isConnect_ = false;
    isReConnect_ = false;
    heartbeatScheduler_.cancel();
    timeCheckScheduler_.cancel();
    deliveryScheduler_.cancel();
    // Replies to these requests will not come, and their contexts would shift the matching on the
    // next connection.
    for (auto& [msgId, route] : msgs_) route.contexts.clear();
    endWait();
}

void NetMgr::leaveGoodState(net_state next) {
    // A reason that is already known survives the closing. After errorMsg() has set `mult_line`,
    // the close that follows does not turn it into `break_line`.
    if (netState_ == net_state::connect || netState_ == net_state::none) netState_ = next;
    forgetConnection();
}

void NetMgr::_onClose(bool quiet) {
    leaveGoodState(net_state::break_line);
    if (!quiet && !host_.hasDialog()) showNetTips();
}

void NetMgr::_onConnectFailure() {
    leaveGoodState(net_state::failure);
    // A dialog showing its spinner is waiting for this very attempt, so it is told of the failure;
    // one that shows its panel is left alone.
    if (!host_.hasDialog() || host_.dialogIsReconnecting()) showNetTips();
}

void NetMgr::close() {
    if (buf_) netEngine_.close();
}

void NetMgr::close_NotTips() {
    if (buf_) _onClose(true);
}

void NetMgr::closeNoView() {
    if (buf_) forgetConnection();
}

void NetMgr::showNetTips() {
    const NetHost::Place place = host_.place();
    if (place == NetHost::Place::fight || netState_ == net_state::none) return;
    // Comes before the test for `jump`, which this mapping turns into `login`.
    if (place == NetHost::Place::login) netState_ = onLoginScreen(netState_);
    host_.releaseFightButton();
    if (netState_ == net_state::jump) return _backToLogin();
    if (netState_ == net_state::connect) return host_.hasDialog() ? host_.closeDialog() : void();
    if (netState_ == net_state::failure) host_.clearFightState();

    const StateDialog& dialog = *std::ranges::find(dialogs, netState_, &StateDialog::state);
    NetTips tips{tr(dialog.text), tr(dialog.sureCaption), {this, [this] { _backToLogin(); }}};
    // The way to the login moves from the sure button to cancel, and reconnecting takes its place.
    if (dialog.offersReconnect)
        tips.cancel = std::exchange(tips.sure, Callback<>(this, [this] { restConnect(); }));
    host_.hideVeil();
    host_.showDialog(tips);
}

void NetMgr::errorMsg(int32_t status, bool hasVersionId) {
    if (const auto state = stateAfter(status, hasVersionId)) {
        netState_ = *state;
        showNetTips();
    }
    close();
}

void NetMgr::_backToLogin() {
    if (host_.hasDialog()) host_.closeDialog();
    host_.logout();
}

void NetMgr::testCommand(const std::string& cmdStr) {
    send(CommandRequest{cmdStr});
}

void NetMgr::resetSilence() {
    lastHeartbeatTime_ = wallClock().now();
}

void NetMgr::reqHeart() {
    send(HeartbeatRequest{});
}

void NetMgr::resHeart(const HeartbeatReply& reply) {
    // The silence needs no reset here, as _onData() did that when the bytes came.
    g_var().serverTime = reply.serverTime;
}

void NetMgr::checkHeartTimeout() {
    if (wallClock().now() - lastHeartbeatTime_ > CONST_HEART_TIMEOUT && !g_var().ignore_heart)
        netEngine_.disconnect();
}

}  // namespace gb
