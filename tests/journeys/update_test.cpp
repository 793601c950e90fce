/*
 * Plays whole starts of the game against a server the test controls and checks which screen and
 * which package version each start ends with. The installed package version is 199 and every
 * offered package raises it by one, so the first in the queue becomes 200 and the second 201.
 * Offers, failures and settings have to be in place before the launch, because the update check is
 * part of it.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "cache/preferences.h"
#include "devserver/web.h"
#include "engine/io/files.h"
#include "features/login/login_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class Update : public Journey {
protected:
    /// The shipped texts, with another caption on the start button.
    static std::string changedTexts() {
        // A missing file or caption throws here, through value() or through replace() at npos, so
        // no package goes out with unchanged texts. The quotes are part of the caption, so it
        // matches only as a whole JSON string.
        std::string texts = files().read("res/text.json").value();
        const std::string_view caption = "\"进入游戏\"";
        return texts.replace(texts.find(caption), caption.size(), "\"马上出发\"");
    }
};

TEST_F(Update, TwoLargePackagesAreConfirmedRetriedAndApplied) {
    // Together 10241 KB, one more than 10 MB, which the question rounds up to 11 MB.
    server->web().offerPackage({.files = {{"res/text.json", changedTexts()}}, .kilobytes = 10000});
    server->web().offerPackage({.kilobytes = 241});
    server->web().failNext("v201/update.zip");
    launch();
    view(_viewname::TIPS);
    EXPECT_TRUE(shows("11 MB"));
    tap("Button_sure");
    EXPECT_TRUE(shows(tr("UPDATE_DEC2")));
    // The first package stays applied although the second failed, so the retry has only 241 KB to
    // fetch.
    EXPECT_EQ(globals().version.pkg_version, 200);

    // What is left is small enough to need no question.
    tap("Button_sure");
    EXPECT_TRUE(shows("100%"));
    look("update-complete");
    view(_viewname::LOGIN);
    EXPECT_EQ(text("Text_version"), "1.0.1.201.53");
    EXPECT_EQ(MyUserDefault::getProjectVersion(user_default_keys::KEY_OF_APPVERSION), "1.0.1");
    EXPECT_EQ(text("Button_start"), "马上出发");
}

TEST_F(Update, TheCheckIsOverAndTheLoginWaitsBeforeTheFirstFrameOfAWindowSlowToOpen) {
    std::stop_source opened;
    // Declared after the stop source, so it is joined before the source it refers to is destroyed.
    const std::jthread window([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        opened.request_stop();
    });
    launchBeside(opened.get_token());
    const LoginView* login = mgr().ViewMgr->get(_viewname::LOGIN);
    EXPECT_TRUE(login && login->onStage());
}

TEST_F(Update, ARestartAnywhereInTheChainEndsWithThePrompt) {
    server->web().offerPackage({.kilobytes = 10000, .restart = true});
    // Exactly 10240 KB in all, and no size question has to be confirmed on the way.
    server->web().offerPackage({.kilobytes = 240});
    launch();
    tapText("请点击屏幕重启后继续游戏");
    EXPECT_TRUE(engine().exiting());
}

TEST_F(Update, AnUnreachableRootOffersARetry) {
    server->web().failNext("version.txt");
    launch();
    tapText("重试");
    view(_viewname::LOGIN);
}

TEST_F(Update, TheCheckCanBeSwitchedOffOnTheDesktop) {
    settings["g_win_update"] = false;
    server->web().offerPackage({});
    launch();
    view(_viewname::LOGIN);
    EXPECT_EQ(globals().version.pkg_version, 199);
}

TEST_F(Update, AnInstallationThatWasCutOffIsCompletedAtTheNextStart) {
    server->web().offerPackage({});
    // With the download failing, version 200 can only come from the files left on disk.
    server->web().failNext("update.zip");
    std::filesystem::create_directories(writable.path() + "update/verified/res");
    ASSERT_TRUE(writeFile(writable.path() + "update/verified/res/version.json", R"({"pkg_version":200})"));
    launch();
    view(_viewname::LOGIN);
    EXPECT_EQ(globals().version.pkg_version, 200);
}

using PackageFiles = std::map<std::string, std::string>;
class BadUpdate : public Update, public testing::WithParamInterface<PackageFiles> {};

TEST_P(BadUpdate, EndsAtTheRetryDialogWithTheVersionUnchanged) {
    server->web().offerPackage({.files = GetParam()});
    launch();
    view(_viewname::TIPS);
    EXPECT_TRUE(shows(tr("UPDATE_DEC2")));
    EXPECT_EQ(globals().version.pkg_version, 199);
    EXPECT_FALSE(readFile(writable.path() + "settings.json"));
}

// One path climbs out of res, one never was in it, and one package still calls itself 199 after
// the update to 200.
INSTANTIATE_TEST_SUITE_P(Packages, BadUpdate,
                         testing::Values(PackageFiles{{"res/../settings.json", "{}"}},
                                         PackageFiles{{"settings.json", "{}"}},
                                         PackageFiles{{"res/version.json", R"({"pkg_version":199})"}}));

}  // namespace
}  // namespace gb
