/*
 * Builds icon paths and picture names, and gives the scale of a creature on each screen.
 */
#include "conf/assets.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace gb {
namespace {

std::optional<std::string> existing(std::string path) {
    // The path is returned as it was asked for, not as a resolved full path.
    if (files().exists(path)) return path;
    log::debug("没有{}的资源", path);
    return std::nullopt;
}

/// One row for the qualities up to 4, then one each for 5, 6 and 7; one column a stage.
using ScaleTable = float[4][4];

float scaleOf(const ScaleTable& table, int quality, int stage) {
    // Both inputs are clamped before they become indexes, so out-of-range values take the nearest
    // row or column. Quality 6 at stage 2 reads table[2][1], which is 0.7 for fight; quality 9 is
    // read as 7.
    return table[std::clamp(quality, 4, 7) - 4][std::clamp(stage, 1, 4) - 1];
}

}  // namespace

std::string assetAt(std::string_view key, int64_t entry) {
    return fmt::format("{}.{}", key, entry);
}

std::optional<std::string> PathMgr::getItemImagePath(std::string_view id) {
    return existing(fmt::format("res/itemicon/{}.png", id));
}

std::optional<std::string> PathMgr::getImageHeadPath(std::string_view id) {
    return existing(fmt::format("res/head/{}.png", id));
}

float res::card::formationScale(int quality, int stage) {
    return scaleOf({{1, 1, 1, 1}, {0.9, 1, 1.1, 1.2}, {1, 1.1, 1.2, 1.2}, {1.1, 1.2, 1.2, 1.2}}, quality,
                   stage);
}

float res::card::buzhen(int quality) {
    return quality >= 7 ? 0.8f : quality == 6 ? 0.7f : 0.6f;
}

float res::card::fight(int quality, int stage) {
    return scaleOf({{0.5, 0.5, 0.5, 0.5}, {0.5, 0.6, 0.7, 0.8}, {0.6, 0.7, 0.8, 0.8}, {0.7, 0.8, 0.8, 0.8}},
                   quality, stage);
}

float res::card::copy(int quality, int stage) {
    // Quality 5 changes size with its stage: 0.5 at stage 1, 0.6 from stage 2.
    return quality >= 6 || (quality == 5 && stage > 1) ? 0.6f : 0.5f;
}

}  // namespace gb
