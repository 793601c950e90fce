#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace gb {
class Clock;
class TcpSocket;
}  // namespace gb

namespace gb::dev {

class Role;
class Web;

/// The stand-in for the game server. It works only inside these calls, on the caller's thread, and has
/// tables, a clock and a random source of its own, so it can share a process with a client.
class Server {
public:
    struct Options {
        /// 0 takes any free port.
        int port = 0;
        int httpPort = 0;
        /// Where roles are saved; empty to save nothing. Tables in its res/ replace the shipped ones.
        std::string dataFolder;
        uint64_t seed = 1;
    };

    /// Throws when a port is taken.
    Server(const Options& options, const Clock& clock);
    ~Server();

    int port() const;
    /// The server list, the update root and the payment route.
    Web& web();

    /// Accepts connections and answers all that has arrived.
    void poll();
    /// Whether nothing is under way between the server and that client, in either direction. A reply that
    /// the console's `lag` holds back is not under way before its time.
    bool inStepWith(const TcpSocket& client) const;

    /// Runs a console line, on an account's role when one is named. Returns what was wrong, or nothing.
    std::string command(std::string_view account, std::string_view line);
    /// The usage of every command, one a line.
    std::string help() const;

    /// Every role, the other players, the guilds and the random source, as they stand. The clock and the
    /// world map are left out.
    struct Snapshot;
    std::shared_ptr<const Snapshot> snapshot();
    /// Puts them back as a snapshot holds them, and tells each client in the game of the differences in
    /// money, items and properties; the rest it learns when it asks again, as at a login. A role made since
    /// stays as it is.
    void restore(const Snapshot& snapshot);

    /// Changes an account's role as a handler would, pushes included. Throws when it has none.
    void edit(std::string_view account, const std::function<void(Role&)>& change);
    /// For looking at. Throws when the account has none.
    Role& role(std::string_view account);

private:
    class Impl;

    std::unique_ptr<Impl> impl_;
};

}  // namespace gb::dev
