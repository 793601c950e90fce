/*
 * Brings the installed data up to the newest version, one package per version step. The walk runs
 * backwards: the newest record names its predecessor, and each record is put at the front of
 * updateList_ until one follows the installed version. The packages are then downloaded and
 * installed forwards from the front, with currentPkgIndex_ marking the one in hand. A failure in
 * either phase ends in onUpdateError, whose retry starts a new walk from whatever version is
 * installed by then.
 */
#include "features/update/update_checker.h"

#include <cmath>

#include "cache/preferences.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/io/package.h"
#include "features/common/json_number.h"
#include "features/common/screen.h"
#include "features/update/update_check_view.h"
#include "frame/game.h"
#include "frame/settings.h"

namespace gb {
namespace {

constexpr double kilobytesPerMegabyte = 1024;
/// In KB. More is not fetched without asking.
constexpr double largestSilentUpdate = 10240;

struct AnyCompound {};
BOOST_DESCRIBE_STRUCT(AnyCompound, (), ())

struct JsonRelease {
    JsonNumber pkg_version = "";
    JsonNumber last_version = "";
    std::variant<double, std::string> pkgtotal;
    /// Counts by being there, whatever its value.
    std::optional<std::variant<bool, double, std::string, AnyCompound>> restart;
};
BOOST_DESCRIBE_STRUCT(JsonRelease, (), (pkg_version, last_version, pkgtotal, restart))

double kilobytesOf(const JsonRelease& record) {
    // A missing size stays at the variant's default of 0.0, and text that wholeOf cannot read
    // counts as 0 too. Negative sizes become 0 and huge ones stop at the limit, so a single bad
    // record cannot turn the total negative.
    constexpr double beyondBelief = 1e9;
    const auto* text = std::get_if<std::string>(&record.pkgtotal);
    return std::clamp(text ? double(wholeOf(*text).value_or(0)) : std::get<double>(record.pkgtotal), 0.0,
                      beyondBelief);
}

int64_t getLocalVersion() {
    return globals().version.pkg_version;
}

std::string rootUrl() {
    return globals().version.server_url + globals().version.platform;
}

// Made anew for each use from the same two values, so recovery, download target and installation
// agree on the paths.
PackageInstaller installer() {
    return {files().writablePath(), std::string(versionFile)};
}

/// Keeps a package away from the player's preferences and settings.
bool isGameData(std::string_view name) {
    return name.starts_with("res/");
}

}  // namespace

void recoverInterruptedUpdate() {
    installer().recover();
}

void UpdateChecker::checkCurrentServerVersion() {
    if (!globals().debug_unzip)
        MyUserDefault::setProjectVersion(user_default_keys::KEY_OF_APPVERSION, appVersion_);
    // A retry finds the list and index of the failed attempt, so both are reset before any record
    // is read.
    updateList_.clear();
    currentPkgIndex_ = 0;
    const auto answered = [this](const HttpReply& reply) {
        const auto newest = readRelease(reply);
        if (!newest) return onUpdateError("no newest version record", "UPDATE_DEC9");
        if (newest->pkg_version == getLocalVersion()) return restartGame();
        is_update_ = true;
        calculateUpdateList(*newest);
    };
    http().get(rootUrl() + "/version.txt", {this, answered});
}

std::optional<UpdateChecker::Release> UpdateChecker::readRelease(const HttpReply& reply) {
    JsonRelease record;
    if (!reply.ok() || !json::read(reply.body, record)) return std::nullopt;
    const auto version = wholeOf(record.pkg_version);
    if (!version) return std::nullopt;
    // Gathered over all the records read and not reset by a retry: if the first of two packages
    // asks for a restart and the second fails, the next walk no longer reads the first record, yet
    // the request still stands.
    restart_ = restart_ || record.restart;
    // A record that names no predecessor can be the installed one, but no link of a chain.
    return Release{*version, wholeOf(record.last_version).value_or(*version), kilobytesOf(record)};
}

void UpdateChecker::continueGetVersion(int64_t version) {
    const auto answered = [this, version](const HttpReply& reply) {
        const auto release = readRelease(reply);
        // The record in a version's folder must name that same version, or the walk would go on
        // from a different package than the one the chain asked for.
        if (!release || release->pkg_version != version) return onUpdateError("a version record is missing");
        calculateUpdateList(*release);
    };
    http().get(fmt::format("{}/v{}/version.txt", rootUrl(), version), {this, answered});
}

void UpdateChecker::calculateUpdateList(const Release& release) {
    // Each link must lead strictly downwards, which makes the walk end, and must not pass below
    // the installed version. With 5 installed, 8 to 7 to 5 is accepted, while a record leading
    // from 8 to 4 is refused.
    if (release.last_version >= release.pkg_version || release.last_version < getLocalVersion())
        return onUpdateError("the chain of versions does not lead to the installed one");
    updateList_.push_front(release);
    constexpr int64_t longestUncountedChain = 3;
    // Measured from the newest record, which stays at the back, so the second number holds still
    // during the walk. With 10 installed and a newest record that follows 15, it is 5, and the
    // caption starts at (1/5).
    const int64_t maxidx = updateList_.back().last_version - getLocalVersion();
    if (maxidx > longestUncountedChain)
        view_.setWordMiddle(fmt::format("{}({}/{})", tr("UPDATE_DEC12"), updateList_.size(), maxidx));
    release.last_version == getLocalVersion() ? confirmSize() : continueGetVersion(release.last_version);
}

// Sums afresh, since a retry may have fewer packages left. Exactly 10240 KB still goes ahead
// silently; 12000 KB is announced as 12 MB, rounded up from 11.7.
void UpdateChecker::confirmSize() {
    totalPkgSize_ = 0;
    for (const Release& release : updateList_) totalPkgSize_ += release.pkgtotal;
    view_.showVersions(getLocalVersion(), updateList_.back().pkg_version);
    if (totalPkgSize_ <= largestSilentUpdate) return doUpdate();
    tell(tr("DEC_ERR_26", int64_t(std::ceil(totalPkgSize_ / kilobytesPerMegabyte))),
         {this, [this] { doUpdate(); }});
}

void UpdateChecker::doUpdate() {
    onUpdateProgress(0);
    http().download(fmt::format("{}/v{}/update.zip", rootUrl(), updateList_[currentPkgIndex_].pkg_version),
                    installer().archivePath(), {this, [this](double percent) { onUpdateProgress(percent); }},
                    {this, [this](const HttpReply& reply) { onDownloaded(reply); }});
}

// Weighs each package by its size: with 3000 KB done and a second package of 1000 KB at 50
// percent, the bar stands at 87.5. It stops at 98 because unpacking is still to come, and a total
// of 0 shows 0 instead of dividing by it.
void UpdateChecker::onUpdateProgress(double percent) {
    constexpr double mostBeforeUnpacking = 98;
    double done = updateList_[currentPkgIndex_].pkgtotal * percent / 100;
    for (size_t index = 0; index < currentPkgIndex_; ++index) done += updateList_[index].pkgtotal;
    showProgress(totalPkgSize_ > 0 ? std::min(100 * done / totalPkgSize_, mostBeforeUnpacking) : 0);
}

void UpdateChecker::showProgress(double percent) {
    view_.updateIng(tr("DEC_ERR_27", fmt::format("{:.1f}", totalPkgSize_ / kilobytesPerMegabyte), percent),
                    percent);
}

void UpdateChecker::onDownloaded(const HttpReply& reply) {
    const std::string fault = reply.ok() ? installer().install(isGameData) : "the download failed";
    if (!fault.empty()) return onUpdateError(fault);
    // Must come before getLocalVersion is read below, which would otherwise still give the version
    // from before the installation.
    game().reloadVersion();
    log::debug("当前版本...{}", getLocalVersion());
    view_.showVersions(getLocalVersion(), updateList_.back().pkg_version);
    if (getLocalVersion() == updateList_.back().pkg_version) {
        showProgress(100);
        view_.after(1, [this] { restartGame(); });
    } else if (currentPkgIndex_ + 1 < updateList_.size()) {
        ++currentPkgIndex_;
        doUpdate();
    } else {
        onUpdateError("the last package left the version short");
    }
}

// The reason goes to the log only; the player sees a fixed text and a button labelled by the
// caption key. The retry goes through the view, which reloads the version and shows its panel
// again.
void UpdateChecker::onUpdateError(std::string_view reason, std::string_view caption) {
    log::info("update: {}", reason);
    view_.showFailure();
    showTips({.richtext = tr("UPDATE_DEC2"),
              .sure = {this, [this] { view_.startChecking(); }},
              .surestr = tr(caption)});
}

void UpdateChecker::restartGame() {
    // The record of the installed version may carry a restart mark too, so the mark counts only
    // once a newer version was found. Otherwise the game just reloads.
    is_update_&& restart_ ? view_.restartCheck() : game().requestReload();
}

}  // namespace gb
