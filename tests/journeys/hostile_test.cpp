#include <random>
#include <set>

#include "engine/io/tcp.h"
#include "features/city/main_scene.h"
#include "features/city/main_top_layer_view.h"
#include "message/msg_packet.h"
#include "net/net_mgr.h"
#include "support/journey.h"
#include "support/reach.h"

namespace gb {
namespace {

using reflect::Kind;

/// How a message is filled in.
enum class Spoil {
    /// Empty lists and texts, and zeros.
    empty,
    /// An id that no table has, in every number.
    unknown,
    highest,
    lowest,
    /// Each field its own way. Small numbers and real items let a message get past the first checks.
    mixed
};

/// Makes frames that are sound on the wire and senseless to the game.
class Forger {
public:
    explicit Forger(unsigned seed) : random_(seed) {}

    MsgRecord forge(const Definition& definition, Spoil spoil) {
        spoil_ = spoil;
        MsgRecord record{definition.method, 0, &definition, {definition.create(0), definition.destroy}};
        if (spoil != Spoil::empty) fill(*definition.type, record.message.get());
        return record;
    }

private:
    static constexpr int32_t unknownId = 987'654'321;

    template <class T>
    T anyOf(std::initializer_list<T> choices) {
        return choices.begin()[random_() % choices.size()];
    }

    int32_t number() {
        constexpr int32_t card = 231005001;
        // The island counters, which the client also changes itself.
        constexpr int32_t islandDots = 40719, revenges = 40722;
        switch (spoil_) {
            case Spoil::unknown: return unknownId;
            case Spoil::highest: return INT32_MAX;
            case Spoil::lowest: return INT32_MIN;
            default:
                return anyOf({0, 1, 1, 2, 3, 11, 21, 304, -1, card, islandDots, revenges, unknownId,
                              INT32_MAX, INT32_MIN});
        }
    }

    size_t length() { return spoil_ == Spoil::mixed ? anyOf({0, 1, 2, 7}) : 2; }

    void fill(const reflect::Type& type, void* value) {
        switch (type.kind) {
            case Kind::text:
                *static_cast<std::string*>(value) =
                    anyOf<std::string>({"", "%s%d{}<", "\xff\xe7\x81", "-1", std::string(300, 'W')});
                break;
            case Kind::float64: *static_cast<double*>(value) = number() * anyOf({1.0, 1e290}); break;
            case Kind::optional:
            case Kind::list:
                type.resize(value, type.kind == Kind::list ? length() : 1);
                for (size_t i = 0; i < type.count(value); ++i) fill(*type.element, type.at(value, i));
                break;
            case Kind::map:
                for (size_t left = length(); left > 0; --left)
                    fill(*type.element, type.insert(value, {.number = number()}));
                break;
            case Kind::record:
                for (const reflect::Field& field : type.fields) fill(*field.type, field.in(value));
                break;
            default: reflect::setWhole(type.kind, value, number());
        }
    }

