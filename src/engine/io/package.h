#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gb {

/// Installs zip archives of data files into a folder, so that neither a hostile archive nor a kill at
/// any moment leaves the folder with part of one.
class PackageInstaller {
public:
    /// `lastFile` is the name that is moved into place after all the others.
    PackageInstaller(std::string folder, std::string lastFile);

    /// Where to put an archive that is being downloaded.
    std::string archivePath() const;

    /// Unpacks the archive aside, checking every checksum, then moves its files into place. It refuses
    /// the whole archive for an absolute path, a "..", a link, or a name that `accepts` turns down.
    /// Returns what was wrong, or nothing.
    std::string install(const std::function<bool(std::string_view name)>& accepts) const;

    /// Completes an installation that was cut off while it moved files, and clears up after any other.
    void recover() const;

private:
    bool moveIntoPlace() const;

    std::string folder_;
    std::string lastFile_;
    std::string workFolder_;
};

}  // namespace gb
