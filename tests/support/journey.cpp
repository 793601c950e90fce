/*
 * Runs the client and its server in one process: step polls the server first and then steps the
 * client. startServer writes the server's addresses into settings, and buildClient turns settings
 * into the client's JSON, so the server has to be started before a client is built. Commands,
 * edits, taps and waits for a view all end in settle, which drains the messages and then inspects
 * the screens that are new. A fault shows either as a test failure, after which the journey goes
 * on, or as an exception that ends it.
 */
#include "support/journey.h"

#include <boost/asio/ip/tcp.hpp>

#include "app/initializer.h"
#include "devserver/web.h"
#include "engine/anim/armature.h"
#include "engine/io/json.h"
#include "engine/io/tcp.h"
#include "features/login/login_view.h"
#include "frame/dialogs/net_rest_tips_view.h"
#include "net/net_mgr.h"
#include "support/bare_client.h"
#include "support/bars.h"
#include "support/inspection.h"

namespace gb {
namespace {

/// Longer than the connection's poll, so that a reply and what it asks for in turn both arrive.
constexpr double roundTrip = 0.25;
// The inspection skips most of its checks on nodes with running actions, so new screens get this
// long to come to rest first.
constexpr double longestFadeIn = 0.5;
constexpr int guideFinished = 9999;

/// Whether the player can get at some control of the view, or the view has none.
bool isUncovered(BaseView& view) {
    bool hasControls = false;
    for (const Node* node : shownNodes(view)) {
        if (!node->answersTaps()) continue;
        hasControls = true;
        // A control counts as reachable when a touch at its centre lands on the view or on
        // something within it, not necessarily on that control.
        const Node* target = TouchDispatcher::target(*stage().scene(), node->worldBounds().center());
        if (target && target->isWithin(view)) return true;
    }
    return !hasControls;
}

}  // namespace

/// Ports bound and not listened on, as a closed port refuses a call. They allow the server's own binding
/// beside them, so the server comes back on them before they are let go.
struct Journey::PortHold {
    explicit PortHold(std::initializer_list<int> ports) {
        using boost::asio::ip::tcp;
        for (const int port : ports) {
            tcp::acceptor& held = held_.emplace_back(context_);
            held.open(tcp::v4());
            // Has to be set before the bind, or it would not apply to it.
            held.set_option(tcp::acceptor::reuse_address(true));
            held.bind({boost::asio::ip::address_v4::loopback(), uint16_t(port)});
        }
    }

