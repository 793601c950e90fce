/*
 * Resolves names by trying a fixed list of folders, and reads, maps, stamps and writes files,
 * mostly turning errors into empty results. Lookups are not cached, so a file that an update adds
 * or replaces is found by the next one.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/base/current.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

std::string withSeparator(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

Files::Files(std::string shippedPath, std::string writablePath)
    : shippedPath_(withSeparator(std::move(shippedPath))),
      writablePath_(withSeparator(std::move(writablePath))) {
    // For folders w/ and s/ the order is w/res/views/, w/res/, w/, s/res/views/, s/res/, s/, so a
    // writable file in any of its three places wins over every shipped one.
    for (const std::string& root : {writablePath_, shippedPath_}) {
        for (const char* folder : {"res/views/", "res/", ""}) searchPaths_.push_back(root + folder);
    }
}

std::optional<std::string> Files::fullPath(std::string_view name) const {
    if (name.starts_with('/'))
        return isFile(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;
    for (std::string path : searchPaths_) {
        if (isFile(path.append(name))) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = fullPath(name);
    return path ? readFile(*path) : std::nullopt;
}

std::string Files::stamp(std::string_view name) const {
    const auto path = fullPath(name);
    struct stat status {};
    if (!path || stat(path->c_str(), &status) != 0) return {};
    return fmt::format("{} {} {}.{}", *path, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

Files& files() {
    return Current<Files>::get();
}

std::string programFolder() {
    return withSeparator(fs::read_symlink("/proc/self/exe").parent_path());
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails too when the file has shrunk since its size was taken. An empty file succeeds, with an
    // empty string.
    if (!file.read(contents.data(), std::ssize(contents))) return std::nullopt;
    return contents;
}

MappedFile::MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0) return;
    // mmap refuses a length of zero, so an empty file is left without a mapping, like an
    // unreadable one.
    if (fstat(file, &status) == 0 && status.st_size > 0) {
        void* data = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
        if (data != MAP_FAILED) {
            data_ = data;
            size_ = size_t(status.st_size);
        }
    }
    // The mapping holds the file by itself and outlives the descriptor.
    close(file);
}

MappedFile::~MappedFile() {
    if (data_) munmap(data_, size_);
}

bool writeFile(const std::string& path, std::string_view contents) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // Beside the target, because a rename replaces a file in one step only within one file system.
    const std::string aside = path + ".new";
    std::ofstream file(aside, std::ios::binary);
    file.write(contents.data(), std::ssize(contents));
    // Closing writes out what is still buffered, so the check after it also catches a disk that
    // fills up at the end.
    file.close();
    if (!file) return false;
    fs::rename(aside, path, error);
    return !error;
}

}  // namespace gb
