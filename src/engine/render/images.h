#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/pixels.h"

namespace gb {

class DrawList;

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

/// A picture as the game sees it. Its pixels are read only when it is first drawn.
struct Image {
    std::string path;
    /// In design units, whatever the density of the file.
    Size size;
    /// The margins that keep their size when the picture is stretched.
    std::optional<Insets> slice;
    /// For a digit font: the characters of its equal cells, left to right.
    std::string glyphs;
    /// A missing or corrupt picture draws nothing.
    mutable bool broken = false;
    /// The stamp of the file that was read, once it has been.
    mutable std::string stamp;

    /// Whether the two are shown alike, whatever their pixels.
    bool isLike(const Image& other) const;
    /// Whether it has been read from the file that its path finds now.
    bool isCurrent() const;
    /// Null for a broken picture.
    const Region* region(DrawList& list, const Filters& filters = {}) const;

private:
    friend class Images;
    struct Reading;

    /// Whether its pixels are large enough to be worth reading on another thread.
    bool worthReadingAhead() const;
    std::optional<Pixels> takeReadAhead(float scale) const;

    mutable std::map<Filters, Upload> uploads_;
    /// The pixels being read on another thread, for the frame that first draws the picture.
    mutable std::shared_ptr<Reading> reading_;
};

/// Finds pictures by path ("res/head/100.png") or by the name that res/images.json gives them
/// ("btn.FRAME.3").
class Images {
public:
    /// `scale` is that of the screen to fit pictures to, where it is known before the first frame.
    explicit Images(float scale = 0) : scale_(scale) { reload(); }

    /// The reference stays good for as long as this object. A missing picture is logged once.
    const Image& get(std::string_view name);
    bool exists(std::string_view name) const;
    /// Reads res/images.json again, after an update. A picture that has been drawn keeps its textures
    /// while neither its file nor its entry has changed.
    void reload();

    /// Starts reading a large picture that has not been drawn yet on another thread, so that a screen's
    /// pictures are read while its layout is built. The frame that first draws it waits for the rest.
    void readAhead(const Image& image);
    /// Lets go of what has been read ahead for pictures that the frame just built has not drawn. `scale` is
    /// that of its screen, for the pictures read ahead from now on.
    void endFrame(float scale);

private:
    std::string_view pathOf(std::string_view name) const;
    static Image unlisted(std::string_view path);

    std::map<std::string, std::string, std::less<>> paths_;
    std::map<std::string, Image, std::less<>> images_;
    std::vector<const Image*> readingAhead_;
    /// Pixels per design unit; 0 without a screen, where nothing is read ahead.
    float scale_;
};

Images& images();

}  // namespace gb
