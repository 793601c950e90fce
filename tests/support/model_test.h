/*
 * Gives each test its own files, clock, random source and registries. Each is declared just before
 * the Current that refers to it, so it is built earlier and destroyed later.
 */
#pragma once

#include <gtest/gtest.h>

#include "cache/registry.h"
#include "conf/registry.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "support/driver.h"

namespace gb {

/// The shipped tables and an empty player model, without an engine.
class ModelTest : public testing::Test {
protected:
    LogWatch log_;
    TempFolder writable_;
    Files files_{programFolder(), writable_.path()};
    Current<Files> currentFiles_{files_};
    SteppedClock clock_{Driver::startTime, Driver::utcOffset};
    Current<const Clock> currentClock_{clock_};
    // The fixed seed makes the random draws repeat from run to run.
    Random random_{1};
    Current<Random> currentRandom_{random_};
    CacheRegistry cache_;
    Current<CacheRegistry> currentCache_{cache_};
    ConfRegistry conf_;
    Current<ConfRegistry> currentConf_{conf_};
};

}  // namespace gb
