#pragma once

#include "conf/item_record.h"
#include "message/player.h"
#include "net/base_proxy.h"

namespace gb {

struct LevelSnapshot;

/// Keeps the model of the player's own state current from the server's pushes, and buys refills of the
/// counters. The screens of the modes and of the role's profile follow it through its signals, each raised
/// once the model holds what came.
class RadioProxy : public BaseProxy {
public:
    RadioProxy();

    /// A push of properties, with the ids and values that it carried.
    Signal<const PropertyMap&> propertiesStored;
    /// A push of money, with the currencies that it carried.
    Signal<const Money&> moneyStored;
    /// A purchase of units of a counter went through.
    Signal<const BuyCountReply&> bought;
    /// How many purchases of adventure tickets are left today, in the server's units.
    Signal<int> ticketPurchasesLeft;
    /// The role record was read again.
    Signal<> roleRead;

    /// True from a level's rise until its pop-up has closed.
    bool getLevelup() const { return levelup_; }
    void setLevelup() { levelup_ = false; }

    /// Buys `count` units of the counter whose property id is `stype`.
    void send101005(int stype, int count) { send(BuyCountRequest{stype, count}); }
    /// Asks how many purchases of that counter were made today, and how many are left.
    void send101006(int stype) { send(PurchasesRequest{stype}); }
    void send101009() { send(RoleInfoRequest{}); }

private:
    void returnRoleProperty(const PropertyPush& push);
    void returnMoney(const MoneyPush& push);
    void returnPack(const PackPush& push);
    void returnChest(const ChestPush& push);
    void returnCall(const BuyCountReply& reply);
    void returnCallbuyCout(const PurchasesReply& reply, const PurchasesRequest& request);
    void callback501009(const RoleInfoReply& reply);

    void levelRose(const LevelSnapshot& snapshot);

    bool levelup_ = false;
};

}  // namespace gb
