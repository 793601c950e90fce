/*
 * Runs the game against a phone host that records what it is asked, and checks login, account
 * switching, payment and reminders. Requests from the game end up in the host's fields; a test
 * answers by calling the delegate with a result code and a JSON text. The platform, channel and
 * clock are set before launch where a test depends on them. The last test uses the plain Journey
 * fixture, without this phone.
 */
#include "conf/login/waresid.h"
#include "features/city/main_view.h"
#include "features/login/login_view.h"
#include "features/login/reminders.h"
#include "features/login/sdk_bridge.h"
#include "features/login/sdk_codes.h"
#include "support/journey.h"

namespace gb {
namespace {

struct Phone : NativeHost {
    std::string getSdkParams() const override {
        // Doubled braces are how fmt writes a literal brace, so channel 520 gives
        // {"platformStr":"phone","channel":"520"}.
        return fmt::format(R"({{"platformStr":"phone","channel":"{}"}})", channel);
    }
    void setDelegate(Callback<int, const std::string&> callback) override { delegate = callback; }
    void login() override { ++logins; }
    void setPay(const std::string& text) override { order = text; }
    void extFunc(int code, std::string_view text) override { calls[code].emplace_back(text); }
    void setWakeLock(bool) override {}
    std::string getProjVersion() const override { return "1.0.3"; }

    int channel = 520;
    int logins = 0;
    std::string order;
    // The texts of each call, by code and in the order they came.
    std::map<int, std::vector<std::string>> calls;
    Callback<int, const std::string&> delegate;
};

/// The phone is a base so that it outlives the game.
class Channel : protected Service<Phone>, public Journey {
protected:
    // The platform has to be in the settings before launch(), and the short run lets the first
    // frames pass.
    void launchOn(platform_type platform) {
        settings["platform"] = int(platform);
        launch();
        run(0.2);
    }

    // The first star applies to this fixture and the second to its Service base, which yields the
    // phone.
    Phone& phone = **this;
    // Declared after phone, because members are initialised in that order and this one is built
    // from it.
    Current<NativeHost> host{phone};
};

TEST_F(Channel, OnAndroidTheVideoPlaysOutAndTheChannelVouchesForTheAccount) {
    launchOn(platform_type::android);
    tap("video_player");
    // On Android a tap does not end the video; the login view comes once it has played out.
    EXPECT_TRUE(find("video_player"));
    view(_viewname::LOGIN);
    // The login is asked for once, with no button pressed, and the game's own account field is
    // absent.
    EXPECT_EQ(phone.logins, 1);
    EXPECT_FALSE(find("Edit_account"));
    EXPECT_EQ(text("Text_version"), "1.0.3.199.53");

    tap("Button_start");
    EXPECT_EQ(phone.calls[sdk_call::gameLogin], std::vector<std::string>{"cplogin"});
    phone.delegate(sdk_result::loggedIn,
                   R"({"nick_name":"V","account":"veteran","flag":"s3cret","time":"5","channel":520})");
    view(_viewname::MAIN);
    // The flag from the login answer must not reach the log.
    EXPECT_FALSE(logs.logged("s3cret"));

    phone.delegate(sdk_result::accountSwitched, "");
    view(_viewname::LOGIN);
    EXPECT_EQ(g_var().debug_accountId, "");
}

TEST_F(Channel, Channel811SaysWhenTheVideoStartsAndOnIosATapEndsIt) {
    phone.channel = 811;
    launchOn(platform_type::iphone);
    // For this channel the video waits for the host's playVideo result.
    EXPECT_FALSE(find("video_player"));
    phone.delegate(sdk_result::playVideo, "");
    tap("video_player");
    EXPECT_EQ(mgr().SceneMgr->checkCurScene(), _scenename::LOGIN);
}

TEST_F(Channel, ResultsShownForDebuggingLeaveTheSignatureOut) {
    launch();
    view(_viewname::LOGIN);
    mgr().sdk->showResults();
    phone.delegate(sdk_result::loggedIn, R"({"account":"veteran","flag":"s3cret"})");
    settle();
    const std::string toast = takeToast();
    EXPECT_TRUE(toast.starts_with("code>>6")) << toast;
    EXPECT_EQ(toast.find("s3cret"), std::string::npos);
    EXPECT_NE(toast.find(R"("account":"veteran")"), std::string::npos) << toast;
}

TEST_F(Channel, AnOrderCarriesTheChannelsProductId) {
    launch();
    mgr().sdk->pay({.price = 98});
    // No order goes out for a price of 98 here, so the text is still empty.
    EXPECT_EQ(phone.order, "");
    mgr().sdk->pay({.price = 30});
    EXPECT_NE(phone.order.find(R"("waresid":"12499")"), std::string::npos) << phone.order;
    EXPECT_EQ(conf().Waresid->getWaresid(801, 6), "com.veltrano.lwxq.ios.1");
    EXPECT_EQ(conf().Waresid->getWaresid(101, 98), "1");
}

TEST_F(Channel, OnlyRemindersThatAreStillToComeAreScheduled) {
    // At 19:00 a reminder due at 21:30 lies 9000 seconds ahead, which is the offset expected
    // below.
    clock.set(clock.toTime({2024, 8, 26, 19}));
    settings["platform"] = int(platform_type::android);
    launch();
    G_Init_PushMsg___();
    const auto& scheduled = phone.calls[sdk_call::scheduleNotification];
    // An assertion that stops the test, since reading scheduled[0] from an empty list would be
    // undefined.
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_NE(scheduled[0].find(R"("triggerOffset":9000,"id":1006)"), std::string::npos) << scheduled[0];
}

TEST_F(Journey, ADesktopPaymentIsCreditedByTheStandInAndSaysThatItCostNothing) {
    loginAs("buyer");
    const int64_t before = *role().money().moneyZs;
    int paid = 0;
    mgr().sdk->paid.connect(&mgr(), [&](int yuan) { paid = yuan; });
    mgr().sdk->pay({.price = 6});
    // The credit arrives after the call to pay() has returned, so the game has to run on first.
    run(1);
    EXPECT_EQ(paid, 6);
    EXPECT_EQ(takeToast(), tr("PAY_SIMULATED"));
    EXPECT_GT(*role().money().moneyZs, before);
}

}  // namespace
}  // namespace gb
