#pragma once

#include "engine/scene/node.h"

namespace gb {

class BaseView;

/// The base of every scene. By default its views lie on one root layer, in the order of their opening.
class BaseScene : public Node {
public:
    BaseScene();

    Node& getRootLayer() const { return rootLayer_; }

    /// Places a view that has no parent yet.
    virtual void addView(BaseView& view, int layer = 0);
    /// Opens the loading overlay; `G_Loading` is the way to ask for it.
    virtual void addLoading(bool transparent);

    /// Runs once, when the scene has been entered.
    void changeSceneCompleteCall(Callback<> callback);

    // What the managers tell a scene. Only some scenes care.

    /// Builds the first views. The scene is shown once it calls `done`.
    virtual void loading(Callback<> done) { done(); }
    /// After a change to this scene by `LoadingScene` has completed.
    virtual void checkLoginUpdate() {}
    /// After the reload of an update has entered this scene.
    virtual void createLoginView() {}
    /// `showView` is about to add this view.
    virtual void willShow(const BaseView&) {}
    /// A view that takes the whole screen has been opened.
    virtual void closeHeadView() {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    Node& rootLayer_;
    Callback<> changeComplete_;
};

}  // namespace gb
