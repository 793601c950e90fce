/*
 * Finds the main scene by name and casts it to its pages.
 */
#include "frame/pages.h"

#include "frame/scene_mgr.h"

namespace gb {

Pages* pages() {
    return dynamic_cast<Pages*>(mgr().SceneMgr->get(_scenename::MAIN));
}

}  // namespace gb
