#pragma once

#include "message/player.h"
#include "net/base_proxy.h"

namespace gb {

struct LevelSnapshot;

/// Keeps the model of the player's own state current from the server's pushes, and buys refills of the
/// counters.
class RadioProxy : public BaseProxy {
public:
    RadioProxy();

    /// True from a level's rise until its pop-up has closed.
    bool getLevelup() const { return levelup_; }
    void setLevelup() { levelup_ = false; }

    /// Buys `count` units of the counter whose property id is `stype`.
    void send101005(int stype, int count) { send(BuyCountRequest{stype, count}); }
    /// Asks how many purchases of that counter were made today, and how many are left.
    void send101006(int stype) { send(PurchasesRequest{stype}); }
    void send101009() { send(RoleInfoRequest{}); }
    void reqMaterialInfo(int pageType = materialsPage) { sendAndWait(MaterialsRequest{pageType}); }

private:
    static constexpr int materialsPage = 1;

    void returnRoleProperty(const PropertyPush& push);
    void returnMoney(const MoneyPush& push);
    void returnPack(const PackPush& push);
    void returnChest(const ChestPush& push);
    void returnCall(const BuyCountReply& reply);
    void returnCallbuyCout(const PurchasesReply& reply, const PurchasesRequest& request);
    void callback501009(const RoleInfoReply& reply);
    void reqMaterialInfoCallbacl(const MaterialsReply& reply, const MaterialsRequest& request);

    void levelRose(const LevelSnapshot& snapshot);

    bool levelup_ = false;
};

}  // namespace gb
