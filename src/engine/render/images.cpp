#include "engine/render/images.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "engine/base/current.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/render/draw_list.h"
#include "engine/render/packed.h"

namespace gb {
namespace {

/// A few threads that read pictures, in the order asked.
class Readers {
public:
    static Readers& get() {
        static Readers readers;
        return readers;
    }

    Readers(const Readers&) = delete;
    ~Readers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void post(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    Readers() {
        // One core stays with the game's own thread.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1;
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }

    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

/// Pictures smaller than this, in square design units, are read faster than they are handed over.
constexpr float smallestReadAhead = 40 * 40;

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

struct Image::Reading {
    /// Cleared once nobody waits for the pixels: a reader that has not begun leaves them.
    std::atomic<bool> wanted = true;
    std::promise<std::optional<Pixels>> promise;
    std::future<std::optional<Pixels>> pixels = promise.get_future();
    /// That of the screen that the pixels have been fitted to.
    float scale = 0;
};

bool Image::worthReadingAhead() const {
    return !broken && !reading_ && size.width * size.height >= smallestReadAhead &&
           std::ranges::none_of(uploads_, [](const auto& upload) { return upload.second.valid(); });
}

/// The pixels read ahead, fitted to the screen. Null when none were, for another scale, and for a file that
/// the game's own thread must judge.
std::optional<Pixels> Image::takeReadAhead(float scale) const {
    const std::shared_ptr<Reading> reading = std::exchange(reading_, nullptr);
    if (!reading) return std::nullopt;
    std::optional<Pixels> pixels = reading->pixels.get();
    return reading->scale == scale ? std::move(pixels) : std::nullopt;
}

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
    auto pixels = takeReadAhead(list.scale());
    if (!pixels) {
        pixels = decode(path);
        broken = !pixels;
        if (broken) return nullptr;
        fitToScreen(*pixels, size, list.scale());
    }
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

void Images::readAhead(const Image& image) {
    // Without a window there is no screen to fit the pixels to, nor a frame to wait for them.
    const float scale = scale_;
    if (scale <= 0 || !image.worthReadingAhead()) return;
    // A missing or damaged file is judged, and logged, by the frame that draws it.
    auto path = files().fullPath(image.path);
    if (!path) return;
    auto reading = std::make_shared<Image::Reading>();
    reading->scale = scale;
    image.reading_ = reading;
    readingAhead_.push_back(&image);
    Readers::get().post([reading, path = std::move(*path), size = image.size, scale] {
        std::optional<Pixels> pixels;
        try {
            if (reading->wanted) pixels = readBaked(path);
            if (pixels) fitToScreen(*pixels, size, scale);
        } catch (const std::exception&) {
            pixels.reset();
        }
        reading->promise.set_value(std::move(pixels));
    });
}

void Images::endFrame(float scale) {
    scale_ = scale;
    for (const Image* image : std::exchange(readingAhead_, {})) {
        if (const auto reading = std::exchange(image->reading_, nullptr)) reading->wanted = false;
    }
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
