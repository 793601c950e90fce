/*
 * Stores the materials that the server sends and then tells the listeners and the red points.
 */
#include "features/common/materials_proxy.h"

#include "cache/material.h"
#include "cache/player.h"
#include "cache/registry.h"
#include "engine/base/log.h"

namespace gb {

void MaterialsProxy::reqMaterialInfoCallbacl(const MaterialsReply& reply, const MaterialsRequest& request) {
    // A failed reply is only logged: the cache stays as it was and read is not raised.
    if (reply.status != status::ok) return log::debug("请求背包信息失败");
    cache().Material->savaData(reply.caliaoInfo);
    read(request.pageType);
    cache().Player->mainRedPointsChanged();
}

}  // namespace gb
