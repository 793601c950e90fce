#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "devserver/role.h"
#include "devserver/server.h"
#include "support/bare_client.h"
#include "support/driver.h"

namespace gb {

/// The stand-in on a clock of the test's own, with "ann" logged in through a bare client.
class StandInTest : public testing::Test {
protected:
    StandInTest() {
        server.emplace(dev::Server::Options{.dataFolder = data.path()}, clock);
        ann.emplace(*server);
        ann->enter("ann");
    }

    /// A console line of ann's, after which its pushes have arrived.
    void command(std::string_view line) {
        server->command("ann", line);
        ann->settle();
    }

    dev::Role& role() { return server->role("ann"); }

    LogWatch logs;
    TempFolder data;
    SteppedClock clock{Driver::startTime, Driver::utcOffset};
    std::optional<dev::Server> server;
    std::optional<BareClient> ann;
};

}  // namespace gb
