#pragma once

#include <string>

// What the stored battle's mode says of its look and its outcome.

namespace gb {

std::string battleBackground();
/// The scripted battle, and the last stage of a chapter.
bool isHardBattle();
bool isStageBoss(int modelId);
/// Of the campaign stage; 0 in the other modes.
int recommendedLevel();
/// The opponent's name, or "A VS B" for a video; empty where the mode shows neither.
std::string battleTitle();
/// Whether it ends on the victory screen, as every video does.
bool endsInVictory();

}  // namespace gb
