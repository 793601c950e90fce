#include <random>
#include <set>

#include "engine/io/tcp.h"
#include "features/city/main_scene.h"
#include "features/city/main_top_layer_view.h"
#include "message/msg_packet.h"
#include "net/net_mgr.h"
#include "support/hostile.h"
#include "support/journey.h"
#include "support/reach.h"

namespace gb {
namespace {

/// GLYPHBEAST_SOAK=20 is the long run.
int rounds() {
    const char* soak = std::getenv("GLYPHBEAST_SOAK");
    return soak ? std::atoi(soak) : 1;
}

/// Stands between the client and the server, and can speak in the server's name.
class Relay {
public:
    explicit Relay(int serverPort) : server_("127.0.0.1", std::to_string(serverPort)) {}

    int port() const { return listener_.port(); }
    void tellClient(std::string_view frames) { client_->send(frames); }
    /// From now on, the client gets what this makes of each of the server's messages.
    void rewrite(std::function<void(MsgRecord&)> change) { change_ = std::move(change); }

    /// Carries all that is under way to its end, so that a run does not depend on the system's timing.
    void flush(dev::Server& server, NetMgr& net) {
        const NetEngine& client = net.netEngine();
        while (client.isConnected() && server_.state() != TcpSocket::State::closed) {
            if (auto caller = listener_.accept()) client_ = std::move(caller);
            if (!client_) continue;
            server_.send(client_->poll());
            server.poll();
            passOn(server_.poll());
            net.deliver();
            net.netEngine().poll();
            if (client.isConnected() && !net.isBehind() && client_->inStepWith(*client.tcp()) &&
                server.inStepWith(server_))
                return;
        }
    }

private:
    void passOn(std::string_view bytes) {
        for (MsgRecord& record : splitter_.splitPacket(bytes)) {
            if (change_) change_(record);
            tellClient(frameOf(record));
        }
    }

    MsgPacket splitter_;
    std::function<void(MsgRecord&)> change_;
    TcpListener listener_{0};
    std::unique_ptr<TcpSocket> client_;
    TcpSocket server_;
};

/// Gives the client every reply and push of the catalogue with senseless contents.
class HostileLine : public Journey {
protected:
    /// In the city, and then on each page that shows the message.
    void deliverEverywhere(const Definition& definition) {
        deliverOn("MAIN", definition);
        for (const auto& [first, last, pages] : audiences()) {
            if (definition.method < first || definition.method > last) continue;
            for (const std::string_view page : pages) deliverOn(page, definition);
        }
    }

    /// Taps about a page while the answers are forged: these reach its dialogs, and find their requests
    /// waiting.
    void playOn(std::string_view page, unsigned seed) {
        constexpr int taps = 25;
        std::mt19937 random(seed);
        Forger forger(seed);
        std::string forged;
        open(page);
        const std::string_view path = mgr().ViewMgr->pathOf(page);
        relay_->rewrite([&](MsgRecord& record) {
            if (random() % 3 == 0) return;
            record = forger.forge(*record.definition, Spoil(random() % (int(Spoil::mixed) + 1)));
            forged = trace(*record.definition, record.message.get());
        });
        for (int tap = 0; tap < taps && mainScene(); ++tap) {
            if (!mgr().ViewMgr->get(path)) mainScene()->changeView(0, path);
            const std::vector<Node*> controls = pageControls();
            if (!controls.empty()) tapAt(controls[random() % controls.size()]->worldBounds().center());
            play(0.3);
            for (const std::string& error : logs.takeErrors()) ADD_FAILURE() << error << "\nafter " << forged;
        }
        relay_.reset();
    }

private:
    // Screens that show nonsense are not inspected.
    void TearDown() override {}
    void acted() override {}

    /// The tab bar is left out, so that the taps stay on the page.
    static std::vector<Node*> pageControls() {
        std::vector<Node*> controls = controlsInReach();
        if (const BaseView* tabs = mgr().ViewMgr->get(_viewname::MAIN_TOP_LAYER))
            std::erase_if(controls, [tabs](Node* node) { return node->isWithin(*tabs); });
        return controls;
    }

