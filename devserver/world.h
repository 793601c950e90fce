#pragma once

#include <deque>

#include "devserver/roster.h"
#include "devserver/rules.h"
#include "devserver/web.h"
#include "engine/base/clock.h"
#include "engine/io/tcp.h"

// The inside of the server, for the login and the console. A feature needs only rules.h.

namespace gb::dev {

/// One client's connection.
struct Session {
    std::unique_ptr<TcpSocket> socket;
    MsgPacket splitter{MsgPacket::Side::server};
    std::deque<MsgRecord> inbox;

    /// Known from the login request on, also while the account has no role.
    std::optional<Account> account;
    Role* role = nullptr;
    /// The client holds the role's data, and so is sent pushes.
    bool inGame = false;
    /// Requests pile up unanswered.
    bool stalled = false;
    bool closing = false;

    /// Frames that wait for their time to go out, each behind all that went before it.
    std::deque<std::pair<double, std::string>> outgoing;
    /// Pushes that `late` holds back, in their order. No reply waits behind them.
    std::deque<std::pair<double, std::string>> held;

    /// Sends the error push with that status, and hangs up.
    void kick(int32_t status);
    /// Sends the frames `lag` seconds after `now` on the clock, and not before what waits already in
    /// `outgoing`. Returns when they go.
    double send(std::string frames, double now, double lag = 0);
    /// Holds pushes back until `at`, and behind those held already.
    void hold(std::string frames, double at, double now);
    /// Sends pushes that no request asked for, behind any that are held back.
    void sendPushes(std::string frames, double now);
    /// Sends what waits, as far as its time has come.
    void sendDue(double now);
    /// Sends all that waits, now.
    void sendAll();
};

/// What befalls the next request of some id.
struct Mishap {
    enum class Kind { fail, stall, drop };

    Kind kind = Kind::fail;
    int32_t status = 0;
};

/// Runs with another clock, at a distance that can be set.
class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(const Clock& base) : base_(base) {}

    double preciseNow() const override { return base_.preciseNow() + static_cast<double>(shift_); }
    int utcOffset(int64_t time) const override { return base_.utcOffset(time); }
    void set(int64_t time) { shift_ = time - base_.now(); }

private:
    const Clock& base_;
    int64_t shift_ = 0;
};

struct GuildWorld;
struct BigWorldMap;

struct World {
    Rules rules;
    Roster roster;
    ShiftedClock clock;
    Web web;
    std::list<Session> sessions;
    /// Made when they are first needed.
    std::vector<Role> bots;
    /// Made when they are first needed, and saved beside the roles.
    std::shared_ptr<GuildWorld> guilds;
    /// Made when it is first needed; never saved.
    std::shared_ptr<BigWorldMap> bigWorld;

    std::map<MsgId, Mishap> mishaps;
    /// How long a reply goes out after the pushes ahead of it, in seconds.
    double replyLag = 0;
    /// How long the pushes that a reply brings go out after it, in seconds; none go ahead of it while it is
    /// set.
    double pushLag = 0;
    int32_t versionId = g_msg_version;
    std::string marquee;

    /// Runs a line of the console. Refuses one that it does not know.
    void run(const Command& command);
};

World& world();

/// The guilds as their file holds them; nothing while none have been made.
std::optional<std::string> writeGuilds();
/// Goes back to what `writeGuilds` returned.
void readGuilds(const std::optional<std::string>& text);

}  // namespace gb::dev
