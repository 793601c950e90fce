#pragma once

#include <deque>
#include <set>
#include <span>

#include "engine/anim/armature.h"

namespace gb {

struct EffectRow;

/// The effects that the skill of one bout names.
struct BoutEffects {
    std::optional<int> attack_effect;
    std::optional<int> smitten_effect;
};

/// Loads skeletons, at once or one at a time in the background, and releases them between scenes.
/// A key is an effect row's `effect_id` or the id of a model.
class BoneLoadMgr : public Owner {
public:
    /// Calls back at once when the skeleton is loaded already.
    void addLoad(int key, Callback<> callback = {});
    /// Gets an effect ready in the background, so that it starts without delay.
    void preload(int effectId);
    bool isLoaded(int key) const { return completeLoadCache_.contains(key); }

    /// Null for an id that the effect table lacks.
    Owned<Armature> createArmature(int effectId);
    Owned<Armature> loadArmature(int effectId, int index = 0);

    void removeAllArmature();
    void removeArmatureFileInfo(int key);
    void addIgnore();

    /// Loads all that a battle will play, behind the loading overlay, and then runs `start`.
    void loadCache(std::span<const BoutEffects> bouts, int fightType, const Callback<>& start);

    /// The row, or null after a debug line.
    static const EffectRow* findEffect(int effectId);

private:
    struct PendingLoad {
        int key = 0;
        std::vector<Callback<>> funcList;
    };

    void startLoad();
    void loadFinish(const Callback<>& start);

    /// The first is the one being read.
    std::deque<std::shared_ptr<PendingLoad>> currLoadCache_;
    bool isLoad_ = false;
    std::set<int> completeLoadCache_;
    std::set<int> ignoreList_;
    /// Owns the callbacks of the battle being preloaded, so that a newer battle replaces it.
    Owner preloading_;
    size_t loadCacheNum_ = 0;
};

/// Skeletons that are known by name and not through the effect table.
class AnimationMgr : public Owner {
public:
    void addInfoAsync(std::string_view name);
    Owned<Armature> create(std::string_view name);
};

}  // namespace gb
