#pragma once

#include "message/cash.h"
#include "net/base_proxy.h"

namespace gb {

/// The number guessing game's requests. Each waits for its reply.
class CashProxy : public BaseProxy {
public:
    CashProxy();

    /// The player's score and stock, the range and the leaders of the day's periods.
    void send_116190() { sendAndWait(CashInfoRequest{}); }
    /// The puzzle that runs, a new one when none does, or the end of the current one.
    void send_116191(puzzle_request::Id type) { sendAndWait(CashPuzzleRequest{type}); }
    void send_116192(int guess) { sendAndWait(CashGuessRequest{guess}); }
    /// The three best of each period so far.
    void send_116193() { sendAndWait(CashRankRequest{}); }

private:
    void add_516190(const CashInfoReply& reply);
    void add_516191(const CashPuzzleReply& reply);
    void add_516192(const CashGuessReply& reply);
    void add_516193(const CashRankReply& reply);
};

}  // namespace gb
