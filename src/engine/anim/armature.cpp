#include "engine/anim/armature.h"

#include <array>
#include <cmath>
#include <future>
#include <numbers>

#include "engine/base/current.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/render/sprite.h"

namespace gb {
namespace {

/// A layer's state at one time. Between two of them it changes evenly.
struct Pose {
    float time = 0;
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float alpha = 1;

    Transform transform() const {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, x, y};
    }
};
BOOST_DESCRIBE_STRUCT(Pose, (), (time, x, y, scaleX, scaleY, rotation, alpha))

struct Layer {
    /// Empty for a layer that only carries others.
    std::string image;
    /// The index of an earlier layer, whose movement and alpha this one inherits.
    std::optional<int> parent;
    std::array<float, 2> anchor{0.5, 0.5};
    std::array<uint8_t, 3> color{255, 255, 255};
    bool additive = false;
    /// The layer shows from the first of these to the last; with a single one, all the time.
    std::vector<Pose> keys;

    std::optional<Pose> poseAt(float time) const {
        if (keys.size() == 1) return keys.front();
        if (keys.empty() || time < keys.front().time || time > keys.back().time) return std::nullopt;
        const auto to = std::ranges::lower_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Pose::time);
        const Pose& from = to[-1];
        const float t = to->time > from.time ? (time - from.time) / (to->time - from.time) : 1;
        const auto mix = [&](float Pose::*field) { return from.*field + ((*to).*field - from.*field) * t; };
        return Pose{time,
                    mix(&Pose::x),
                    mix(&Pose::y),
                    mix(&Pose::scaleX),
                    mix(&Pose::scaleY),
                    mix(&Pose::rotation),
                    mix(&Pose::alpha)};
    }
};
BOOST_DESCRIBE_STRUCT(Layer, (), (image, parent, anchor, color, additive, keys))

struct FrameEvent {
    float time = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(FrameEvent, (), (time, name))

struct Clip {
    float duration = 0;
    bool loop = false;
    /// In the order of their times.
    std::vector<FrameEvent> events;
    std::vector<Layer> layers;
};
BOOST_DESCRIBE_STRUCT(Clip, (), (duration, loop, events, layers))

}  // namespace

struct Skeleton {
    /// Left, bottom, width, height.
    std::array<float, 4> body{};
    std::vector<Clip> clips;

    const Clip& clip(int index) const {
        static const Clip none;
        return index >= 0 && index < std::ssize(clips) ? clips[index] : none;
    }
};
BOOST_DESCRIBE_STRUCT(Skeleton, (), (body, clips))

namespace {

/// Touches nothing shared, so any thread may call it.
std::shared_ptr<const Skeleton> readSkeleton(const std::optional<std::string>& fullPath) {
    auto skeleton = std::make_shared<Skeleton>();
    const auto text = fullPath ? readFile(*fullPath) : std::nullopt;
    return text && json::read(*text, *skeleton) ? skeleton : nullptr;
}

/// How far from the origin a clip may draw at any of its times. Between two keys a layer moves and scales
/// evenly, so it lies no farther out nor grows larger than at one of them, and turning moves nothing
/// farther from its origin: each layer maps a point at distance r from its own origin to within
/// `shift + scale × r` of its parent's.
float reachOf(const Clip& clip, const std::vector<const Image*>& pictures) {
    struct Reach {
        float shift = 0;
        float scale = 1;
    };
    std::vector<Reach> reaches(clip.layers.size());
    float reach = 0;
    for (size_t i = 0; i < clip.layers.size(); ++i) {
        const Layer& layer = clip.layers[i];
        Reach own;
        for (const Pose& key : layer.keys) {
            own.shift = std::max(own.shift, std::hypot(key.x, key.y));
            own.scale = std::max({own.scale, std::abs(key.scaleX), std::abs(key.scaleY)});
        }
        const Reach parent = layer.parent && size_t(*layer.parent) < i ? reaches[*layer.parent] : Reach{};
        reaches[i] = {parent.shift + parent.scale * own.shift, parent.scale * own.scale};
        if (!pictures[i]) continue;
        const Size extent = pictures[i]->size;
        const float corner =
            std::hypot(std::max(std::abs(layer.anchor[0]), std::abs(1 - layer.anchor[0])) * extent.width,
                       std::max(std::abs(layer.anchor[1]), std::abs(1 - layer.anchor[1])) * extent.height);
        reach = std::max(reach, reaches[i].shift + reaches[i].scale * corner);
    }
    return reach;
}

/// A layer at one time of its clip, before its parent moves and tints it.
struct LayerPose {
    bool shown = false;
    Transform transform;
    Color tint;
};

/// The poses of the clips drawn last, at the times they were drawn at. Armatures that began one clip
/// together, such as the vehicles of one reply or the flags of one map, stand in step: the first of
/// them to be drawn works the poses out and the others take them.
class Samples {
public:
    const std::vector<LayerPose>& of(const std::shared_ptr<const Skeleton>& skeleton, int clip, float time) {
        for (const Sample& sample : kept_) {
            if (sample.clip == clip && sample.time == time && !sample.skeleton.owner_before(skeleton) &&
                !skeleton.owner_before(sample.skeleton))
                return sample.poses;
        }
        Sample& sample = kept_[next_];
        next_ = (next_ + 1) % kept_.size();
        sample.skeleton = skeleton;
        sample.clip = clip;
        sample.time = time;
        const std::vector<Layer>& layers = skeleton->clip(clip).layers;
        sample.poses.resize(layers.size());
        for (size_t i = 0; i < layers.size(); ++i) {
            const auto pose = layers[i].poseAt(time);
            sample.poses[i] = !pose ? LayerPose{}
                                    : LayerPose{true,
                                                pose->transform(),
                                                {layers[i].color[0], layers[i].color[1], layers[i].color[2],
                                                 uint8_t(std::clamp(pose->alpha, 0.f, 1.f) * 255)}};
        }
        return sample.poses;
    }

private:
    struct Sample {
        /// Compared by what owns it: a skeleton that has gone leaves its place taken until the sample goes,
        /// so another loaded later is never taken for it.
        std::weak_ptr<const Skeleton> skeleton;
        int clip = 0;
        float time = 0;
        std::vector<LayerPose> poses;
    };

