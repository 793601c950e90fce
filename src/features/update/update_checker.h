#pragma once

#include <deque>
#include <string>

#include "engine/base/lifetime.h"

namespace gb {

class UpdateCheckView;
struct HttpReply;

/// Finishes the installation of a package that a kill has cut off. Call it before any file is read.
void recoverInterruptedUpdate();

/// Walks the update root's chain of versions back to the local one, and installs its packages in order.
/// A package holds data only: nothing in the writable folder is ever run.
class UpdateChecker : public Owner {
public:
    /// The version record of one package.
    struct Release {
        int64_t pkg_version = 0;
        int64_t last_version = 0;
        /// In KB.
        double pkgtotal = 0;
    };

    explicit UpdateChecker(UpdateCheckView& view) : view_(view) {}

    /// The application's own version, which the check records.
    void setAppVersion(std::string version) { appVersion_ = std::move(version); }
    /// Starts from the version that is installed now, so it also serves as the retry.
    void checkCurrentServerVersion();

private:
    std::optional<Release> readRelease(const HttpReply& reply);
    void continueGetVersion(int64_t version);
    void calculateUpdateList(const Release& release);
    void confirmSize();
    void doUpdate();
    void onUpdateProgress(double percent);
    void onDownloaded(const HttpReply& reply);
    void onUpdateError(std::string_view reason, std::string_view caption = "SURE");
    void showProgress(double percent);
    void restartGame();

    UpdateCheckView& view_;
    std::string appVersion_;
    /// Oldest first.
    std::deque<Release> updateList_;
    size_t currentPkgIndex_ = 0;
    double totalPkgSize_ = 0;
    bool is_update_ = false;
    /// A package asks for the application to be started again.
    bool restart_ = false;
};

}  // namespace gb
