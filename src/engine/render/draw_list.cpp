#include "engine/render/draw_list.h"

#include "engine/render/pixels.h"

namespace gb {
namespace {

Color vertexColor(Color color, Blend blend) {
    const Color result = color.a == 255 ? color : premultiplied(color);
    return blend == Blend::additive ? result.withAlpha(0) : result;
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return uint8_t(a + (b - a) * t + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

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
        if ((here < 0) != (there < 0)) kept.push_back(mix(from, to, here / (here - there)));
    }
}

}  // namespace

void DrawList::reset(Atlas& atlas, Size screen, float scale) {
    atlas_ = &atlas;
    screen_ = screen;
    scale_ = scale;
    clips_.assign(1, {{}, screen});
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

bool DrawList::pushClip(const Rect& world) {
    const Rect clip = clips_.back().intersection(world);
    if (!clip.empty()) clips_.push_back(clip);
    return !clip.empty();
}

bool DrawList::canSee(const Transform& transform, const Rect& local) const {
    return !clips_.back().intersection(transform.bounds(local)).empty();
}

Vec2 DrawList::snap(Vec2 world) const {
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
    Texture& page =
        !batches_.empty() && batches_.back().texture->shared ? *batches_.back().texture : atlas_->anyPage();
    const Vec2 texel = Vec2{2, 2} / float(page.width);
    return {&page, texel, texel};
}

void DrawList::clipAndAdd(Texture& texture, std::span<const Vertex> corners) {
    const Rect& clip = clips_.back();
    unsigned anyOutside = 0;
    unsigned allOutside = ~0u;
    for (const Vertex& corner : corners) {
        const Vec2 p = corner.position;
        const unsigned sides = (p.x < clip.left()) | (p.x > clip.right()) << 1 | (p.y < clip.bottom()) << 2 |
                               (p.y > clip.top()) << 3;
        anyOutside |= sides;
        allOutside &= sides;
    }
    if (allOutside) return;
    if (!anyOutside) return addFan(texture, corners);

    auto& [kept, spare, unused] = scratch_;
    kept.assign(corners.begin(), corners.end());
    cut(kept, spare, [&](Vec2 p) { return p.x - clip.left(); });
    cut(spare, kept, [&](Vec2 p) { return clip.right() - p.x; });
    cut(kept, spare, [&](Vec2 p) { return p.y - clip.bottom(); });
    cut(spare, kept, [&](Vec2 p) { return clip.top() - p.y; });
    if (kept.size() >= 3) addFan(texture, kept);
}

void DrawList::addFan(Texture& texture, std::span<const Vertex> corners) {
    if (batches_.empty() || batches_.back().texture != &texture) {
        batches_.push_back({&texture, vertices_.size(), indices_.size()});
        texture.inLastFrame = true;
    }
    const int first = int(vertices_.size() - batches_.back().firstVertex);
    for (const Vertex& corner : corners) {
        const Vec2 pixel{corner.position.x * scale_, (screen_.height - corner.position.y) * scale_};
        vertices_.push_back({pixel, corner.color, corner.uv});
    }
    for (int i = 2; i < int(corners.size()); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i - 1);
        indices_.push_back(first + i);
    }
}

}  // namespace gb
