#include "engine/render/images.h"

#include "engine/base/current.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/render/draw_list.h"

namespace gb {
namespace {

struct ManifestEntry {
    std::array<float, 2> size{};
    std::optional<std::array<float, 4>> slice;
    std::string glyphs;
};
BOOST_DESCRIBE_STRUCT(ManifestEntry, (), (size, slice, glyphs))

struct Manifest {
    std::map<std::string, std::string> names;
    std::map<std::string, ManifestEntry> images;
};
BOOST_DESCRIBE_STRUCT(Manifest, (), (names, images))

/// The manifest that was read last, kept by the stamp of its file: the game built anew after an update
/// that has left it as it was does not parse it again.
const Manifest& readManifest() {
    constexpr std::string_view name = "res/images.json";
    static std::pair<std::string, Manifest> last;
    auto& [stamp, manifest] = last;
    const std::string current = files().stamp(name);
    if (current.empty() || current != stamp) {
        manifest = {};
        stamp = json::readResource(name, manifest) ? current : "";
    }
    return manifest;
}

std::optional<Pixels> decode(const std::string& name) {
    const auto path = files().fullPath(name);
    auto pixels = path ? Pixels::load(*path) : std::nullopt;
    if (!pixels) log::error("the picture {} is {}", name, path ? "corrupt" : "missing");
    return pixels;
}

/// Pictures are baked for the finest screens. On a coarser one they are sharper, and take less room,
/// when shrunk once than when minified in every frame.
void fitToScreen(Pixels& pixels, Size size, float scale) {
    const Size wanted = size * std::max(scale, 1.f);
    if (float(pixels.width) < wanted.width * 1.3f) return;
    pixels = pixels.shrunk(std::clamp(int(std::ceil(wanted.width)), 1, pixels.width),
                           std::clamp(int(std::ceil(wanted.height)), 1, pixels.height));
}

}  // namespace

bool Image::isLike(const Image& other) const {
    const auto margins = [](const std::optional<Insets>& slice) {
        return slice ? std::optional(std::array{slice->left, slice->top, slice->right, slice->bottom})
                     : std::nullopt;
    };
    return size == other.size && margins(slice) == margins(other.slice) && glyphs == other.glyphs;
}

bool Image::isCurrent() const {
    // A file that was missing, and still is, has been logged once already.
    return (!stamp.empty() || broken) && stamp == files().stamp(path);
}

const Region* Image::region(DrawList& list, const Filters& filters) const {
    if (broken) return nullptr;
    Upload& upload = uploads_[filters];
    if (upload.valid()) return &upload.region;

    stamp = files().stamp(path);
    auto pixels = decode(path);
    broken = !pixels;
    if (broken) return nullptr;
    fitToScreen(*pixels, size, list.scale());
    pixels->apply(filters, float(pixels->width) / size.width);
    upload = list.atlas().upload(*pixels);
    return &upload.region;
}

void Images::reload() {
    const Manifest& manifest = readManifest();
    paths_ = {manifest.names.begin(), manifest.names.end()};
    // In place, since the references that `get` has given stay good.
    for (const auto& [path, entry] : manifest.images) {
        Image fresh;
        fresh.path = path;
        fresh.size = {entry.size[0], entry.size[1]};
        if (const auto& slice = entry.slice)
            fresh.slice = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
        fresh.glyphs = entry.glyphs;
        fresh.broken = Rect{{}, fresh.size}.empty();
        Image& image = images_[path];
        if (!image.isLike(fresh) || !image.isCurrent()) image = std::move(fresh);
    }
    for (auto& [path, image] : images_) {
        if (!manifest.images.contains(path) && !image.isCurrent()) image = unlisted(path);
    }
}

/// A picture that the manifest does not name, such as a file that an update has added.
Image Images::unlisted(std::string_view path) {
    Image image;
    image.path = path;
    image.stamp = files().stamp(path);
    const auto pixels = decode(image.path);
    image.broken = !pixels;
    if (pixels) image.size = {pixels->width, pixels->height};
    return image;
}

std::string_view Images::pathOf(std::string_view name) const {
    const auto named = paths_.find(name);
    return named == paths_.end() ? name : named->second;
}

bool Images::exists(std::string_view name) const {
    const auto known = images_.find(pathOf(name));
    return known == images_.end() ? files().exists(pathOf(name)) : !known->second.broken;
}

const Image& Images::get(std::string_view name) {
    const std::string_view path = pathOf(name);
    if (const auto known = images_.find(path); known != images_.end()) return known->second;

    return images_[std::string(path)] = unlisted(path);
}

Images& images() {
    return Current<Images>::get();
}

}  // namespace gb
