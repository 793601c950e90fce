/*
 * Draws pictures and filled polygons as nodes of the scene. `Sprite` works out its area, and
 * `drawImage` turns that into one quad, or up to nine for a sliced picture. `Shape` keeps its
 * polygons with the box around them and a counter of changes, which lets a shape that stands still
 * reuse what it drew.
 */
#include "engine/render/sprite.h"

namespace gb {
namespace {

/// The four cuts through a nine-slice picture along one axis, on screen and as shares of the picture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> share;

    // `place` and `share` part ways when the margins shrink. Margins of 20 and 30 in a picture 100
    // wide, drawn 40 wide from 0, are scaled by 0.8 and cut at 0, 16, 16 and 40, while the shares
    // stay 0, 0.2, 0.7 and 1. The middle cell is then empty and is not drawn.
    Cuts(float origin, float extent, float pictureExtent, float low, float high) {
        // Margins that do not fit shrink together.
        const float fit = low + high > extent ? extent / (low + high) : 1;
        place = {origin, origin + low * fit, origin + extent - high * fit, origin + extent};
        share = {0, low / pictureExtent, 1 - high / pictureExtent, 1};
    }
};

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

void drawSliced(DrawList& list, const Transform& transform, const Image& image, const Region& region,
                const Rect& area, const Paint& paint) {
    const Cuts xs(area.left(), area.size.width, image.size.width, image.slice->left, image.slice->right);
    const Cuts ys(area.bottom(), area.size.height, image.size.height, image.slice->bottom, image.slice->top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect place = cell(xs.place, ys.place, column, row);
            if (!place.empty())
                list.quad(region.part(cell(xs.share, ys.share, column, row)), transform, place, paint);
        }
    }
}

Rect centred(Size size, Size within) {
    return {within.center() - size.center(), size};
}

}  // namespace

void drawImage(DrawList& list, const DrawState& state, const Image& image, const Rect& area, Filters filters,
               Blend blend) {
    if (!list.canSee(state.transform, area)) return;
    filters.grey |= state.grey;
    const Region* region = image.region(list, filters);
    if (!region) return;
    const Paint paint{.top = state.color, .blend = blend};
    if (image.slice) return drawSliced(list, state.transform, image, *region, area, paint);
    list.quad(*region, state.transform, area, paint);
}

Sprite::Sprite(std::string_view image) {
    setAnchor({0.5, 0.5});
    setImage(image);
}

void Sprite::setImage(std::string_view image) {
    image_ = image.empty() ? nullptr : &images().get(image);
    if (image_) images().readAhead(*image_);
    contentChanged();
}

bool Sprite::shows(std::string_view image) const {
    return image_ == &images().get(image);
}

Size Sprite::measureContent(Constraint constraint) const {
    if (!image_ || image_->broken) return {};
    const Size natural = image_->size;
    // A sliced picture may stretch along one axis alone, so a given width does not change its
    // height. Others keep their shape: 200 by 100 at width 50 gives 50 by 25.
    if (image_->slice) return natural;
    if (constraint.width) return natural * (*constraint.width / natural.width);
    if (constraint.height) return natural * (*constraint.height / natural.height);
    return natural;
}

void Sprite::draw(DrawList& list, const DrawState& state) const {
    if (!image_ || image_->broken) return;
    DrawState own = state;
    // Maps x to width - x, in a copy of the state, so that the children are not mirrored.
    if (flipped_) own.transform = state.transform * Transform{.a = -1, .tx = size().width};
    if (fit_ == Fit::stretch) return drawImage(list, own, *image_, {{}, size()}, filters_, blend_);

    // A picture of 200 by 50 in a node of 100 by 100 has the ratios 0.5 and 2: contain draws it
    // 100 by 25, cover 400 by 100, cut by the clip.
    const auto [tightest, loosest] =
        std::minmax({size().width / image_->size.width, size().height / image_->size.height});
    // A refused clip leaves nothing to draw and nothing to pop.
    if (!list.pushClip(own.transform.bounds({{}, size()}))) return;
    drawImage(list, own, *image_, centred(image_->size * (fit_ == Fit::contain ? tightest : loosest), size()),
              filters_, blend_);
    list.popClip();
}

void Shape::addPolygon(std::vector<Vec2> corners, Color fill) {
    if (corners.empty()) return;
    // The first polygon starts the box afresh, which is why `clear` need not reset it.
    if (polygons_.empty()) lowest_ = highest_ = corners.front();
    for (const Vec2 corner : corners) {
        lowest_ = {std::min(lowest_.x, corner.x), std::min(lowest_.y, corner.y)};
        highest_ = {std::max(highest_.x, corner.x), std::max(highest_.y, corner.y)};
    }
    polygons_.push_back({std::move(corners), fill});
    ++look_;
}

void Shape::addLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    // Without length there is no direction, and the next step would divide by zero. From (0, 0) to
    // (10, 0) with width 4, `side` is (0, 2), and the corners lie at y -2 and 2.
    if (along.length() == 0) return;
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
    addPolygon({from - side, to - side, to + side, from + side}, color);
}

void Shape::draw(DrawList& list, const DrawState& state) const {
    // A line across the map is mostly out of sight.
    const Vec2 extent = highest_ - lowest_;
    if (polygons_.empty() || !list.canSee(state.transform, {lowest_, {extent.x, extent.y}})) return;
    const Region white = list.white();
    // The key holds what the triangles depend on. `look_` stands for the polygons, so each change
    // of them must raise it.
    still_.draw(list, {state.transform, state.color, white.texture, look_}, [&] {
        for (const Polygon& polygon : polygons_) {
            list.polygon(list.white(), state.transform, {{}, {1, 1}}, polygon.corners,
                         {polygon.fill * state.color});
        }
    });
}

}  // namespace gb
