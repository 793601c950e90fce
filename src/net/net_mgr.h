#pragma once

#include <any>
#include <deque>

#include "engine/base/callback.h"
#include "engine/base/current.h"
#include "message/types.h"
#include "net/net_engine.h"

namespace gb {

class MsgPacket;
class NetHost;
struct HeartbeatReply;
struct MsgRecord;

enum class net_state {
    none,
    connect,
    /// The connection was lost.
    break_line,
    /// The server has shut down.
    close,
    /// The account has logged in elsewhere.
    mult_line,
    /// The server sends the player back to the login screen.
    jump,
    /// No connection could be made.
    failure,
    /// Any trouble on the login screen.
    login,
    /// The account is barred.
    jump_say_fenhao,
    /// The address is barred.
    jump_say_fenIp,
    /// The login signature was refused.
    md5_lose,
    /// The server has another catalogue.
    version_lose,
};

/// The connection manager: every request leaves through it, and every reply and push arrives through it.
/// While it lives it is the one that proxies use.
class NetMgr : public Owner {
public:
    /// Is given the message's struct, and what was sent along with the request that it answers. The struct is
    /// the handler's: it may move from it what it keeps.
    using Handler = Callback<void*, const std::any&>;

    explicit NetMgr(NetHost& host);
    ~NetMgr();

    /// Replaces the handler of that id. Proxies have a typed form of this.
    void add(MsgId msgId, Handler handler, bool takesContext = false);
    /// Whether a handler whose owner still lives takes the replies or pushes of that id.
    bool takes(MsgId msgId) const;

    /// Without a connection the request is dropped. The context goes to the handler of its reply.
    template <class Request>
    void send(const Request& request, std::any context = {}) {
        static_assert(isRequest(Request::msgId));
        if (!context.has_value() && takesContext(replyTo(Request::msgId))) context = request;
        send(definitionOf<Request>(), &request, std::move(context));
    }

    /// Veils the screen until that reply comes, and closes the connection after ten seconds without it.
    /// With `ignoreLoad`, a successful reply leaves the veil up.
    void wait(MsgId replyId, bool ignoreLoad = false);

    /// Connects to the chosen server. `onConnected` stays for later connections.
    void quickConnect(Callback<> onConnected = {});
    void connect(const std::string& host, const std::string& port);
    /// Connects again, and resumes the login.
    void restConnect();
    void restConnectLogin(const std::string& loginSign);

    /// Closes the connection and shows the dialog.
    void close();
    /// Closes it as lost, without the dialog.
    void close_NotTips();
    /// Closes it and leaves the state as it is.
    void closeNoView();

    /// Shows the dialog of the present state, but never during a battle.
    void showNetTips();
    /// Ends the connection for that status. `hasVersionId`: it came with a login reply.
    void errorMsg(int32_t status, bool hasVersionId = false);
    void _backToLogin();

    /// Sends a line of the debug console.
    void testCommand(const std::string& cmdStr);
    /// Counts the server's silence from now, as when the app returns from the background.
    void resetSilence();
    /// Hands what has arrived to its handlers, in order, for as long as one frame may spend on it. Runs every
    /// frame while anything is left.
    void deliver();
    /// Whether frames have arrived that their handlers have not had yet.
    bool isBehind() const { return deliveryScheduler_.active(); }

    /// Raised once a lost connection has come back and the login has been resumed on it. What was awaited on
    /// the old connection will never come, so a screen that waits for a match or a result asks again.
    Signal<> resumed;

    bool isConnect() const { return isConnect_; }
    bool isWaiting() const { return handlerforwait_.active(); }
    net_state netState() const { return netState_; }
    NetEngine& netEngine() { return netEngine_; }

private:
    struct Route {
        Handler handler;
        bool takesContext = false;
        /// Of the requests that are not answered yet, oldest first.
        std::deque<std::any> contexts;
    };

    bool takesContext(MsgId replyId) const;
    void send(const Definition& definition, const void* request, std::any context);
    std::any takeContext(MsgId replyId);
    void dispatch(MsgRecord& record);
    void countDownWait();
    void endWait(bool keepVeil = false);

    void _onConnected();
    void _onData(std::string_view bytes);
    void _onClose(bool quiet);
    void _onConnectFailure();
    void forgetConnection();
    void leaveGoodState(net_state next);

    void reqHeart();
    void resHeart(const HeartbeatReply& reply);
    void checkHeartTimeout();

    Current<NetMgr> current_{*this};
    NetHost& host_;
    NetEngine netEngine_;
    std::map<MsgId, Route> msgs_;

    /// The splitter of the present connection; null when there is none and none is being made.
    std::shared_ptr<MsgPacket> buf_;
    net_state netState_ = net_state::none;
    bool isConnect_ = false;
    bool isReConnect_ = false;
    Callback<> connectedHandler_;

    int64_t lastHeartbeatTime_ = 0;
    Timer heartbeatScheduler_;
    Timer timeCheckScheduler_;
    Timer deliveryScheduler_;

    MsgId wait_msgId_ = 0;
    bool ignoreLoad_ = false;
    /// When the wait gives up, on the clock of the real-time timers.
    double waitDeadline_ = 0;
    Timer handlerforwait_;
};

}  // namespace gb
