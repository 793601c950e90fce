#include "engine/io/tcp.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <future>
#include <thread>

namespace gb {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Error = boost::system::error_code;

/// A peer that sends without pause must not hold up the frame.
constexpr size_t mostBytesAPoll = 4 << 20;

using Endpoints = tcp::resolver::results_type;

/// Empty when the name is unknown.
Endpoints resolve(const std::string& host, const std::string& port, tcp::resolver::flags flags) {
    asio::io_context context;
    Error ignored;
    return tcp::resolver(context).resolve(host, port, flags, ignored);
}

/// A look-up cannot be interrupted, so it gets a thread that a closing socket need not wait for.
std::future<Endpoints> resolveInBackground(const std::string& host, const std::string& port) {
    std::packaged_task<Endpoints()> task([=] { return resolve(host, port, {}); });
    std::future<Endpoints> endpoints = task.get_future();
    std::thread(std::move(task)).detach();
    return endpoints;
}

}  // namespace

struct TcpSocket::Impl {
    asio::io_context context;
    std::future<Endpoints> lookUp;
    tcp::socket socket{context};
    State state = State::connecting;
    /// What the system has not taken yet starts at `sentFrom`.
    std::string unsent;
    size_t sentFrom = 0;
    tcp::endpoint local;
    tcp::endpoint remote;
    size_t sentCount = 0;
    size_t receivedCount = 0;

    void connect(const Endpoints& endpoints) {
        asio::async_connect(socket, endpoints,
                            [this](Error error, const tcp::endpoint&) { connected(error); });
    }

    void carryOnConnecting() {
        if (lookUp.valid()) {
            if (lookUp.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            connect(lookUp.get());
        }
        context.poll();
    }

    void connected(Error error) {
        if (!error) socket.non_blocking(true, error);
        if (!error) socket.set_option(tcp::no_delay(true), error);
        state = error ? State::closed : State::open;
        local = socket.local_endpoint(error);
        remote = socket.remote_endpoint(error);
    }

    void keep(std::string_view bytes) {
        // What has gone is dropped once it outweighs what is left, so that a long backlog is copied rarely.
        if (sentFrom > unsent.size() / 2) {
            unsent.erase(0, sentFrom);
            sentFrom = 0;
        }
        unsent += bytes;
    }

    /// A failed write is left for the next read to find, so that nothing received is lost.
    void flush() {
        Error error;
        while (state == State::open && sentFrom < unsent.size() && !error)
            sentFrom +=
                socket.write_some(asio::buffer(unsent.data() + sentFrom, unsent.size() - sentFrom), error);
        if (sentFrom == unsent.size()) {
            unsent.clear();
            sentFrom = 0;
        }
    }

    std::string receive() {
        std::string received;
        Error error;
        while (!error && received.size() < mostBytesAPoll) {
            char buffer[16384];
            received.append(buffer, socket.read_some(asio::buffer(buffer), error));
        }
        if (error && error != asio::error::would_block) state = State::closed;
        receivedCount += received.size();
        return received;
    }
};

TcpSocket::TcpSocket(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TcpSocket::TcpSocket(const std::string& host, const std::string& port) : impl_(std::make_unique<Impl>()) {
    // An address needs no look-up, and so no thread.
    const Endpoints endpoints =
        resolve(host, port, tcp::resolver::numeric_host | tcp::resolver::numeric_service);
    if (endpoints.empty()) {
        impl_->lookUp = resolveInBackground(host, port);
    } else {
        impl_->connect(endpoints);
    }
}

TcpSocket::~TcpSocket() = default;

TcpSocket::State TcpSocket::state() const {
    return impl_->state;
}

std::string TcpSocket::poll() {
    if (impl_->state == State::connecting) impl_->carryOnConnecting();
    impl_->flush();
    return impl_->state == State::open ? impl_->receive() : "";
}

void TcpSocket::send(std::string_view bytes) {
    impl_->keep(bytes);
    impl_->sentCount += bytes.size();
    impl_->flush();
}

bool TcpSocket::inStepWith(const TcpSocket& peer) const {
    const Impl& other = *peer.impl_;
    return impl_->local == other.remote && impl_->remote == other.local &&
           impl_->sentCount == other.receivedCount && impl_->receivedCount == other.sentCount;
}

struct TcpListener::Impl {
    explicit Impl(int port) : acceptor(context, {asio::ip::address_v4::loopback(), uint16_t(port)}) {
        acceptor.non_blocking(true);
    }

    asio::io_context context;
    tcp::acceptor acceptor;
    /// Ready for the next peer, so that an idle poll costs one system call.
    std::unique_ptr<TcpSocket::Impl> next = std::make_unique<TcpSocket::Impl>();
};

TcpListener::TcpListener(int port) : impl_(std::make_unique<Impl>(port)) {}
TcpListener::~TcpListener() = default;

int TcpListener::port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::unique_ptr<TcpSocket> TcpListener::accept() {
    Error error;
    impl_->acceptor.accept(impl_->next->socket, error);
    if (error) return nullptr;
    impl_->next->connected(error);
    return std::unique_ptr<TcpSocket>(
        new TcpSocket(std::exchange(impl_->next, std::make_unique<TcpSocket::Impl>())));
}

}  // namespace gb
