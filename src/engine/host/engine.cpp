#include "engine/host/engine.h"

#include <algorithm>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/anim/armature.h"
#include "engine/audio/audio.h"
#include "engine/base/current.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/key_value_store.h"
#include "engine/render/images.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/text/fonts.h"
#include "engine/ui/layout.h"

namespace gb {
namespace {

/// How often the requests in flight are looked at when no frames are drawn.
constexpr double requestPollSeconds = 0.1;

/// The allocator keeps what has been freed for the next requests, but what a scene leaves behind is spread
/// among what stays, and would never be reused as a whole: long play would grow with every change of scene.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Textures of backdrops and pages of glyphs come and go with screens. Among the heap's blocks they would
/// leave holes that smaller blocks splinter, and the heap would grow with every screen: mapped apart, they
/// go back to the system when freed. The pixels of pictures keep their own large blocks for the next one,
/// which spares their pages a first touch each time.
void mapLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

}  // namespace

struct Engine::Services {
    Services(Engine& self, const Options& options, const Clock& time)
        : engine(self),
          clock(time),
          random(options.seed),
          files(options.shippedPath, options.writablePath),
          store(files->writablePath() + "preferences.json"),
          audio(options.useAudioDevice),
          images(options.pixelScale),
          stage(options.screenSize) {}

    Current<Engine> engine;
    Current<const Clock> clock;
    Service<Random> random;
    Service<Files> files;
    Service<KeyValueStore> store;
    Service<Scheduler> scheduler;
    Service<Http> http;
    Service<Audio> audio;
    Service<Images> images;
    Service<Fonts> fonts;
    Service<Skeletons> skeletons;
    Service<Layouts> layouts;
    Service<Stage> stage;
};

Engine::Engine(const Options& options, const Clock& clock) {
    mapLargeBlocksApart();
    services_ = std::make_unique<Services>(*this, options, clock);
}

Engine::~Engine() {
    stage().clear();
}

void Engine::step(double seconds, double clockSeconds) {
    const Node* scene = stage().scene();
    stage().enterPendingScene();
    http().poll();
    stage().advance(scheduler().step(seconds, clockSeconds), clockSeconds);
    Node::destroyRetired();
    if (stage().scene() != scene) returnFreedMemory();
}

double Engine::nextDue() const {
    const double gameTime = std::min(scheduler().nextDue(), stage().nextTimerDue());
    const double scale = scheduler().timeScale();
    double due = std::min({scheduler().realTime().nextDue(), stage().nextClockTimerDue(),
                           scale > 0 ? gameTime / scale : std::numeric_limits<double>::infinity()});
    if (http().busy()) due = std::min(due, requestPollSeconds);
    return due;
}

void Engine::reloadResources() {
    // Pictures and glyphs whose files are unchanged keep their textures, and the game built anew shows
    // its first screen without reading them again.
    images().reload();
    fonts().reload();
    skeletons().releaseAll();
    layouts().forgetFiles();
    audio().dropSounds();
}

Engine& engine() {
    return Current<Engine>::get();
}

}  // namespace gb
