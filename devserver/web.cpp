/*
 * Serves the client's HTTP requests on the loopback address: the server list, package versions
 * with their archives, and payments. Web's public methods set up what the next requests will find
 * and collect the payments that came in, while Impl answers on the library's threads. The two
 * sides meet in the fields behind one mutex, which route takes around every handler and the public
 * methods take themselves.
 */
#include "devserver/web.h"

#include <fmt/core.h>
#include <httplib.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <charconv>
#include <mutex>
#include <thread>

#include "devserver/server_list.h"
#include "devserver/zip_writer.h"
#include "engine/io/files.h"

namespace gb::dev {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* loopback = "127.0.0.1";
constexpr const char* versionFile = "res/version.json";
constexpr int shippedVersion = 199;
constexpr int workerCount = 2;
constexpr int largestPayment = 100'000;
constexpr int notFound = 404;
constexpr int unavailable = 503;

/// 0 for what is not a number.
int numberIn(const std::string& text) {
    // Stays 0 when from_chars finds no digits or the number does not fit an int. Trailing text is
    // ignored: "12ab" gives 12.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// The shipped version record, as a package of that version brings it.
std::string localRecord(int version) {
    // With an error code, a missing or malformed file does not throw. It leaves a null value,
    // which is replaced by an empty object below.
    boost::json::error_code error;
    boost::json::value record =
        boost::json::parse(readFile(programFolder() + "/" + versionFile).value_or(""), error);
    if (!record.is_object()) record.emplace_object();
    record.get_object()["pkg_version"] = version;
    record.get_object()["last_version"] = version - 1;
    return boost::json::serialize(record);
}

// The record a client reads before it downloads. The restart key is present only when it is true.
std::string remoteRecord(int version, size_t kilobytes, bool restart) {
    boost::json::object record{
        {"pkg_version", version}, {"last_version", version - 1}, {"pkgtotal", kilobytes}};
    if (restart) record["restart"] = true;
    return boost::json::serialize(record);
}

}  // namespace

class Web::Impl {
public:
    struct Release {
        std::string record;
        std::string archive;
    };

