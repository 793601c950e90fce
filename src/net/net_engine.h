#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scheduler.h"

namespace gb {

class TcpSocket;

/// The TCP client: one connection, polled ten times a second. It knows nothing of frames.
class NetEngine : public Owner {
public:
    struct Callbacks {
        Callback<> onConnected;
        Callback<std::string_view> onData;
        Callback<> onClose;
        Callback<> onConnectFailure;
    };

    NetEngine();
    ~NetEngine();

    void init(Callbacks callbacks);
    /// Keeps trying for three seconds. An empty host or port keeps the earlier one.
    void connect(const std::string& host, const std::string& port);
    void send(std::string_view bytes);

    void close() { _onDisconnect(); }
    void disconnect() { _onDisconnect(); }
    /// Closes without calling back.
    void _disconnect();

    /// Reads now, without waiting for the timer.
    void poll();
    /// While held, nothing is read and a closed connection goes unnoticed, so that a reader that has
    /// fallen behind lets the bytes wait in the system, and hears of the end after all that came before.
    void holdReading(bool held) { held_ = held; }
    bool isConnected() const { return isConnected_; }
    /// Null when there is no connection and none is being made.
    const TcpSocket* tcp() const { return tcp_.get(); }

private:
    void _connect();
    void connectTick();
    void _onConnected(std::string_view firstBytes);
    void _onDisconnect();
    void _connectFailure();

    Callbacks callbacks_;
    std::string host_;
    std::string port_;
    std::unique_ptr<TcpSocket> tcp_;
    Timer connectTimeTickScheduler_;
    Timer tickScheduler_;
    /// When the connect being made gives up, on the clock of the real-time timers.
    double connectDeadline_ = 0;
    bool isConnected_ = false;
    bool held_ = false;
};

}  // namespace gb
