#pragma once

#include "message/bag.h"
#include "net/base_proxy.h"

namespace gb {

/// The bag's requests. What the player owns changes only by the push that comes with them.
class PackProxy : public BaseProxy {
public:
    PackProxy();

    /// An item has given arena attempts, which the push has brought.
    Signal<> arenaAttemptsAdded;

    void reqGetPack(const UseItemRequest& request) { send(request); }
    void send_103005(const RenameRequest& request) { sendAndWait(request); }
    void requestHousePage(int page, int kind) { sendAndWait(HousePageRequest{page, kind}); }
    void takeFromHouse(std::vector<int32_t> indexs) { sendAndWait(HouseTakeRequest{std::move(indexs)}); }
    void storeInHouse(std::vector<int32_t> indexs) { sendAndWait(HouseStoreRequest{std::move(indexs)}); }
    /// `bought` runs once the server has sold it.
    void requestBuy(const BuyItemRequest& request, Callback<> bought) { send(request, std::move(bought)); }

private:
    void onUsed(const UseItemReply& reply, const UseItemRequest& useitem);
    void onRenamed(const RenameReply& reply);
    void onHousePage(const HousePageReply& reply);
    void onTaken(const HouseTakeReply& reply);
    void onStored(const HouseStoreReply& reply);
    void onBought(const BuyItemReply& reply, const Callback<>& bought);
};

}  // namespace gb