    Impl(int wantedPort, int gamePort) : gamePort_(gamePort) {
        route("/api/servernew2", &Impl::sendServerList);
        // The first group is the version and may be absent, the second the file asked for:
        // /android_pkg/x/v200/update.zip gives 200 and update.zip. The name after android_pkg is
        // not looked at.
        route(R"(/android_pkg/[^/]+(?:/v(\d+))?/(version\.txt|update\.zip))", &Impl::sendRelease);
        route("/pay", &Impl::takePayment);
        http_.new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
        // An idle connection would hold a worker, and hold up the shutdown.
        http_.set_keep_alive_max_count(1);
        http_.set_tcp_nodelay(true);
        // The library's default lets a second server share the port unnoticed.
        http_.set_socket_options([](socket_t socket) {
            // SO_REUSEADDR still lets a restarted server take the port while old connections
            // linger.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // Port 0 asks for any free one. Binding here, and not on the thread, lets the constructor
        // report a failure and makes the port known before anything asks for it.
        port = wantedPort == 0 ? http_.bind_to_any_port(loopback) : wantedPort;
        if (port < 0 || (wantedPort != 0 && !http_.bind_to_port(loopback, port)))
            throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
        thread_ = std::thread([this] { http_.listen_after_bind(); });
    }

    // The thread runs inside http_, so it has to be joined before the members go. Destroying a
    // thread that can still be joined would end the program.
    ~Impl() {
        // A stop that comes before the start is lost.
        while (!http_.is_running()) std::this_thread::yield();
        http_.stop();
        thread_.join();
    }

    int port = 0;
    /// Guards the five below.
    std::mutex mutex;
    // Ordered by version, so the last entry is the newest. It starts with the shipped version,
    // whose archive is empty, and nothing is removed, so there is always a last entry.
    std::map<int, Release> releases{{shippedVersion, {remoteRecord(shippedVersion, 0, false)}}};
    // Parts of paths, each of which fails one request.
    std::vector<std::string> failures;
    ServerPages serverPages;
    std::set<std::string> payers;
    std::vector<Payment> payments;

private:
    void route(const char* pattern, void (Impl::*handler)(const Request&, Response&)) {
        http_.Get(pattern, [this, handler](const Request& request, Response& response) {
            // Held for the whole handler, so handlers run one at a time and must not lock the
            // mutex again.
            const std::lock_guard lock(mutex);
            const auto failure = std::ranges::find_if(
                failures, [&](const std::string& part) { return request.path.find(part) != part.npos; });
            if (failure == failures.end()) return (this->*handler)(request, response);
            // Used up by one request: the same part added twice fails two. Paths that match no
            // route do not count.
            failures.erase(failure);
            response.status = unavailable;
        });
    }

    void sendServerList(const Request& request, Response& response) {
        std::vector<int> lastServers;
        // An absent parameter reads as empty text and so as 0.
        for (const char* key : {"s1", "s2", "s3"})
            lastServers.push_back(numberIn(request.get_param_value(key)));
        const std::string address = fmt::format("{}:{}", loopback, gamePort_);
        response.set_content(
            serverListPage(numberIn(request.get_param_value("p")), lastServers, address, serverPages),
            "application/json");
    }

    void sendRelease(const Request& request, Response& response) {
        // Without a version in the path the newest release is sent. A version that was never
        // offered finds nothing and gets the 404 below.
        const auto release = request.matches[1].matched ? releases.find(numberIn(request.matches[1]))
                                                        : std::prev(releases.end());
        if (release == releases.end()) {
            response.status = notFound;
        } else if (request.matches[2] == "version.txt") {
            response.set_content(release->second.record, "text/plain");
        } else {
            response.set_content(release->second.archive, "application/zip");
        }
    }

    void takePayment(const Request& request, Response& response) {
        const Payment payment{request.get_param_value("roleId"), numberIn(request.get_param_value("money"))};
        // Text that is not a number has become 0 and is refused here with the amounts out of range
        // and the unknown roles.
        if (payers.contains(payment.roleId) && payment.yuan > 0 && payment.yuan <= largestPayment) {
            payments.push_back(payment);
        } else {
            response.status = notFound;
        }
    }

    int gamePort_;
    httplib::Server http_;
    std::thread thread_;
};

Web::Web(int port, int gamePort) : impl_(std::make_unique<Impl>(port, gamePort)) {}
Web::~Web() = default;

std::string Web::origin() const {
    // Takes the port that was bound, so it also holds when 0 was asked for.
    return fmt::format("http://{}:{}", loopback, impl_->port);
}

// Publishes the package as the version after the newest: the first one offered after 199 becomes
// 200. A version file that the package brings itself is kept.
void Web::offerPackage(Package package) {
    const std::lock_guard lock(impl_->mutex);
    const int version = impl_->releases.rbegin()->first + 1;
    package.files.try_emplace(versionFile, localRecord(version));
    std::string archive = zipOf(package.files);
    // A size given by the package wins. Otherwise it comes from the archive, with one added so
    // that it is never 0: 5000 bytes give 4 + 1 = 5.
    const size_t kilobytes = package.kilobytes > 0 ? package.kilobytes : archive.size() / 1024 + 1;
    impl_->releases[version] = {remoteRecord(version, kilobytes, package.restart), std::move(archive)};
}

void Web::listServers(std::vector<std::vector<int>> pages) {
    const std::lock_guard lock(impl_->mutex);
    impl_->serverPages = std::move(pages);
}

void Web::failNext(std::string part) {
    const std::lock_guard lock(impl_->mutex);
    impl_->failures.push_back(std::move(part));
}

void Web::acceptPaymentsFor(std::string roleId) {
    const std::lock_guard lock(impl_->mutex);
    impl_->payers.insert(std::move(roleId));
}

std::vector<Web::Payment> Web::takePayments() {
    const std::lock_guard lock(impl_->mutex);
    // Reading and emptying happen under one lock, so each payment is handed out once and none that
    // arrives meanwhile is lost.
    return std::exchange(impl_->payments, {});
}

}  // namespace gb::dev
