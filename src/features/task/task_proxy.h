#pragma once

#include <optional>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/scene/node.h"
#include "message/shop.h"
#include "message/task.h"
#include "net/base_proxy.h"

namespace gb {

class BaseView;

/// Daily tasks, achievements, the activity chests and the point shop's refresh.
class taskProxy : public BaseProxy {
public:
    taskProxy();

    void sendMessagetype(TaskKind kind) { send(TaskListRequest{kind}); }
    void sendMessageGet(int taskId) { send(TaskClaimRequest{taskId}); }
    /// Claims a chest, counted from 1.
    void send_113004(int chest) { sendAndWait(TaskChestRequest{chest}); }
    void send_105004(ShopRefresh kind) { sendAndWait(PointShopRefreshRequest{kind}); }

    /// The pop-ups that keep the banners back, and the call that they hold: with `force` or without.
    struct BannerWait {
        std::vector<Weak<BaseView>> holders;
        std::optional<bool> owed;
        /// Banners that stood when a pop-up opened, taken down alive until it has closed.
        std::vector<Owned<>> paused;
        /// Follows the views' changes from the first holder on.
        bool listening = false;
    };
    BannerWait bannerWait;

private:
    void allcallback(const TaskListReply& reply, const TaskListRequest& request);
    void getcallback(const TaskClaimReply& reply);
    void resetTask(const TasksDonePush& push);
    void add_513004(const TaskChestReply& reply);
    void add_505004(const PointShopReply& reply);
};

}  // namespace gb
