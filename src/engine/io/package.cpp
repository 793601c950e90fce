/*
 * Unpacks an archive into a work folder and brings its files into the real one by renames. The
 * names on disk record the stage: a tree called "unpacking" is disposable, one called "verified"
 * is complete and has to be moved. install goes through both stages and touches the real folder
 * only in the second. After a kill, recover looks for the verified tree, finishes its moves if it
 * is there, and deletes the work folder.
 */
#include "engine/io/package.h"

#include <fmt/core.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "engine/io/shared_library.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

/// The archive library's functions, wanted only while a package is installed.
struct Zip {
    SharedLibrary library{"libzip.so.4"};
    decltype(&zip_open) open;
    decltype(&zip_discard) discard;
    decltype(&zip_get_num_entries) get_num_entries;
    decltype(&zip_get_name) get_name;
    decltype(&zip_file_get_external_attributes) file_get_external_attributes;
    decltype(&zip_fopen_index) fopen_index;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;

    Zip() {
        library.bind(open, "zip_open");
        library.bind(discard, "zip_discard");
        library.bind(get_num_entries, "zip_get_num_entries");
        library.bind(get_name, "zip_get_name");
        library.bind(file_get_external_attributes, "zip_file_get_external_attributes");
        library.bind(fopen_index, "zip_fopen_index");
        library.bind(fread, "zip_fread");
        library.bind(fclose, "zip_fclose");
    }
};

const Zip* zipLibrary() {
    // Loaded at the first call and kept, so a failed load is not tried again.
    static const Zip loaded;
    return loaded.library.usable() ? &loaded : nullptr;
}

/// No honest package unpacks to more; an archive built to fill the disk does.
constexpr int64_t largestUnpackedSize = int64_t{1} << 30;
constexpr const char* unpacking = "unpacking";
/// Renaming the unpacked tree to this is the moment from which the installation will be completed.
constexpr const char* verified = "verified";

bool staysInside(std::string_view name) {
    const fs::path path(name);
    // Any such step is refused, even in "a/../b", which would end up inside.
    const bool climbs =
        std::ranges::any_of(path, [](const fs::path& step) { return step == ".." || step == "."; });
    return !name.empty() && path.is_relative() && !climbs && name.find_first_of("\\:") == name.npos;
}

bool isSpecialFile(const Zip& zip, zip_t* archive, zip_uint64_t index) {
    constexpr zip_uint32_t typeBits = 0170000, regular = 0100000, directory = 0040000;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip.file_get_external_attributes(archive, index, 0, &system, &attributes);
    // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives 0120777, whose type 0120000 is a
    // link. An archive without modes gives 0, which passes as plain.
    const zip_uint32_t type = attributes >> 16 & typeBits;
    return type != 0 && type != regular && type != directory;
}

/// The library compares the checksum when the last byte has been read.
bool extract(const Zip& zip, zip_t* archive, zip_uint64_t index, const fs::path& target, int64_t& budget) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip.fopen_index(archive, index, 0),
                                                                  zip.fclose);
    std::error_code ignored;
    // A failure here shows when the file below does not open, which ends in false.
    fs::create_directories(target.parent_path(), ignored);
    std::ofstream file(target, std::ios::binary);
    // The budget is shared by all entries and counts bytes really unpacked, so it is overrun by
    // one buffer at most.
    while (entry && file && budget >= 0) {
        char buffer[16384];
        const zip_int64_t count = zip.fread(entry.get(), buffer, sizeof buffer);
        // Zero is the end of the entry, and the flush then reveals a full disk; a negative count
        // is a read or checksum error.
        if (count <= 0) return count == 0 && file.flush();
        file.write(buffer, count);
        budget -= count;
    }
    return false;
}

/// Whether a file stands where `target` needs a folder, or a folder where it needs a file.
bool isBlocked(const fs::path& target) {
    std::error_code ignored;
    // Climbs to the nearest ancestor that exists: for "a/b/c.txt" where "a" is a file, it stops at
    // "a", which is no folder, so the target is blocked.
    fs::path existing = target.parent_path();
    while (!fs::exists(existing, ignored) && existing.has_relative_path()) existing = existing.parent_path();
    return fs::is_directory(target, ignored) || !fs::is_directory(existing, ignored);
}

}  // namespace

PackageInstaller::PackageInstaller(std::string folder, std::string lastFile)
    : folder_(std::move(folder)), lastFile_(std::move(lastFile)), workFolder_(fs::path(folder_) / "update") {}

std::string PackageInstaller::archivePath() const {
    std::error_code ignored;
    fs::create_directories(workFolder_, ignored);
    return fs::path(workFolder_) / "update.zip";
}

std::string PackageInstaller::install(const std::function<bool(std::string_view)>& accepts) const {
    const Zip* zip = zipLibrary();
    if (!zip) {
        recover();
        return "packages cannot be unpacked here";
    }
    // Opened before recover, which deletes the work folder and the archive in it; the open file
    // stays readable after that.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip->open(archivePath().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip->discard);
    recover();
    if (!archive) return "not a whole zip archive";

    const fs::path aside = fs::path(workFolder_) / unpacking;
    int64_t budget = largestUnpackedSize;
    for (zip_int64_t index = 0; index < zip->get_num_entries(archive.get(), 0); ++index) {
        const char* storedName = zip->get_name(archive.get(), index, 0);
        const std::string_view name = storedName ? storedName : "";
        if (!staysInside(name) || isSpecialFile(*zip, archive.get(), index))
            return fmt::format("\"{}\" is not a plain file inside the package", name);
        // Folders arise from the files in them, so an empty one is not installed.
        if (name.ends_with('/')) continue;
        // Asked before anything is moved, because a rename that fails later would leave the folder
        // with part of the package.
        if (!accepts(name) || isBlocked(fs::path(folder_) / name))
            return fmt::format("a package may not bring \"{}\"", name);
        if (!extract(*zip, archive.get(), index, aside / name, budget))
            return fmt::format("\"{}\" cannot be unpacked", name);
    }
    std::error_code error;
    // One rename commits the whole tree. With no file unpacked there is nothing to rename, and
    // this fails.
    fs::rename(aside, fs::path(workFolder_) / verified, error);
    if (error || !moveIntoPlace()) return "its files cannot be moved into place";
    fs::remove_all(workFolder_, error);
    return "";
}

void PackageInstaller::recover() const {
    std::error_code ignored;
    if (fs::exists(fs::path(workFolder_) / verified, ignored)) moveIntoPlace();
    fs::remove_all(workFolder_, ignored);
}

bool PackageInstaller::moveIntoPlace() const {
    const fs::path source = fs::path(workFolder_) / verified;
    std::error_code error;
    std::vector<fs::path> names;
    // The names are gathered first, as moving files would change the tree being walked. After a
    // kill, those already moved are no longer here, so a second run takes just the rest.
    for (const auto& entry : fs::recursive_directory_iterator(source, error)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(source));
    }
    // Puts lastFile_ at the end, so its arrival means that the others are in place.
    std::ranges::partition(names, [&](const fs::path& name) { return name != lastFile_; });
    for (const fs::path& name : names) {
        // The first error stops all later steps, so lastFile_ is not moved after a failure.
        if (!error) fs::create_directories((folder_ / name).parent_path(), error);
        if (!error) fs::rename(source / name, folder_ / name, error);
    }
    return !error;
}

}  // namespace gb
