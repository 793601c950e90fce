#pragma once

#include <gtest/gtest.h>

#include <set>
#include <stop_token>

#include "devserver/role.h"
#include "devserver/server.h"
#include "frame/game.h"
#include "support/driver.h"

namespace gb {

class Initializer;

/// Plays the real client against the real stand-in, both in this process. Every screen that a journey
/// opens is inspected, and saved under its class's name when screenshots are asked for.
class Journey : public testing::Test, public Driver {
protected:
    /// At the design height given, or at the one that the environment sets.
    explicit Journey(std::optional<float> height = {});
    ~Journey() override;

    /// Starts the program at its first scene, as a player would.
    void launch();
    /// Builds the client and lets it go its way, drawing no frame, until `opened` is stopped, as a window
    /// that is opening meanwhile does.
    void launchBeside(const std::stop_token& opened);
    /// Ends the program. Its writable folder and the server stay.
    void quit();
    /// Starts the program in the city, logged in, with the notice board closed and no guide. "veteran" has
    /// everything; any other account, of six characters at most, gets a new role with its starter.
    void loginAs(const std::string& name);
    /// Starts the program and asks the login screen to enter as that account.
    void startAs(const std::string& name);

    /// Runs a line of the stand-in's console on the logged-in role, and lets its pushes arrive.
    void command(std::string_view line);
    /// Changes that role as a handler would, and lets its pushes arrive.
    void edit(const std::function<void(dev::Role&)>& change);
    dev::Role& role() { return server->role(account); }

    /// Runs until nothing is under way between client and server and opening animations are over.
    void settle();
    /// Lets all that is in flight arrive, without a frame passing.
    void exchangeMessages();
    /// Waits for a screen to open.
    template <class View>
    View& view(const ViewName<View>& name) {
        runUntil([&] { return isOpen(name); }, name.path);
        settle();
        return *mgr().ViewMgr->get(name);
    }
    bool isOpen(const AnyViewName& name) const { return mgr().ViewMgr->get(name.path) != nullptr; }
    /// The names of the views on the scene.
    std::set<std::string> openViewNames() const;
    /// What holds after every tap: the head bar shows exactly when the views on top ask for it, while the
    /// network dialog is open nothing under it takes a touch, and no screen is open twice.
    void expectSoundStacking() const;
    /// The last toast since this was last called; empty when there was none.
    std::string takeToast() { return std::exchange(toast_, {}); }

    /// Takes the server down: a peer that calls is refused. Its ports stay bound, so that nothing running
    /// beside the test takes them before `startServer` brings the server back on them.
    void stopServer();
    void startServer();

    std::string account;
    /// JSON for the client's settings, beyond the server's addresses. Set it before `launch` or `loginAs`.
    std::map<std::string, std::variant<bool, int, std::string>> settings;
    TempFolder serverFolder;
    std::unique_ptr<dev::Server> server;
    /// False while what is shown is nonsense on purpose, such as a hostile server's.
    bool inspecting = true;

protected:
    void step(double seconds, double clockSeconds) override;

private:
    /// Settles, and checks what the driver checks after every tap.
    void acted() override;
    std::vector<Node*> screens() const override;
    void TearDown() override;

    void buildClient();
    void inspectNewScreens();

    std::unique_ptr<Initializer> client_;
    dev::Server::Options serverOptions_;
    struct PortHold;
    std::unique_ptr<PortHold> heldPorts_;
    std::vector<Weak<BaseView>> inspected_;
    Weak<Node> toastBar_;
    std::string toast_;
};

}  // namespace gb
