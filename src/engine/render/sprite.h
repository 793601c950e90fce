#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/images.h"
#include "engine/scene/node.h"

namespace gb {

/// Draws `image` over `area`, keeping its margins if it is a nine-slice picture.
void drawImage(DrawList& list, const DrawState& state, const Image& image, const Rect& area,
               Filters filters = {}, Blend blend = Blend::normal);

/// A picture. It takes the picture's size unless it is given one, and is anchored at its centre.
class Sprite : public Node {
public:
    /// How the picture meets a size of another shape.
    enum class Fit { stretch, contain, cover };

    explicit Sprite(std::string_view image = {});

    /// By path or by name. Empty shows nothing.
    void setImage(std::string_view image);
    /// Null when there is none.
    const Image* image() const { return image_; }
    bool shows(std::string_view image) const;

    void setFit(Fit fit) { fit_ = fit; }
    /// Mirrors the picture, but not the children.
    void setFlipped(bool flipped) { flipped_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }
    const Filters& filters() const { return filters_; }
    void setFilters(const Filters& filters) { filters_ = filters; }

protected:
    Node* copy() const override { return new Sprite(*this); }
    void draw(DrawList& list, const DrawState& state) const override;
    Size measureContent(Constraint constraint) const override;

private:
    const Image* image_ = nullptr;
    Filters filters_;
    Fit fit_ = Fit::stretch;
    Blend blend_ = Blend::normal;
    bool flipped_ = false;
};

/// Filled polygons and lines.
class Shape : public Node {
public:
    /// `corners` must be convex.
    void addPolygon(std::vector<Vec2> corners, Color fill);
    void addLine(Vec2 from, Vec2 to, float width, Color color);
    void clear() {
        polygons_.clear();
        ++look_;
    }

protected:
    Node* copy() const override { return new Shape(*this); }
    void draw(DrawList& list, const DrawState& state) const override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color fill;
    };

    std::vector<Polygon> polygons_;
    /// Around all the corners.
    Vec2 lowest_, highest_;

    /// Where and how a frame drew the shape: one that stands still is added again as it was.
    struct Drawn {
        Transform transform;
        Color color;
        /// The page whose white it filled with, which follows what was drawn before it.
        const Texture* page = nullptr;
        uint64_t look = 0;

        bool operator==(const Drawn&) const = default;
    };
    /// Counts the changes of the polygons.
    uint64_t look_ = 0;
    mutable StillDrawing<Drawn> still_;
};

}  // namespace gb
