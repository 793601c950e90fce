/*
 * Turns pictures, fills and polygons into clipped triangles in pixels, gathered by texture into as
 * few batches as the drawing order allows. A shape passes from quad or polygon through clipAndAdd
 * and addFan to addPixels, which puts it into the batch that batchFor picks. A recording taps that
 * last step, so a replay skips the transforms and the clipping but still chooses its batches anew.
 * A frame begins with reset, which sets the base clip and the scale, and the batches can be read
 * out only after finish has laid them end to end.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/render/pixels.h"

namespace gb {
namespace {

// An opaque colour skips the multiplication, which would not change it. Alpha 0 makes the
// texture's blend mode add the colour to what lies below instead of covering it.
Color vertexColor(Color color, Blend blend) {
    const Color result = color.a == 255 ? color : premultiplied(color);
    return blend == Blend::additive ? result.withAlpha(0) : result;
}

Color mix(Color from, Color to, float t) {
    // The cast cuts off the fraction, so adding a half rounds to the nearest: from 10 to 13 at t
    // 0.5 gives 11.5, then 12. With t between 0 and 1 the result cannot leave the range of a byte.
    const auto channel = [t](float a, float b) { return uint8_t(a + (b - a) * t + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// How far back a picture may move past batches that it does not overlap.
constexpr size_t batchesPassed = 16;
/// The boxes that a batch keeps around what it holds.
constexpr size_t mostParts = 128;

Vertex mix(const Vertex& from, const Vertex& to, float t) {
    return {from.position + (to.position - from.position) * t, mix(from.color, to.color, t),
            from.uv + (to.uv - from.uv) * t};
}

/// Keeps the part of a convex polygon where `depth` is not negative.
template <class Depth>
void cut(const std::vector<Vertex>& corners, std::vector<Vertex>& kept, Depth depth) {
    kept.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % corners.size()];
        const float here = depth(from.position);
        const float there = depth(to.position);
        if (here >= 0) kept.push_back(from);
        // The signs differ here, so the divisor is never zero. With depths 3 and -1 the new corner
        // lies at 3 / 4 of the way, where the depth is 0.
        if ((here < 0) != (there < 0)) kept.push_back(mix(from, to, here / (here - there)));
    }
}

}  // namespace

void DrawList::reset(Atlas& atlas, Size screen, float scale) {
    atlas_ = &atlas;
    screen_ = screen;
    scale_ = scale;
    // The whole screen stays at the bottom of the stack, so there is a current clip even outside
    // any pushClip.
    clips_.assign(1, {{}, screen});
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    openCount_ = 0;
}

void DrawList::finish() {
    for (const Open& batch : std::span(open_).first(openCount_)) {
        // Indices are copied unchanged because they count from their own batch's first vertex:
        // after a batch of 4 vertices the next has firstVertex 4, and its indices still start at
        // 0.
        batches_.push_back({batch.texture, vertices_.size(), indices_.size()});
        vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
        indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    }
    openCount_ = 0;
}

bool DrawList::Open::overlaps(const Box& box) const {
    // What was drawn last lies nearest, most often.
    return bounds.overlaps(box) && std::ranges::any_of(parts | std::views::reverse,
                                                       [&](const Box& part) { return part.overlaps(box); });
}

void DrawList::Open::cover(const Box& box) {
    const auto area = [](const Box& b) { return (b.right - b.left) * (b.bottom - b.top); };
    const auto around = [](const Box& a, const Box& b) {
        return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
    };
    // A batch taken over from an earlier frame still has its old bounds; empty parts tell that
    // they must be replaced, not widened.
    bounds = parts.empty() ? box : around(bounds, box);
    // Glyphs along a line, or a picture on its backdrop, make one box that covers little more than they do.
    // Beyond a few boxes, the last grows: a batch that takes longer to pass is passed less often.
    if (!parts.empty()) {
        const Box joined = around(parts.back(), box);
        // Two boxes of 10 by 10 with a gap of 2 join, as 220 is within 1.25 * 200; with a gap of 6
        // they make 260 and stay apart. A box that is too large costs at most an extra batch,
        // never a wrong order.
        if (parts.size() >= mostParts || area(joined) <= 1.25f * (area(parts.back()) + area(box))) {
            parts.back() = joined;
            return;
        }
    }
    parts.push_back(box);
}

bool DrawList::pushClip(const Rect& world) {
    const Rect clip = clips_.back().intersection(world);
    if (!clip.empty()) clips_.push_back(clip);
    return !clip.empty();
}

bool DrawList::canSee(const Transform& transform, const Rect& local) const {
    return !clips_.back().intersection(transform.bounds(local)).empty();
}

bool DrawList::wouldHideAll(const Transform& transform, const Rect& local) const {
    const Rect screen{{}, screen_};
    if (transform.b != 0 || transform.c != 0 || clips_.back().intersection(screen) != screen) return false;
    const Rect area = transform.bounds(local);
    // For an upright rectangle, holding two opposite corners of the screen means holding all of
    // it.
    return area.contains(screen.origin) && area.contains({screen.right(), screen.top()});
}

Vec2 DrawList::snap(Vec2 world) const {
    // Rows of pixels count from the top, so y is rounded as a distance from there. At scale 2 on a
    // screen 100.25 high, y 1 is 198.5 rows down, goes to row 199 and comes back as 0.75.
    return {std::floor(world.x * scale_ + 0.5f) / scale_,
            screen_.height - std::floor((screen_.height - world.y) * scale_ + 0.5f) / scale_};
}

void DrawList::quad(const Region& region, const Transform& transform, const Rect& local, const Paint& paint) {
    const Color top = vertexColor(paint.top, paint.blend);
    const Color bottom = paint.bottom == paint.top ? top : vertexColor(paint.bottom, paint.blend);
    const Vec2 origin = transform.apply(local.origin);
    const Vec2 across = Vec2{transform.a, transform.b} * local.size.width;
    const Vec2 up = Vec2{transform.c, transform.d} * local.size.height;
    const Vertex corners[] = {{origin, bottom, {region.topLeft.x, region.bottomRight.y}},
                              {origin + across, bottom, region.bottomRight},
                              {origin + across + up, top, {region.bottomRight.x, region.topLeft.y}},
                              {origin + up, top, region.topLeft}};
    clipAndAdd(*region.texture, corners);
}

void DrawList::polygon(const Region& region, const Transform& transform, const Rect& local,
                       std::span<const Vec2> shares, const Paint& paint) {
    // The other scratch vectors are taken further down: 0 and 1 by clipAndAdd, 3 by addFan.
    auto& corners = scratch_[2];
    corners.clear();
    for (const Vec2 share : shares) {
        const Vec2 point = local.origin + Vec2{share.x * local.size.width, share.y * local.size.height};
        const Color color = mix(paint.bottom, paint.top, std::clamp(share.y, 0.f, 1.f));
        corners.push_back(
            {transform.apply(point), vertexColor(color, paint.blend), region.part({share, {}}).topLeft});
    }
    clipAndAdd(*region.texture, corners);
}

Region DrawList::white() {
    Texture* last = openCount_ > 0 ? open_[openCount_ - 1].texture : nullptr;
    Texture& page = last && last->shared ? *last : atlas_->anyPage();
    // Two texels in is the middle of the white block of 4 by 4, so linear filtering meets nothing
    // but white. Pages are square, so the width serves for both axes.
    const Vec2 texel = Vec2{2, 2} / float(page.width);
    return {&page, texel, texel};
}

void DrawList::clipAndAdd(Texture& texture, std::span<const Vertex> corners) {
    const Rect& clip = clips_.back();
    unsigned anyOutside = 0;
    unsigned allOutside = ~0u;
    for (const Vertex& corner : corners) {
        const Vec2 p = corner.position;
        // One bit a side: a corner both left of the clip and below it gives 1 | 4 = 5. A bit that
        // all corners share puts the whole convex shape beyond that side.
        const unsigned sides = (p.x < clip.left()) | (p.x > clip.right()) << 1 | (p.y < clip.bottom()) << 2 |
                               (p.y > clip.top()) << 3;
        anyOutside |= sides;
        allOutside &= sides;
    }
    if (allOutside) return;
    if (!anyOutside) return addFan(texture, corners);

    auto& kept = scratch_[0];
    auto& spare = scratch_[1];
    // The four cuts swap the two vectors, and their even number leaves the result in kept.
    kept.assign(corners.begin(), corners.end());
    cut(kept, spare, [&](Vec2 p) { return p.x - clip.left(); });
    cut(spare, kept, [&](Vec2 p) { return clip.right() - p.x; });
    cut(kept, spare, [&](Vec2 p) { return p.y - clip.bottom(); });
    cut(spare, kept, [&](Vec2 p) { return clip.top() - p.y; });
    // Corners outside different sides can still miss the clip and leave nothing. addFan needs
    // three, since the size minus 2 is unsigned and would wrap.
    if (kept.size() >= 3) addFan(texture, kept);
}

DrawList::Open& DrawList::batchFor(Texture& texture, const Box& box) {
    // The earliest batch that it may join: rows of a backdrop, an icon and a text go into three batches.
    const size_t oldest = openCount_ > batchesPassed ? openCount_ - batchesPassed : 0;
    Open* earliest = nullptr;
    for (size_t i = openCount_; i-- > oldest;) {
        // The texture is compared before the overlap, because joining a batch draws after all it
        // holds. Only batches further back are barred by an overlap.
        if (open_[i].texture == &texture) earliest = &open_[i];
        if (i == oldest || open_[i].overlaps(box)) break;
    }
    if (earliest) return *earliest;
    // Keeps the atlas from emptying this page for new pictures while the frame still draws from
    // it.
    texture.inLastFrame = true;
    // Growing may move the batches, so a reference returned earlier does not outlast the next
    // call.
    if (openCount_ == open_.size()) open_.emplace_back();
    Open& batch = open_[openCount_++];
    batch.texture = &texture;
    batch.parts.clear();
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void DrawList::addFan(Texture& texture, std::span<const Vertex> corners) {
    // The corners may lie in any of the others.
    auto& pixels = scratch_[3];
    pixels.resize(corners.size());
    Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 pixel{corners[i].position.x * scale_, (screen_.height - corners[i].position.y) * scale_};
        pixels[i] = {pixel, corners[i].color, corners[i].uv};
        box = {std::min(box.left, pixel.x), std::min(box.top, pixel.y), std::max(box.right, pixel.x),
               std::max(box.bottom, pixel.y)};
    }
    addPixels(texture, box, pixels);
}

void DrawList::addPixels(Texture& texture, const Box& box, std::span<const Vertex> pixels) {
    Open& batch = batchFor(texture, box);
    batch.cover(box);
    const int first = int(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), pixels.begin(), pixels.end());
    const size_t index = batch.indices.size();
    // Five corners make 3 triangles and 9 indices: 0 1 2, 0 2 3, 0 3 4, each raised by first.
    batch.indices.resize(index + 3 * (pixels.size() - 2));
    int* out = &batch.indices[index];
    for (int i = 2; i < int(pixels.size()); ++i) {
        *out++ = first;
        *out++ = first + i - 1;
        *out++ = first + i;
    }
    if (recording_) {
        recording_->fans_.push_back({&texture, box, uint32_t(pixels.size())});
        recording_->pixels_.insert(recording_->pixels_.end(), pixels.begin(), pixels.end());
    }
}

void DrawList::startRecording(Recording& into) {
    into.fans_.clear();
    into.pixels_.clear();
    into.atlas_ = atlas_;
    into.clip_ = clips_.back();
    into.screen_ = screen_;
    into.scale_ = scale_;
    into.texturesEnded_ = Texture::ended();
    // Until stopRecording has run, replay refuses this recording.
    into.whole_ = false;
    recording_ = &into;
}

void DrawList::stopRecording() {
    // A texture that ended meanwhile may have been drawn from before it did.
    if (recording_) recording_->whole_ = recording_->texturesEnded_ == Texture::ended();
    recording_ = nullptr;
}

bool DrawList::replay(const Recording& recording) {
    // All is checked before anything is added, so a refusal leaves the list as it was and the
    // caller can draw afresh. The count of ended textures also guards the plain pointers in the
    // fans.
    if (!recording.whole_ || recording.texturesEnded_ != Texture::ended() || recording.atlas_ != atlas_ ||
        recording.clip_ != clips_.back() || recording.screen_ != screen_ || recording.scale_ != scale_)
        return false;
    const Vertex* pixels = recording.pixels_.data();
    for (const Recording::Fan& fan : recording.fans_) {
        addPixels(*fan.texture, fan.box, {pixels, fan.corners});
        // The corners of all fans lie back to back, in the order of the fans, so each count leads
        // to the next fan's start.
        pixels += fan.corners;
    }
    return true;
}

}  // namespace gb