    void deliverOn(std::string_view page, const Definition& definition) {
        std::vector spoils{Spoil::empty, Spoil::unknown, Spoil::highest, Spoil::lowest};
        spoils.insert(spoils.end(), rounds(), Spoil::mixed);
        // A message without fields has only one form.
        if (definition.type->fields.empty()) spoils.resize(1);

        Forger forger(definition.method);
        for (const Spoil spoil : spoils) {
            open(page);
            const MsgRecord record = forger.forge(definition, spoil);
            const std::string what = fmt::format("{}: {}", page, trace(definition, record.message.get()));
            SCOPED_TRACE(what);
            relay_->tellClient(frameOf(record));
            play(rounds() > 1 ? 1.2 : 0.2);
            for (const std::string& error : logs.takeErrors()) ADD_FAILURE() << error;
        }
    }

    void open(std::string_view page) {
        returnToGame();
        const std::string_view path = mgr().ViewMgr->pathOf(page);
        if (mgr().ViewMgr->get(path)) return;
        // An earlier message may have taken the level that the page needs.
        if (!mainScene()->changeView(0, path)) {
            logIn();
            ASSERT_TRUE(mainScene()->changeView(0, path)) << page;
        }
        play(0.2);
    }

    /// Some messages rightly start a battle or end the connection.
    void returnToGame() {
        if (!relay_ || !mainScene() || !mgr().NetMgr->isConnect()) logIn();
    }

    void logIn() {
        relay_.reset();
        loginAs("veteran");
        connectThroughRelay();
    }

    void connectThroughRelay() {
        mgr().NetMgr->closeNoView();
        relay_ = std::make_unique<Relay>(server->port());
        g_var().debug_port = std::to_string(relay_->port());
        mgr().NetMgr->restConnect();
        runUntil([] { return mgr().NetMgr->isConnect(); }, "the connection");
        play(frameSeconds);
    }

    void play(double seconds) {
        for (double played = 0; played < seconds; played += frameSeconds) {
            relay_->flush(*server, *mgr().NetMgr);
            frame();
        }
    }

    std::unique_ptr<Relay> relay_;
};

/// Whatever the catalogue lets the server send, a proxy takes: a reply or push without one is lost without a
/// word, and its screen waits for it or stays as it was.
TEST_F(HostileLine, EveryReplyAndPushOfTheCatalogueHasItsProxy) {
    launch();
    std::vector<MsgId> untaken;
    for (const auto& [id, definition] : MsgDef().messages()) {
        if (!isRequest(id) && !mgr().NetMgr->takes(id)) untaken.push_back(id);
    }
    EXPECT_EQ(untaken, std::vector<MsgId>{});
}

/// The catalogue and the pages are dealt out among several tests, which run side by side.
constexpr int shares = 8;

class HostileServer : public HostileLine, public testing::WithParamInterface<int> {
protected:
    /// Whether the n-th of a list falls to this test.
    bool isOurs(int n) const { return n % shares == GetParam(); }
};

TEST_P(HostileServer, NoReplyOrPushBreaksTheClient) {
    int n = 0;
    for (const auto& [id, definition] : MsgDef().messages()) {
        if (!isRequest(id) && isOurs(n++)) deliverEverywhere(*definition);
    }
}

TEST_P(HostileServer, NoAnswerToATapBreaksTheClient) {
    std::set<std::string_view> pages{"MAIN"};
    for (const Audience& audience : audiences()) pages.insert(audience.pages.begin(), audience.pages.end());
    for (int round = 0; round < rounds(); ++round) {
        int n = 0;
        for (const std::string_view page : pages) {
            if (isOurs(n++)) playOn(page, round);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Share, HostileServer, testing::Range(0, shares));

}  // namespace
}  // namespace gb
