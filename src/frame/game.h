#pragma once

#include <memory>
#include <string>

#include "cache/globals.h"
#include "cache/registry.h"
#include "cache/tick.h"
#include "conf/registry.h"
#include "conf/text.h"
#include "frame/managers.h"
#include "frame/scene_mgr.h"
#include "frame/view_mgr.h"
#include "net/proxies.h"

namespace gb {

class NetHost;

/// All that lasts from start-up to the reload after an update: the switches, the texts and the
/// registries. While it lives, `mgr()`, `proxy()`, `cache()`, `conf()` and `globals()` are its own.
///
/// A feature joins through one function, `installBag(Game&)`, which app/features.cpp names.
class Game : public Owner {
public:
    /// `settings` is JSON that overrides the settings files.
    Game(NetHost& host, std::string settings);
    ~Game();

    template <class Proxy>
    void addProxy(Slot<Proxy>& slot) {
        proxies_->create(slot);
    }
    /// Lets jumps and page tables open these screens by key or by path.
    template <class... Views>
    void addViews(const ViewName<Views>&... names) {
        (managers_->ViewMgr->add(names), ...);
    }
    template <class Scene>
    void addScene(const SceneName<Scene>& name) {
        managers_->SceneMgr->add(name);
    }

    /// Reads the version record again, as after a package has been unpacked.
    void reloadVersion();

    /// Asks for this game to be replaced by a new one, between two frames.
    void requestReload() { reloadWanted_ = true; }
    bool reloadWanted() const { return reloadWanted_; }

private:
    Current<Game> current_{*this};
    std::string settings_;
    Service<Globals> globals_;
    Service<Texts> texts_;
    Service<Managers> managers_;
    Service<ProxyRegistry> proxies_;
    Service<CacheRegistry> caches_;
    Service<ConfRegistry> confs_;
    Service<OneSecondTick> tick_;
    bool reloadWanted_ = false;
};

Game& game();

}  // namespace gb