    // Declared before the acceptors that use it, so that it is destroyed after them.
    boost::asio::io_context context_;
    std::vector<boost::asio::ip::tcp::acceptor> held_;
};

Journey::Journey(std::optional<float> height) : Driver(height) {
    serverOptions_.dataFolder = serverFolder.path();
    startServer();
}

// Defined here because the header only declares Initializer and PortHold, and their unique
// pointers need the whole types to delete them.
Journey::~Journey() = default;

void Journey::stopServer() {
    // The server goes first, so that its own sockets are closed before the same ports are bound
    // again.
    server.reset();
    heldPorts_ =
        std::make_unique<PortHold>(std::initializer_list{serverOptions_.port, serverOptions_.httpPort});
}

void Journey::TearDown() {
    if (client_) inspectNewScreens();
}

void Journey::startServer() {
    server = std::make_unique<dev::Server>(serverOptions_, clock);
    const std::string origin = server->web().origin();
    // The ports that the server got are kept in the options, so that a later start asks for the
    // same ones and a running client's addresses stay good.
    serverOptions_.port = server->port();
    // The port follows the last colon: an origin that ends in ":8080" gives 8080.
    serverOptions_.httpPort = std::stoi(origin.substr(origin.rfind(':') + 1));
    settings["server_list_url"] = server->web().serverListUrl();
    settings["server_url"] = server->web().updateRoot();
    heldPorts_.reset();
}

void Journey::buildClient() {
    if (client_) quit();
    // The settings are read here once; a change made later reaches only the next client.
    client_ = std::make_unique<Initializer>(json::write(settings));
}

void Journey::launch() {
    buildClient();
    client_->run();
    frame();
}

void Journey::launchBeside(const std::stop_token& opened) {
    buildClient();
    client_->run(opened);
}

void Journey::startAs(const std::string& name) {
    account = name;
    launch();
    view(_viewname::LOGIN);
    type("Edit_account", name);
    tap("Button_start");
}

void Journey::loginAs(const std::string& name) {
    account = name;
    // Entering once without the client makes the role exist, so that the edit below has something
    // to change before the client logs in.
    BareClient(*server).enter(name);
    server->edit(name, [](dev::Role& role) { role.profile().guideId = guideFinished; });
    const dev::Account owner = role().profile().account;

    buildClient();
    g_var().debug_accountId = name;
    g_var().channel_id = owner.channelId;
    g_var().server_id = owner.serverId;
    g_var().debug_ip = "127.0.0.1";
    g_var().debug_port = std::to_string(server->port());
    // Connects and logs in directly, so the login screen takes no part.
    mgr().NetMgr->connect(g_var().debug_ip, g_var().debug_port);
    runUntil([] { return mgr().NetMgr->isConnect(); }, "the connection");
    mgr().NetMgr->send(LoginRequest{name, name, owner.channelId, owner.serverId});
    runUntil([] { return stage().scene() && !mgr().NetMgr->isWaiting(); }, "the city");
    mgr().ViewMgr->closeView(mgr().ViewMgr->pathOf("SYS_GONGGAO"));
    settle();
}

void Journey::quit() {
    // The client has to be gone before the engine under it is restarted.
    client_.reset();
    restartEngine();
}

void Journey::step(double seconds, double clockSeconds) {
    if (server) server->poll();
    if (!client_) return;
    client_->step(seconds, clockSeconds);
    auto* scene = dynamic_cast<BaseScene*>(stage().scene());
    if (!scene) return;
    for (Node* node : scene->band(Band::toasts).children()) {
        // The bar last read is remembered, so that a lone toast that stays up for many steps is
        // read once and does not come back after takeToast.
        if (node->name() != "tips" || toastBar_.get() == node) continue;
        toastBar_ = node;
        toast_ = node->child<Label>("Text").text();
    }
}

void Journey::exchangeMessages() {
    if (!client_ || !server) return;
    NetMgr& net = *mgr().NetMgr;
    NetEngine& connection = net.netEngine();
    // Either side may still owe the other something, so both have to be level before this ends. A
    // lost connection ends it too.
    while (connection.isConnected() && (net.isBehind() || !server->inStepWith(*connection.tcp()))) {
        server->poll();
        net.deliver();
        connection.poll();
    }
}

void Journey::settle() {
    exchangeMessages();
    // These frames let the client act on what has arrived; what it sends meanwhile is drained by
    // the second exchange.
    run(roundTrip);
    exchangeMessages();
    inspectNewScreens();
}

void Journey::acted() {
    settle();
    expectSoundStacking();
}

void Journey::expectSoundStacking() const {
    if (const std::string fault = headBarFault(); !fault.empty()) ADD_FAILURE() << fault;
    std::map<std::string, int> open;
    for (const BaseView* view : mgr().ViewMgr->views()) {
        // Comparing with exactly 2 reports a class once, even when three of its views are open.
        if (view->onStage() && ++open[view->getClassName()] == 2)
            ADD_FAILURE() << view->getClassName() << " is open twice";
    }
    const NetRestTipsView* dialog = mgr().ViewMgr->get(_viewname::NET_REST_TIPS);
    auto* scene = dynamic_cast<BaseScene*>(stage().scene());
    if (!scene || !dialog || !dialog->onStage() || !dialog->shown()) return;
    const auto overTheDialog = [scene](const Node& node) {
        // The dialog's own band counts as over it, and so does each band after it.
        for (size_t band = size_t(Band::net); band < bandTable.size(); ++band) {
            if (node.isWithin(scene->band(Band(band)))) return true;
        }
        return false;
    };
    constexpr int across = 6, down = 10;
    const Size screen = screenSize();
    for (int column = 0; column < across; ++column) {
        // Probes the middles of a grid of cells: on a screen 600 wide the columns lie at 50, 150
        // and so on up to 550. A place where nothing takes the touch passes.
        for (int row = 0; row < down; ++row) {
            const Vec2 place{screen.width * (float(column) + 0.5f) / across,
                             screen.height * (float(row) + 0.5f) / down};
            const Node* reached = TouchDispatcher::target(*scene, place);
            if (reached && !overTheDialog(*reached))
                ADD_FAILURE() << reached->path() << " takes a touch under the network dialog";
        }
    }
}

std::set<std::string> Journey::openViewNames() const {
    std::set<std::string> open;
    for (const BaseView* view : mgr().ViewMgr->views()) {
        if (view->onStage()) open.insert(view->getPathName());
    }
    return open;
}

void Journey::command(std::string_view line) {
    const std::string fault = server->command(account, line);
    if (!fault.empty()) throw std::runtime_error(fmt::format("{}: {}", line, fault));
    settle();
}

void Journey::edit(const std::function<void(dev::Role&)>& change) {
    server->edit(account, change);
    settle();
}

std::vector<Node*> Journey::screens() const {
    std::vector<Node*> shown;
    for (BaseView* view : mgr().ViewMgr->views()) {
        if (view->onStage() && view->shown()) shown.push_back(view);
    }
    return shown;
}

void Journey::inspectNewScreens() {
    if (!inspecting) return;
    const auto isNew = [&](Node* node) {
        auto& view = static_cast<BaseView&>(*node);
        // A view that is still covered is not recorded, so a later call inspects it once it can be
        // reached.
        return view.name() != "Loading" && !std::ranges::count(inspected_, &view, &Weak<BaseView>::get) &&
               isUncovered(view);
    };
    if (std::ranges::any_of(screens(), isNew)) run(longestFadeIn);
    // The list is asked for again, since views may have opened or closed while the fade ran.
    for (Node* screen : screens()) {
        if (!isNew(screen)) continue;
        inspected_.emplace_back(static_cast<BaseView*>(screen));
        expectNoFaults(*screen);
        saveShot(screen->name());
    }
    for (const std::string& key : texts().missingKeys()) throw std::runtime_error("there is no text " + key);
    for (const std::string& path : skeletons().failures())
        throw std::runtime_error("there is no animation " + path);
}

}  // namespace gb