    std::array<Sample, 16> kept_;
    size_t next_ = 0;
};

Samples samples;

}  // namespace

Armature::Armature(std::shared_ptr<const Skeleton> skeleton) : skeleton_(std::move(skeleton)) {}

Armature::Armature(const Armature& other) : Node(other), skeleton_(other.skeleton_), speed_(other.speed_) {
    if (other.playing()) play(other.clipIndex_);
}

void Armature::play(int clip) {
    clipIndex_ = clip;
    ++plays_;
    time_ = 0;
    nextEvent_ = 0;
    images_.clear();
    for (const Layer& layer : skeleton_->clip(clip).layers) {
        images_.push_back(layer.image.empty() ? nullptr : &images().get(layer.image));
    }
    reach_ = reachOf(skeleton_->clip(clip), images_);
    if (!playing()) ticker_ = everyFrame([this](float seconds) { tick(seconds); });
}

int Armature::clipCount() const {
    return int(skeleton_->clips.size());
}

void Armature::tick(float seconds) {
    const Clip& clip = skeleton_->clip(clipIndex_);
    const int play = plays_;
    time_ += seconds * speed_;
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= time_) {
        event_(clip.events[nextEvent_++].name);
        if (play != plays_ || !alive()) return;
    }
    if (time_ < clip.duration) return;
    if (clip.loop && clip.duration > 0) {
        time_ = std::fmod(time_, clip.duration);
        nextEvent_ = 0;
        return;
    }
    time_ = clip.duration;
    stop();
    complete_();
}

void Armature::draw(DrawList& list, const DrawState& state) const {
    if (std::isfinite(reach_) &&
        !list.canSee(state.transform, {{-reach_, -reach_}, {2 * reach_, 2 * reach_}}))
        return;
    static std::vector<DrawState> states;
    const std::vector<Layer>& layers = skeleton_->clip(clipIndex_).layers;
    const std::vector<LayerPose>& poses = samples.of(skeleton_, clipIndex_, time_);
    states.assign(layers.size(), {.color = colors::clear});
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const DrawState& parent = layer.parent && size_t(*layer.parent) < i ? states[*layer.parent] : state;
        const LayerPose& pose = poses[i];
        if (!parent.color.a || !pose.shown) continue;
        states[i] = {parent.transform * pose.transform, parent.color * pose.tint, parent.grey};
        if (!images_[i] || states[i].color.a == 0) continue;
        const Size extent = images_[i]->size;
        drawImage(list, states[i], *images_[i],
                  {{-layer.anchor[0] * extent.width, -layer.anchor[1] * extent.height}, extent}, {},
                  layer.additive ? Blend::additive : Blend::normal);
    }
}

std::shared_ptr<const Skeleton> Skeletons::load(const std::string& path) {
    const auto known = loaded_.find(path);
    return known != loaded_.end() ? known->second : keep(path, readSkeleton(files().fullPath(path)));
}

void Skeletons::loadInBackground(const std::string& path, const Callback<>& done) {
    const auto reading = std::async(std::launch::async, readSkeleton, files().fullPath(path)).share();
    scheduler().realTime().nextFrame({this, [this, path, reading, done] {
                                          keep(path, reading.get());
                                          done();
                                      }});
}

std::shared_ptr<const Skeleton> Skeletons::keep(const std::string& path,
                                                std::shared_ptr<const Skeleton> skeleton) {
    if (!skeleton) {
        log::info("the animation {} is missing or corrupt", path);
        failures_.push_back(path);
        skeleton = std::make_shared<Skeleton>();
    }
    return loaded_[path] = skeleton;
}

Skeletons& skeletons() {
    return Current<Skeletons>::get();
}

}  // namespace gb
