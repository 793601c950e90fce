/*
 * Keeps the highest guide step a role has reported, so a late or repeated report never lowers it.
 */
#include "message/guide.h"

#include "devserver/rules.h"

namespace gb::dev {
namespace {

void keepFurthestStep(Role& role, const GuideStepRequest& request) {
    role.profile().guideId = std::max(role.profile().guideId, request.guideId);
}

}  // namespace

void installGuide(Rules& rules) {
    rules.on(keepFurthestStep);
}

}  // namespace gb::dev
