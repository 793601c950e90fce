#pragma once

#include <limits>
#include <map>

#include "engine/scene/node.h"

namespace gb {

struct Image;
struct Skeleton;

/// Plays a keyframed animation: numbered clips of sprite layers. docs/content.md gives the file format.
class Armature : public Node {
public:
    explicit Armature(std::shared_ptr<const Skeleton> skeleton);

    /// Clips count from 0. One that the file lacks is empty, and completes on the next frame.
    void play(int clip);
    /// Holds the picture that is shown.
    void stop() { ticker_.cancel(); }
    int clip() const { return clipIndex_; }
    int clipCount() const;
    bool playing() const { return ticker_.active(); }
    void setSpeed(float speed) { speed_ = speed; }

    void onEvent(Callback<const std::string&> callback) { event_ = std::move(callback); }
    /// A looping clip never completes.
    void onComplete(Callback<> callback) { complete_ = std::move(callback); }

protected:
    Armature(const Armature& other);
    Node* copy() const override { return new Armature(*this); }
    void draw(DrawList& list, const DrawState& state) const override;

private:
    void tick(float seconds);

    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<const Image*> images_;
    /// How far from its origin the clip may draw, at any time: beyond the screen by more, it draws nothing.
    float reach_ = std::numeric_limits<float>::infinity();
    int clipIndex_ = -1;
    /// Counts the calls of `play`, so that a tick notices one made by its own callbacks.
    int plays_ = 0;
    float time_ = 0;
    float speed_ = 1;
    size_t nextEvent_ = 0;
    Timer ticker_;
    Callback<const std::string&> event_;
    Callback<> complete_;
};

/// The animation files that are loaded. A missing or bad one is logged and counts as empty.
class Skeletons : public Owner {
public:
    std::shared_ptr<const Skeleton> load(const std::string& path);
    /// Reads the file on another thread, and calls back on the next frame.
    void loadInBackground(const std::string& path, const Callback<>& done);
    /// Armatures that play it keep it until they go.
    void release(const std::string& path) { loaded_.erase(path); }
    void releaseAll() { loaded_.clear(); }
    /// The files that could not be read so far.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    std::shared_ptr<const Skeleton> keep(const std::string& path, std::shared_ptr<const Skeleton> skeleton);

    std::map<std::string, std::shared_ptr<const Skeleton>> loaded_;
    std::vector<std::string> failures_;
};

Skeletons& skeletons();

}  // namespace gb
