#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gb {

/// A TCP connection that never blocks: its owner polls it.
class TcpSocket {
public:
    enum class State { connecting, open, closed };

    /// Starts connecting.
    TcpSocket(const std::string& host, const std::string& port);
    ~TcpSocket();

    /// Carries on connecting and sending, and returns what has arrived. What the peer sent before it
    /// closed is still returned.
    std::string poll();
    State state() const;
    /// Keeps what the system does not take at once, for later polls.
    void send(std::string_view bytes);

    /// Whether `peer` is the other end of this connection, and each has taken all that the other sent.
    bool inStepWith(const TcpSocket& peer) const;

private:
    friend class TcpListener;
    struct Impl;

    explicit TcpSocket(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

/// Accepts connections from this machine only.
class TcpListener {
public:
    /// Port 0 takes any that is free. Throws when the port is taken.
    explicit TcpListener(int port);
    ~TcpListener();

    int port() const;
    /// Null when nobody is waiting.
    std::unique_ptr<TcpSocket> accept();

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

}  // namespace gb
