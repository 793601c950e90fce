#include "features/task/task_banner.h"

#include "cache/taskinfo.h"
#include "conf/activity/item_display.h"
#include "conf/task/task.h"
#include "features/common/screen.h"
#include "features/task/goal_row.h"
#include "features/task/task_proxy.h"
#include "frame/bands.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

constexpr int heldBackTypes[] = {201, 208, 210, 125, 127};
constexpr const char* newestBanner = "imgtaskinfo";
constexpr const char* olderBanner = "old";
constexpr float bannerPitch = 120;
constexpr float bannerHeight = 116;
/// Kept clear for the head bar and the tabs.
constexpr float screenMargin = 120;
constexpr double stampSeconds = 0.3;
constexpr double bannerSeconds = stampSeconds + 2;

std::vector<Node*> standingBanners(const Node& band) {
    std::vector<Node*> banners;
    for (Node* node : band.children()) {
        if (node->name() == newestBanner || node->name() == olderBanner) banners.push_back(node);
    }
    return banners;
}

/// Where the next banner goes: above those that stand, or at the foot of a new stack of `stackSize`
/// centred on the screen. None when it would leave the screen.
std::optional<Vec2> nextPlace(const Node& band, size_t stackSize) {
    const std::vector<Node*> standing = standingBanners(band);
    if (standing.empty()) return screenSize().center() - Vec2{0, float(stackSize - 1) * bannerPitch / 2};
    const auto highest = std::ranges::max(standing, {}, [](const Node* node) { return node->position().y; });
    const Vec2 place = highest->position() + Vec2{0, bannerPitch};
    if (place.y + bannerHeight / 2 > screenSize().height - screenMargin) return std::nullopt;
    return place;
}

/// As many as the screen holds at once.
size_t bannersThatFit() {
    return std::max(1, int((screenSize().height - 2 * screenMargin) / bannerPitch));
}

void showBanner(Node& band, const AchievementRow& row, Vec2 place, bool force) {
    if (Node* previous = band.find(newestBanner)) previous->setName(olderBanner);
    Node& banner = band.adopt(layouts().load("TaskBanner")->make("Banner"));
    banner.setName(newestBanner);
    banner.setPlacement(nullptr);
    banner.setPosition(place);
    banner.child<Label>("Text_des").setText(row.des);
    const Reward award = row.award.value_or(Reward{});
    banner.child<Sprite>("Image_award").setImage(rewardIcon(award.id));
    banner.child<Label>("Text_award").setText(fmt::format("{}:{}", tr("ACHI_DEC4"), award.amount));

    Node& stamp = banner.child("Image_stamp");
    stamp.setScale(5);
    stamp.run(act::scaleTo(stampSeconds, 1));
    // Those that found no room on the screen come once the stack has gone.
    const auto leave = [&banner, force] {
        banner.setName("leaving");
        G_TaskShow(force);
    };
    banner.run(act::sequence({act::delay(bannerSeconds), act::call({&banner, leave}), act::removeSelf()}));
}

taskProxy::BannerWait& bannerWait() {
    return proxy().task->bannerWait;
}

bool isOpen(const Weak<BaseView>& popUp) {
    const BaseView* view = popUp.get();
    return view && mgr().ViewMgr->get(view->getPathName()) == view;
}

/// Whether a pop-up that is open keeps the banners back; forgets those that have closed.
bool held() {
    std::erase_if(bannerWait().holders, [](const Weak<BaseView>& popUp) { return !isOpen(popUp); });
    return !bannerWait().holders.empty();
}

/// Shows what a pop-up held back, once none is open: the banners it took down go on where they stopped.
void release() {
    if (held()) return;
    if (Node* band = overSceneIfAny(Band::toasts);
        band && mgr().SceneMgr->checkCurScene() == _scenename::MAIN) {
        for (Owned<>& banner : bannerWait().paused) band->adopt(std::move(banner));
    }
    bannerWait().paused.clear();
    if (bannerWait().owed) G_TaskShow(*std::exchange(bannerWait().owed, std::nullopt));
}

}  // namespace

void holdBannersWhileOpen(BaseView& popUp) {
    taskProxy::BannerWait& wait = bannerWait();
    if (!std::exchange(wait.listening, true))
        mgr().ViewMgr->stackChanged.connect(proxy().task.get(), [] { release(); });
    wait.holders.push_back(popUp);
    // Those that came just before the pop-up, with the reply that opened it, would lie over it too.
    if (Node* band = overSceneIfAny(Band::toasts)) {
        for (Node* banner : standingBanners(*band)) wait.paused.push_back(banner->detach());
    }
}

void G_TaskShow(bool force) {
    if (mgr().SceneMgr->checkCurScene() != _scenename::MAIN) return;
    if (held()) {
        bannerWait().owed = force || bannerWait().owed.value_or(false);
        return;
    }
    // Beside the toasts, as the two come to tell the player something: the later one stands on top.
    Node& band = overScene(Band::toasts);
    const std::vector<TaskInfo> completed = cache().Taskinfo->getCurDoneAchi();
    const size_t stackSize = std::min(completed.size(), bannersThatFit());
    for (const TaskInfo& record : completed) {
        if (kindOfTask(record.taskId) == TaskKind::daily) return;
        const AchievementRow* row = conf().achieve->getAchievement(record.taskId);
        if (row && !force && std::ranges::count(heldBackTypes, row->type.value_or(0))) return;
        const std::optional<Vec2> place = row ? nextPlace(band, stackSize) : std::nullopt;
        if (row && !place) return;
        cache().Taskinfo->clearTask(record.taskId);
        if (row) showBanner(band, *row, *place, force);
    }
}

}  // namespace gb
