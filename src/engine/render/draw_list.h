#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/atlas.h"

namespace gb {

/// What a node has inherited when it is drawn.
struct DrawState {
    Transform transform;
    Color color;
    bool grey = false;
};

enum class Blend { normal, additive };

/// The colours at the top and the bottom edge of what is drawn, and how it meets what lies below.
struct Paint {
    Color top;
    Color bottom = top;
    Blend blend = Blend::normal;
};

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// One frame's triangles, in pixels. Clipping is done here, on the vertices, so only a change of texture
/// starts a new batch; and what overlaps nothing drawn since joins the last batch of its texture, since its
/// place in the order changes no pixel. Pictures and glyphs on two pages then take two draw calls, not one a
/// picture.
class DrawList {
    /// In pixels, y pointing down.
    struct Box {
        float left, top, right, bottom;

        bool overlaps(const Box& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
    };

public:
    struct Batch {
        Texture* texture;
        size_t firstVertex;
        size_t firstIndex;
    };

    /// Starts a frame. `scale` is the number of pixels to a design unit.
    void reset(Atlas& atlas, Size screen, float scale);
    /// Lays the batches out one after another, once everything has been drawn.
    void finish();
    Atlas& atlas() const { return *atlas_; }
    float scale() const { return scale_; }

    /// False, with nothing to pop, when the area cannot be seen.
    bool pushClip(const Rect& world);
    void popClip() { clips_.pop_back(); }
    /// What can be seen now, in design units.
    const Rect& clip() const { return clips_.back(); }
    bool canSee(const Transform& transform, const Rect& local) const;
    /// Whether the rectangle, painted opaque, would hide all the screen: upright, over it all, and cut by
    /// no clip.
    bool wouldHideAll(const Transform& transform, const Rect& local) const;
    /// Forgets what has been drawn so far, which something opaque over the whole screen hides.
    void dropDrawn() { openCount_ = 0; }
    /// The nearest point that lies on a corner of a pixel.
    Vec2 snap(Vec2 world) const;

    void quad(const Region& region, const Transform& transform, const Rect& local, const Paint& paint);
    /// A convex polygon whose corners are given as shares of `local` and of `region` alike.
    void polygon(const Region& region, const Transform& transform, const Rect& local,
                 std::span<const Vec2> shares, const Paint& paint);
    /// A region that is plain white, for fills.
    Region white();

    /// What a stretch of drawing added, as it was added, so that a later frame can add the same again
    /// without working it out anew.
    class Recording {
    private:
        friend class DrawList;
        struct Fan {
            Texture* texture;
            Box box;
            uint32_t corners;
        };
        std::vector<Fan> fans_;
        std::vector<Vertex> pixels_;
        /// What it was drawn in: the same calls draw the same there.
        const Atlas* atlas_ = nullptr;
        Rect clip_;
        Size screen_;
        float scale_ = 0;
        uint64_t texturesEnded_ = 0;
        bool whole_ = false;
    };
    /// Keeps what is drawn from now until `stopRecording`, in place of what `into` held.
    void startRecording(Recording& into);
    void stopRecording();
    /// Adds again what was recorded, and tells whether it could: not in another clip, at another scale or
    /// from another atlas, nor once a texture that it drew from may have ended.
    bool replay(const Recording& recording);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Each counts from its batch's first vertex.
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// A batch while the frame is built: what it holds, and the boxes around it.
    struct Open {
        Texture* texture;
        Box bounds;
        std::vector<Box> parts;
        std::vector<Vertex> vertices;
        std::vector<int> indices;

        bool overlaps(const Box& box) const;
        void cover(const Box& box);
    };

    void clipAndAdd(Texture& texture, std::span<const Vertex> corners);
    void addFan(Texture& texture, std::span<const Vertex> corners);
    /// Corners in pixels, with the box around them.
    void addPixels(Texture& texture, const Box& box, std::span<const Vertex> pixels);
    Open& batchFor(Texture& texture, const Box& box);

    Atlas* atlas_ = nullptr;
    Size screen_;
    float scale_ = 1;
    std::vector<Rect> clips_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    /// Kept from frame to frame with their room; the first `openCount_` are this frame's.
    std::vector<Open> open_;
    size_t openCount_ = 0;
    /// Corners while they are clipped, a polygon's, and a fan's in pixels.
    std::vector<Vertex> scratch_[4];
    Recording* recording_ = nullptr;
};

/// What a node added to the last frame that it stood still in. `Look` says where and how it was drawn: while
/// it stays the same, the same is added again without being worked out. It keeps a frame only after the
/// node has stood still for one, so that what moves on every frame costs no more than it did.
template <class Look>
class StillDrawing {
public:
    template <class Draw>
    void draw(DrawList& list, const Look& look, Draw&& draw) {
        if (recorded_ == look && list.replay(recording_)) return;
        const bool keeps = std::exchange(last_, look) == look;
        if (keeps) {
            recorded_ = look;
            list.startRecording(recording_);
        }
        draw();
        if (keeps) list.stopRecording();
    }

private:
    std::optional<Look> last_;
    std::optional<Look> recorded_;
    DrawList::Recording recording_;
};

}  // namespace gb
