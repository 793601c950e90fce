#include "frame/bands.h"

#include "frame/managers.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

constexpr bool inOrder() {
    for (size_t i = 0; i < bandTable.size(); ++i) {
        if (size_t(bandTable[i].band) != i) return false;
        if (i > 0 && bandTable[i - 1].depth >= bandTable[i].depth) return false;
    }
    return true;
}
static_assert(inOrder(), "the bands are listed from the bottom up, each once");

}  // namespace

Node* overScene(Band band) {
    BaseScene* scene = mgr().SceneMgr->getNowShowScene();
    return scene ? &scene->band(band) : nullptr;
}

}  // namespace gb
