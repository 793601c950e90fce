/*
 * Lays a layer in the guide band over the scene and puts a tappable copy where the target stands.
 * The target's bounds are read once, so the copy and its finger do not follow a target that moves
 * later.
 */
#include "features/island/island_guide.h"

#include "features/guide/guide_view.h"
#include "frame/bands.h"
#include "frame/base_scene.h"
#include "frame/effect_mgr.h"
#include "frame/managers.h"
#include "frame/scene_mgr.h"

namespace gb {

Node* showIslandGuide(const Node& target, Callback<> onTap) {
    Node* band = overSceneIfAny(Band::guide);
    if (!band) return nullptr;
    Node& layer = band->add();
    layer.setName("IslandGuide");
    layer.setSize(band->size());
    layer.setTouchable(true);

    const Rect bounds = target.worldBounds();
    Node& copy = layer.add();
    copy.setName("Guide_target");
    copy.setSize(bounds.size);
    copy.setAnchor({0.5f, 0.5f});
    copy.setPosition(layer.toLocal(bounds.center()));
    copy.onTap({&layer, [&layer, onTap = std::move(onTap)] {
                    // Removing the layer destroys this closure and the callback it holds.
                    const Callback<> then = onTap;  // NOLINT(performance-unnecessary-copy-initialization)
                    layer.removeFromParent();
                    then();
                }});
    mgr().effect->playOn(copy, guide_effect::id, guide_effect::finger);
    // The first tap on the copy removes the layer, so a caller that keeps this pointer longer
    // needs a weak reference.
    return &layer;
}

}  // namespace gb