    std::mt19937 random_;
    Spoil spoil_ = Spoil::empty;
};

std::string frameOf(const MsgRecord& record) {
    return MsgPacket::createPacket(*record.definition, record.message.get(), record.status);
}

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

/// The pages that show the messages with ids from `first` to `last`.
struct Audience {
    MsgId first;
    MsgId last;
    std::vector<std::string_view> pages;
};

const Audience audiences[] = {
    {501005, 501009, {"ROLE"}},
    {501102, 501102, {"PACK", "FORMATION"}},
    {501202, 501202, {"FORMATION"}},
    {501301, 501304, {"ROLE"}},
    {503002, 503012, {"PACK"}},
    {503006, 503006, {"FRUIT_COMPOSE"}},
    {504002, 504015, {"FORMATION"}},
    {504009, 504010, {"COMPOSE"}},
    {505001, 505005, {"SHOP"}},
    {506001, 506001, {"LUCKYDRAW"}},
    {507001, 507003, {"COPY"}},
    {508001, 508007, {"FORMATION", "COMPOSE"}},
    {509001, 509003, {"MAILVIEW"}},
    {511001, 511201, {"SHOP"}},
    {511002, 511002, {"FIRST_VIEW_R"}},
    {512001, 512002, {"ADVENTUREVIEW"}},
    {513001, 513004, {"TASK", "ACHIEVEMENTVIEW"}},
    {514001, 514005, {"ATHLETICS"}},
    {515001, 515008, {"CLIMB_TOWER"}},
    {516011, 516012, {"ACTIVITYZHAOCAI"}},
    {516031, 516032, {"EATCHICKEN"}},
    {516051, 516051, {"GIFTPACKCODE"}},
    {516052, 516054, {"INVITATEFRIEND", "INVITATEDFRIENDLIST"}},
    {513003, 513003, {"INVITATEFRIEND"}},
    {516167, 516168, {"OLDPLAY"}},
    {516171, 516171, {"ACTIVE_TOUZI"}},
    {516177, 516177, {"JUEXINAWARD"}},
    {516179, 516179, {"ACTIVE_EXPANSION"}},
    {516182, 516184, {"ACTIVE_YEAR_CELEB"}},
    {516185, 516185, {"ACTIVE_LOGIN"}},
    {516041, 516042, {"LEVELBIGIFT"}},
    {516067, 516073, {"DOUBLE"}},
    {516134, 516135, {"RANKENTY", "ACT2SIGN"}},
    {516138, 516139, {"ACT2LUCKY"}},
    {516160, 516161, {"ACTIVENEWARED"}},
    {516162, 516163, {"ACTIVITYCORNUCOPIA"}},
    {516140, 516141, {"ACTIVITY", "ACTIVEVIPSHOP"}},
    {505006, 505007, {"ACTIVITY", "ACTIVE_INTEGRAL"}},
    {516071, 516071, {"ACTIVITY", "RANKENTY"}},
    {516061, 516066, {"CHARGEPERDAY", "CRAZYFEEDBACK", "CHARGECOUNT", "COMEBACK"}},
    {516081, 516082, {"RICHRANK"}},
    {516091, 516092, {"HITEGG"}},
    {516101, 516102, {"PALACE"}},
    {516103, 516103, {"CMPRANK"}},
    {516111, 516113, {"OPENACTPRAISE"}},
    {516121, 516122, {"OPENACTPALACE"}},
    {516131, 516133, {"ACT2CHARGECOUNT", "ACT2CHARGESINGLE"}},
    {516136, 516137, {"ACTIVEMONTH", "ACT2MONTHCARD"}},
    {516142, 516146, {"EVERYDAYGIFT"}},
    {516146, 516146, {"ACTIVETIANZS"}},
    {516151, 516161, {"RANKENTY", "ACTIVE100", "ACTIVE100_1"}},
    {516153, 516155, {"ACTIVENEWABAG"}},
    {516164, 516166, {"ACTIVITYHATCH", "ACTIVITYHATCHSTART", "ACTIVITYHATCHAWARD"}},
    {516144, 516145, {"CONSUMEGIFT"}},
    {516178, 516178, {"ACTIVE_EVERY_SINGLE"}},
    {511006, 511007, {"FIRST_CHARGE", "FIRST_VIEW_R"}},
    {516169, 516194, {"STARTSERVERVIEW", "ACTIVITY"}},
    {516186, 516186, {"ACTIVE_EXHANGE", "ACTIVE_MSG_EXHANGE"}},
    {516194, 516194, {"CRYSTALSHOPVIEW", "ACTIVE_CEXHANGE"}},
    {516180, 516181, {"ACTIVE_LEVEL"}},
    {516202, 516206, {"ACTIVITY"}},
    // The lucky stars.
    {516172, 516176, {"LUCKY_STAR_VIEW", "LUCKY_STAR_AWARD"}},
    {516202, 516206, {"LUCKY_STAR_VIEW2", "LUCKY_STAR_AWARD2"}},
    {516156, 516159, {"AWARDRANK", "AWARD_PAGE", "MAINLOTTERY"}},
    {516190, 516193, {"ACTIVE_CASH_AWARD", "ACTIVE_CASH_GAME", "ACTIVE_CASH_RANK"}},
    {516211,
     516216,
     {"RANKENTY", "ACT_MONOPOLY_VIEW", "MYSTERIUOUSSHOP", "MONO_RANK_VIEW", "TOURAWARDSVIEW"}},
    {516209, 516209, {"ACTIVITY", "UPDATEGIFT"}},
    {518001, 518007, {"FRIEND"}},
    {518101, 518302, {"CHATTING"}},
    {501201, 501201, {"CONTEST_MAIN", "CONTEST_COMPARE", "CONTEST_WIN_MIAN", "ATHLETICS", "FRIEND"}},
    {519001, 519202, {"CONTEST_MAIN", "CONTEST_COMPARE", "CONTEST_VIDEO", "CONTEST_SHOP"}},
    {519007, 519104, {"CONTEST_WIN_MIAN"}},
    {520001, 520011, {"DIG_MIAN", "DIG_INNER_MAIN", "DIG_CHALLENGE"}},
    {502006, 502007, {"DIG_MIAN"}},
    {520101, 520108, {"CAMP_MIAN"}},
    {502009, 502009, {"CROSS_WAR_MAIN"}},
    {522001, 522006, {"CROSS_WAR_XIN", "CROSS_XIN_DUIHUAN", "CROSS_SHOP_SH"}},
    {523001,
     523014,
     {"CROSS_WAR_MAIN", "CROSS_VEDIO", "CROSS_RANK", "CROSS_WIN_WAR", "CROSS_WIN_COMPARE", "CROSS_VIDEO_TRUE",
      "CROSS_WIN_MOBAO", "CROSS_2_GROUP", "CROSS_2_GUESS"}},
    {523015,
     523024,
     {"CROSS_2_MIAN", "CROSS_2_GUESS", "CROSS_2_GROUP", "CROSS_2_VIEDO", "CROSS_2_WINNER",
      "CROSS_VIDEO_TRUE"}},
    {517012, 517013, {"GUILD_FB_ENTER", "GUILD_FB"}},
    {517101, 517103, {"GUIILD_QIFU"}},
    {517201, 517202, {"GUILD_SHOP"}},
    {517301, 517306, {"GUILD_FB", "GUILD_FB_REWARD", "GUILD_TWO_RABK"}},
    {517501, 517502, {"GUILD_SCIENCE"}},
    {517001, 517011, {"GUILD_VIEW", "GUILD_MEMBER", "GUILD_DT"}},
    {517014, 517015, {"GUILD_VIEW"}},
    {517401, 517401, {"GUILD_VIEW"}},
    {520201, 520203, {"FORMATION"}},
    {521001, 521002, {"FUBEN_DAY"}},
    {525001, 525003, {"FRUIT_COMPOSE_PAGE", "FRUIT_COMPOSE"}},
    {526002, 526005, {"BOSS_MAIN"}},
    {527001, 527005, {"SCIENCECORE"}},
    {528001, 528020, {"DWORLD_MAIN"}},
    {529001, 529002, {"INHERITING"}},
    {529101, 529103, {"ROLX_XL_MAIM"}},
    {801001, 803002, {"PACK", "FORMATION", "ROLE", "DIG_MIAN"}},
    {814001, 814001, {"TASK"}},
    {817001, 817001, {"GUILD_VIEW", "GUILD_MEMBER"}},
    {818001, 818002, {"CHATTING"}},
    {818004, 818006, {"CAMP_MIAN"}},
};

/// Gives the client every reply and push of the catalogue with senseless contents.
class HostileLine : public Journey {
protected:
    /// In the city, and then on each page that shows the message.
    void deliverEverywhere(const Definition& definition) {
        deliverOn("MAIN", definition);
        for (const auto& [first, last, pages] : audiences) {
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
    for (const Audience& audience : audiences) pages.insert(audience.pages.begin(), audience.pages.end());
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
