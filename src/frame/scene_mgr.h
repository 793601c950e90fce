#pragma once

#include <map>

#include "frame/base_scene.h"

namespace gb {

class CreateRoleScene;
class FightScene;
class LoginScene;
class MainScene;
class PreScene;

/// A scene's name, which also knows its class.
template <class Scene>
struct SceneName : std::string_view {
    constexpr explicit SceneName(std::string_view name) : std::string_view(name) {}
};

namespace _scenename {
inline constexpr SceneName<PreScene> PRE{"PreScene"};
inline constexpr SceneName<LoginScene> LOGIN{"LoginScene"};
inline constexpr SceneName<CreateRoleScene> ROLE{"CreateRoleScene"};
inline constexpr SceneName<MainScene> MAIN{"MainScene"};
inline constexpr SceneName<FightScene> FIGHT{"FightScene"};
}  // namespace _scenename

struct SceneChange {
    /// False keeps the main scene from opening its first page; `completeCallFun` then opens one.
    bool loadMainView = true;
    /// Runs when the new scene has been entered.
    Callback<> completeCallFun;
};

/// Makes the scenes and performs every change between them.
class SceneMgr : public Owner {
public:
    template <class Scene>
    void add(const SceneName<Scene>& name) {
        makers_[name] = []() -> BaseScene* { return new Scene; };
    }

    /// The new scene is the current one at once, and takes the stage on the next frame. A change to
    /// the current scene, or during another change, is dropped.
    void LoadingScene(std::string_view name, const SceneChange& change = {});
    void joinPreScene() { LoadingScene(_scenename::PRE); }
    void LoginSceneWithUpdateCheck(Callback<> callback = {});
    /// After the reload of an update: the login scene, without another check.
    void updateEnterScene();

    /// Null while there is no such scene.
    BaseScene* get(std::string_view name) const;
    /// The same with its own class; the caller includes that class's header.
    template <class Scene>
    Scene* getAs(const SceneName<Scene>& name) const {
        return static_cast<Scene*>(get(name));
    }
    template <class Scene = MainScene>
    Scene* getMainScene() const {
        return static_cast<Scene*>(get(_scenename::MAIN));
    }
    /// Null before the first change.
    BaseScene* getNowShowScene() const { return current_.get(); }
    /// The current scene's name; empty before the first change.
    std::string_view checkCurScene() const;

    /// Raised with the new scene's name when a change begins, before that scene is made.
    Signal<std::string_view> changing;

private:
    BaseScene* createScene(std::string_view name);
    void runScene(BaseScene& scene);

    std::map<std::string_view, BaseScene* (*)()> makers_;
    std::map<std::string, Weak<BaseScene>, std::less<>> scenes_;
    /// Owns the new scene until it is ready; a change is under way while there is one.
    Owned<> entering_;
    Weak<BaseScene> current_;
};

}  // namespace gb
