/*
 * Checks the band table while compiling and finds a band's node on the scene shown now.
 */
#include "frame/bands.h"

#include <stdexcept>

#include "frame/effect_mgr.h"
#include "frame/managers.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

// rowOf uses the enum value as an index, so row order must match the enum, and depths must rise
// strictly. The net band is exempt from the last test: its show type is 7, but it lies at 20000.
constexpr bool inOrder() {
    for (size_t i = 0; i < bandTable.size(); ++i) {
        if (size_t(bandTable[i].band) != i) return false;
        if (i > 0 && bandTable[i - 1].depth >= bandTable[i].depth) return false;
        if (bandTable[i].showType && bandTable[i].band != Band::net &&
            bandTable[i].depth != int(*bandTable[i].showType))
            return false;
    }
    return true;
}
static_assert(inOrder(), "the bands are listed from the bottom up, each once, a show type's at its number");
static_assert(rowOf(Band::effects).depth == EffectRequest::defaultDepth);

}  // namespace

Node& overScene(Band band) {
    Node* node = overSceneIfAny(band);
    if (!node) throw std::logic_error(fmt::format("no scene is shown for the band {}", rowOf(band).name));
    return *node;
}

Node* overSceneIfAny(Band band) {
    BaseScene* scene = mgr().SceneMgr->getNowShowScene();
    return scene ? &scene->band(band) : nullptr;
}

}  // namespace gb
