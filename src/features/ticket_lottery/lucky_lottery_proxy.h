#pragma once

#include "message/ticket_lottery.h"
#include "net/base_proxy.h"

namespace gb {

/// The ticket lottery's requests. It only asks: the server keeps the tickets, draws and pays.
class LuckyLotteryProxy : public BaseProxy {
public:
    LuckyLotteryProxy();

    /// The state of the lottery, which fills the lottery screen, opening it when it is closed.
    void sendMessage() { sendAndWait(LotteryInfoRequest{}); }
    /// A page of the player's tickets; 0 asks for the first. It does not wait.
    void onRequestMyLottery(int page) { send(MyTicketsRequest{std::max(page, 1)}); }
    /// A page of the player's tickets in the last draw. It does not wait.
    void send_116159(int page) { send(DrawnTicketsRequest{std::max(page, 1)}); }
    void onRequestLotteryRank() { sendAndWait(LotteryWinnersRequest{}); }

private:
    void keepDataInfo(const LotteryInfoReply& reply);
    void onResponseMyLottery(const MyTicketsReply& reply);
    void add_516159(const DrawnTicketsReply& reply);
    void onResponseLotteryRank(const LotteryWinnersReply& reply);
};

}  // namespace gb
