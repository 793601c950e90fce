#pragma once

#include <array>

#include "engine/scene/node.h"
#include "frame/bands.h"

namespace gb {

/// The base of every scene: its root layer holds the bands, and the views lie in the band of their show type.
class BaseScene : public Node {
public:
    BaseScene();

    Node& getRootLayer() const { return rootLayer_; }
    Node& band(Band band) const { return *bands_[size_t(band)]; }

    /// Places a view that has no parent yet in the band of its show type, or in `band` when one is named.
    virtual void addView(BaseView& view, std::optional<Band> band = {});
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

protected:
    void onEnter() override;
    void onExit() override;

private:
    Node& rootLayer_;
    std::array<Node*, bandTable.size()> bands_{};
    Callback<> changeComplete_;
};

}  // namespace gb
