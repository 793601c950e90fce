#pragma once

#include "message/player.h"
#include "net/base_proxy.h"

namespace gb {

/// Reads the materials of the bag, which the server sends only when asked: the bag's materials page and the
/// fruit compose show them.
class MaterialsProxy : public BaseProxy {
public:
    static constexpr int materialsPage = 1;

    MaterialsProxy() { add(&MaterialsProxy::reqMaterialInfoCallbacl); }

    /// Raised with the page that was asked for, once the material cache holds what came.
    Signal<int> read;

    void reqMaterialInfo(int pageType = materialsPage) { sendAndWait(MaterialsRequest{pageType}); }

private:
    void reqMaterialInfoCallbacl(const MaterialsReply& reply, const MaterialsRequest& request);
};

}  // namespace gb
