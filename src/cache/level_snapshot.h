#pragma once

namespace gb {

/// Stamina and adventure tickets before and after a level rose.
struct LevelSnapshot {
    int tili_befor = 0;
    int newTili = 0;
    int oldadv = 0;
    int newadv = 0;
};

}  // namespace gb
