#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/registry.h"

namespace gb {

class AnimationMgr;
class BoneLoadMgr;
class EffectMgr;
class FightMgr;
class GuideMgr;
class NetMgr;
class SceneMgr;
class SdkBridge;
class SoundMgr;
class ViewMgr;

/// The managers by key. It is also the owner for a callback that belongs to no screen: `{&mgr(), ...}`.
struct Managers : Owner, Registry<Owner> {
    Slot<gb::SceneMgr> SceneMgr;
    Slot<gb::NetMgr> NetMgr;
    Slot<gb::ViewMgr> ViewMgr;
    Slot<AnimationMgr> Animation;
    Slot<BoneLoadMgr> BoneLoad;
    Slot<FightMgr> Fight;
    Slot<EffectMgr> effect;
    Slot<GuideMgr> Guide;
    Slot<SoundMgr> Sound;
    Slot<SdkBridge> sdk;
};

Managers& mgr();

}  // namespace gb
