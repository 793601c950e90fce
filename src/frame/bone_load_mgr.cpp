/*
 * Tracks which skeletons are loaded, reads missing ones in the background one after another, and
 * releases them together. `addLoad` queues a key, `startLoad` reads the front of the queue, and
 * its `finish` marks the key complete, runs the waiting callbacks and starts the next read.
 * `loadCache` uses this for a battle by counting the callbacks down to zero. `createArmature`
 * skips the queue, yet records its key in the same set, so that `removeAllArmature` releases it
 * too.
 */
#include "frame/bone_load_mgr.h"

#include "conf/effect.h"
#include "conf/registry.h"
#include "frame/loading.h"

namespace gb {
namespace {

/// The plain hit, which any battle may show.
constexpr int commonBattleKey = 70104001;
constexpr int exemptKey = 70301801;
constexpr int vehicleEffect = 404864;
constexpr float vehicleScale = 0.6f;
/// A guild dungeon's record is very long and repeats its first round.
constexpr int guildDungeonFight = 4;
constexpr size_t guildDungeonBouts = 6;

// 70104001 / 10'000'000 is 7, so it gives res/effects/70104000/70104001.json; a key such as 1234
// gives res/bone/1234.json.
std::string getBoneFile(int key) {
    const bool isEffect = key / 10'000'000 == 7;
    return isEffect ? fmt::format("res/effects/{}/{}.json", key / 10 * 10, key)
                    : fmt::format("res/bone/{}.json", key);
}

std::string namedFile(std::string_view name) {
    return fmt::format("res/skeleton/{0}/{0}.json", name);
}

/// The skeletons of the bouts' effects and of all that these trigger.
std::set<int> collectKeys(std::span<const BoutEffects> bouts) {
    std::set<int> keys{commonBattleKey};
    std::set<int> visited;
    for (const BoutEffects& bout : bouts) {
        for (std::optional<int> id : {bout.attack_effect, bout.smitten_effect}) {
            // `visited` ends the walk at an effect seen before, so a shared chain is followed once
            // and a loop such as 5, 6, 5 stops.
            while (id && visited.insert(*id).second) {
                const EffectRow* row = conf().Effect->getInfoById(*id);
                if (row && row->effect_id) keys.insert(row->effect_id);
                id = column(row, &EffectRow::trigger_fun);
            }
        }
    }
    return keys;
}

}  // namespace

const EffectRow* BoneLoadMgr::findEffect(int effectId) {
    const EffectRow* row = conf().Effect->getInfoById(effectId);
    if (!row) log::debug("无效果ID：{}", effectId);
    return row;
}

void BoneLoadMgr::addLoad(int key, Callback<> callback) {
    if (isLoaded(key)) return callback();
    auto pending = std::ranges::find(currLoadCache_, key, &PendingLoad::key);
    // A key already queued or being read gains a callback instead of a second read.
    if (pending == currLoadCache_.end()) {
        pending = currLoadCache_.insert(pending, std::make_shared<PendingLoad>(PendingLoad{.key = key}));
    }
    (*pending)->funcList.push_back(std::move(callback));
    startLoad();
}

void BoneLoadMgr::preload(int effectId) {
    if (const EffectRow* row = findEffect(effectId)) addLoad(row->effect_id);
}

void BoneLoadMgr::startLoad() {
    if (isLoad_ || currLoadCache_.empty()) return;
    isLoad_ = true;
    const std::shared_ptr<PendingLoad> load = currLoadCache_.front();
    const auto finish = [this, load] {
        // A load that was released meanwhile is no longer in the queue, and another may be running.
        if (std::erase(currLoadCache_, load)) isLoad_ = false;
        // Marked before the callbacks run, so one that asks for the same key again is answered at
        // once.
        completeLoadCache_.insert(load->key);
        for (const Callback<>& callback : load->funcList) callback();
        startLoad();
    };
    skeletons().loadInBackground(getBoneFile(load->key), {this, finish});
}

Owned<Armature> BoneLoadMgr::createArmature(int effectId) {
    const EffectRow* row = findEffect(effectId);
    if (!row) return nullptr;
    completeLoadCache_.insert(row->effect_id);
    return makeNode<Armature>(skeletons().load(getBoneFile(row->effect_id)));
}

Owned<Armature> BoneLoadMgr::loadArmature(int effectId, int index) {
    Owned<Armature> armature = createArmature(effectId);
    if (!armature) return nullptr;
    armature->play(index);
    if (effectId == vehicleEffect) armature->setScale(vehicleScale);
    return armature;
}

void BoneLoadMgr::removeAllArmature() {
    // An ignored key is not released, but it leaves the set too, so `isLoaded` is false for it
    // until its next load.
    for (const int key : std::exchange(completeLoadCache_, {})) {
        if (!ignoreList_.contains(key)) skeletons().release(getBoneFile(key));
    }
    // Callbacks of loads still waiting are dropped; the read under way is held by its own
    // `finish`.
    currLoadCache_.clear();
    isLoad_ = false;
}

void BoneLoadMgr::removeArmatureFileInfo(int key) {
    if (completeLoadCache_.erase(key)) skeletons().release(getBoneFile(key));
}

void BoneLoadMgr::addIgnore() {
    ignoreList_.insert(exemptKey);
}

void BoneLoadMgr::loadCache(std::span<const BoutEffects> bouts, int fightType, const Callback<>& start) {
    removeAllArmature();
    // Otherwise a read left from the last battle could count down the new total.
    preloading_.cutTies();
    G_Loading(true);
    // `first` must not ask for more than there is: 20 bouts become 6, while 4 stay 4.
    if (fightType == guildDungeonFight) bouts = bouts.first(std::min(bouts.size(), guildDungeonBouts));
    const std::set<int> effectList = collectKeys(bouts);
    // At least 1, as `collectKeys` starts with `commonBattleKey`; with no load at all,
    // `loadFinish` would not run and the overlay would stay.
    loadCacheNum_ = effectList.size();
    log::debug("____________________________________加载战斗效果：{}", loadCacheNum_);
    for (const int key : effectList) addLoad(key, {&preloading_, [this, start] { loadFinish(start); }});
}

void BoneLoadMgr::loadFinish(const Callback<>& start) {
    if (--loadCacheNum_ == 0) G_Loading(false, start);
}

void AnimationMgr::addInfoAsync(std::string_view name) {
    // The same direct `load` as in `create`; these files are not recorded in `completeLoadCache_`,
    // so `removeAllArmature` leaves them.
    skeletons().load(namedFile(name));
}

Owned<Armature> AnimationMgr::create(std::string_view name) {
    return makeNode<Armature>(skeletons().load(namedFile(name)));
}

}  // namespace gb
