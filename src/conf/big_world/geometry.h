#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace gb {

/// A cell of the map, 0-based. Windows hold cells off the map too.
struct Cell {
    int x = 0;
    int y = 0;
    auto operator<=>(const Cell&) const = default;
};

/// A point of the map panel: origin at the bottom left, y up.
struct PanelPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PanelPoint&) const = default;
};

/// How many tiles a view spans.
struct ViewSpan {
    int x = 0;
    int y = 0;
};

/// The arithmetic of the isometric map: grid ids, cell centres, the cell under a point, and the window of
/// cells kept drawn around a view. The panel is the bounding box of the map's diamond; cell (0, 0) lies at
/// its bottom corner, x running up to the right and y up to the left.
class MapGeometry {
public:
    MapGeometry() = default;
    MapGeometry(int width, int height, int tileW, int tileH)
        : width_(width), height_(height), tileW_(tileW), tileH_(tileH) {}

    int width() const { return width_; }
    int height() const { return height_; }
    int tileW() const { return tileW_; }
    int tileH() const { return tileH_; }
    double originX() const { return width_ * tileW_ / 2.0; }
    double originY() const { return tileH_ / 2.0; }
    double panelW() const { return double(width_) * tileW_; }
    double panelH() const { return double(height_) * tileH_; }
    int cellCount() const { return width_ * height_; }

    bool inMap(Cell cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }
    bool validGridId(int64_t id) const { return id >= 1 && id <= cellCount(); }
    /// An id off the map gives (0, 0).
    Cell cellOf(int64_t gridId) const {
        if (!validGridId(gridId)) return {};
        return {int((gridId - 1) % width_), int((gridId - 1) / width_)};
    }
    /// For any cell, on the map or not.
    int64_t gridIdOf(Cell cell) const { return int64_t(cell.y) * width_ + cell.x + 1; }

    /// The centre of a cell.
    PanelPoint centreOf(Cell cell) const {
        // Wide, for a cell that a reply puts anywhere.
        const double x = cell.x, y = cell.y;
        return {originX() + (x - y) * tileW_ / 2.0, originY() + (x + y) * tileH_ / 2.0};
    }
    /// The cell whose diamond holds the point; on an edge a half goes down for x and up for y.
    Cell cellAt(PanelPoint point) const {
        const double dx = (point.x - originX()) / tileW_;
        const double dy = (point.y - originY()) / tileH_;
        return {int(std::ceil(dx - 0.5 + dy)), int(-std::ceil(dx - 0.5 - dy))};
    }
    /// Straight from centre to centre, in points.
    double distance(Cell from, Cell to) const {
        const PanelPoint a = centreOf(from), b = centreOf(to);
        return std::hypot(b.x - a.x, b.y - a.y);
    }

    ViewSpan spanOf(double viewW, double viewH) const {
        return {int(std::ceil(viewW / tileW_)), int(std::ceil(viewH / tileH_))};
    }
    /// The cells kept drawn for a view whose lower left corner shows `corner`: a rectangle reaching half a
    /// view beyond the view on every side, as pairs of cells a half tile apart.
    std::vector<Cell> windowCells(Cell corner, ViewSpan span) const {
        std::vector<Cell> cells;
        const int left = -(span.x + 1) / 2, right = (span.x * 3 + 1) / 2;
        const int below = -(span.y + 1) / 2, above = (span.y * 3 + 1) / 2;
        cells.reserve(size_t(right - left + 1) * (above - below + 1) * 2);
        for (int i = left; i <= right; ++i) {
            for (int j = below; j <= above; ++j) {
                cells.push_back({corner.x + i + j, corner.y - i + j});
                cells.push_back({corner.x + i + j, corner.y - i + j - 1});
            }
        }
        return cells;
    }

    /// A corner that keeps a view of that size on the panel.
    PanelPoint clampCorner(PanelPoint corner, double viewW, double viewH) const {
        auto clamp = [](double value, double high) { return value < 0 ? 0 : value > high ? high : value; };
        return {clamp(corner.x, panelW() - viewW), clamp(corner.y, panelH() - viewH)};
    }

    /// Seconds for a march of that many points at a speed in ten-thousandths of a point per second; 0 at
    /// no speed.
    static double travelSeconds(double points, double speed) {
        return speed > 0 ? points / (speed / 10000) : 0;
    }

private:
    int width_ = 0;
    int height_ = 0;
    int tileW_ = 256;
    int tileH_ = 128;
};

}  // namespace gb
