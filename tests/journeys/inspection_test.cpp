/*
 * Plants two faults, a request for an unknown text and one for an absent animation, and checks
 * that either stops the journey with its own exact message.
 */
#include "conf/text.h"
#include "engine/anim/armature.h"
#include "support/journey.h"

namespace gb {
namespace {

TEST_F(Journey, ATextOrAnAnimationThatNobodySuppliesStopsTheJourney) {
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"there is no text LOGIN_NO_SUCH_TEXT", [] { texts().get("LOGIN_NO_SUCH_TEXT"); }},
        {"there is no animation effects/absent.json", [] { skeletons().load("effects/absent.json"); }},
    };
    for (const auto& [complaint, fault] : faults) {
        launch();
        settle();
        fault();
        // The fault call is expected to return; its complaint surfaces in the settle after it, so
        // that step is the one guarded.
        try {
            settle();
            ADD_FAILURE() << "the journey went on past: " << complaint;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), complaint);
        }
        quit();
    }
}

}  // namespace
}  // namespace gb
