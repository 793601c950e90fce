#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

/// Finds files by relative name ("res/conf/item.json", "views/ShopView.xml"). A file in the writable
/// folder replaces the shipped one of the same name.
class Files {
public:
    /// `shippedPath` is the folder that holds res/.
    Files(std::string shippedPath, std::string writablePath);

    /// Both end with a separator.
    const std::string& shippedPath() const { return shippedPath_; }
    const std::string& writablePath() const { return writablePath_; }

    std::optional<std::string> fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return fullPath(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;
    /// Which file a name finds, with its size and the time it was written: a file that an update replaces
    /// gets another stamp. Empty for a missing file.
    std::string stamp(std::string_view name) const;

private:
    std::string shippedPath_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

Files& files();

/// The folder of the running program, which is where the build puts res/.
std::string programFolder();

std::optional<std::string> readFile(const std::string& path);

/// A file's contents in memory, read from the disk only as they are touched. It stays whole while it is
/// held, even once an update has put another file in its place. Empty when the file cannot be read.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::byte> bytes() const { return {static_cast<const std::byte*>(data_), size_}; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};
/// Writes aside and renames, so that a kill leaves the old contents or the new, never a mixture.
bool writeFile(const std::string& path, std::string_view contents);

}  // namespace gb
