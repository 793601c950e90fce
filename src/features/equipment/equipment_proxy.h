#pragma once

#include "conf/item_record.h"
#include "message/equipment.h"
#include "net/base_proxy.h"

namespace gb {

/// Wearing, strengthening (Qh), refining (Jh) and rebirth (Tuihua).
class EquipmentPromoteProxy : public BaseProxy {
public:
    EquipmentPromoteProxy();

    /// A piece has been strengthened or refined, with its new record.
    Signal<const ItemPtr&> raised;
    /// A piece's rebirth has been accepted; its record has come already.
    Signal<const PieceRebirthReply&> reborn;

    /// Puts the piece of slot `toIndex` on the wear position `index`.
    void reqWearEquipment(int index, int toIndex) { send(WearRequest{index, toIndex}); }
    void reqQhEquipment(int index, StrengthenRequest::Flag flag) { send(StrengthenRequest{index, flag}); }
    void reqJhEquipment(int index, int toIndex) { send(RefineRequest{index, toIndex}); }
    void reqTuihua(int index, bool all = false) { send(PieceRebirthRequest{index, all}); }

private:
    void onWorn(const WearReply& reply);
    void onStrengthened(const StrengthenReply& reply, const StrengthenRequest& request);
    void onRefined(const RefineReply& reply);
    void onReborn(const PieceRebirthReply& reply);
};

}  // namespace gb
