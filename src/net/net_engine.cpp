/*
 * Runs one TCP connection by polling it on real-time timers, and reports to the callbacks that
 * `init` must have supplied. `connect` starts a timer that retries until the socket opens, sends
 * bytes or the time limit passes. A second timer then delivers data until the socket closes.
 */
#include "net/net_engine.h"

#include "engine/io/tcp.h"

namespace gb {
namespace {

constexpr double pollSeconds = 0.1;
constexpr double connectLimitSeconds = 3;

}  // namespace

NetEngine::NetEngine() = default;
NetEngine::~NetEngine() = default;

void NetEngine::init(Callbacks callbacks) {
    _disconnect();
    callbacks_ = std::move(callbacks);
    host_.clear();
    port_.clear();
}

// An empty argument keeps the host or port of the last call, so two empty ones reconnect.
void NetEngine::connect(const std::string& host, const std::string& port) {
    _disconnect();
    if (!host.empty()) host_ = host;
    if (!port.empty()) port_ = port;
    if (host_.empty() && port_.empty()) {
        log::error("Host and port are necessary!");
        return _connectFailure();
    }
    TimerList& timers = scheduler().realTime();
    connectDeadline_ = timers.time() + connectLimitSeconds;
    connectTimeTickScheduler_ = timers.every(pollSeconds, {this, [this] { connectTick(); }});
    _connect();
}

void NetEngine::connectTick() {
    scheduler().realTime().reached(connectDeadline_) ? _connectFailure() : _connect();
}

// A socket that closed without sending anything is replaced here, so each tick before the deadline
// can try afresh.
void NetEngine::_connect() {
    if (!tcp_ || tcp_->state() == TcpSocket::State::closed) tcp_ = std::make_unique<TcpSocket>(host_, port_);
    const std::string bytes = tcp_->poll();
    // A server may say its piece and hang up before we first look.
    if (tcp_->state() == TcpSocket::State::open || !bytes.empty()) _onConnected(bytes);
}

void NetEngine::_onConnected(std::string_view firstBytes) {
    isConnected_ = true;
    connectTimeTickScheduler_.cancel();
    tickScheduler_ = scheduler().realTime().every(pollSeconds, {this, [this] { poll(); }});
    callbacks_.onConnected();
    // `onConnected` may already have disconnected, hence the second look at the flag.
    if (isConnected_ && !firstBytes.empty()) callbacks_.onData(firstBytes);
}

void NetEngine::poll() {
    if (!isConnected_ || held_) return;
    const std::string bytes = tcp_->poll();
    if (!bytes.empty()) callbacks_.onData(bytes);
    // `onData` may have disconnected, which resets `tcp_`, so the flags are read again before it
    // is used.
    if (isConnected_ && !held_ && tcp_->state() == TcpSocket::State::closed) _onDisconnect();
}

void NetEngine::send(std::string_view bytes) {
    if (!isConnected_) return log::error("NetEngineis not connected.");
    tcp_->send(bytes);
}

void NetEngine::_disconnect() {
    isConnected_ = false;
    held_ = false;
    tcp_.reset();
    connectTimeTickScheduler_.cancel();
    tickScheduler_.cancel();
}

// Tears down before the callback, so that a `connect` made from within it is not undone.
void NetEngine::_onDisconnect() {
    _disconnect();
    callbacks_.onClose();
}

void NetEngine::_connectFailure() {
    _disconnect();
    callbacks_.onConnectFailure();
}

}  // namespace gb
