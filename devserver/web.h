#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gb::dev {

/// The stand-in's HTTP side, on loopback. It answers on threads of its own, and never touches a role.
class Web {
public:
    /// An update from the newest version to the next.
    struct Package {
        /// Contents by name. The version record is added unless it is among them.
        std::map<std::string, std::string> files;
        /// The size that its record claims; 0 for the true one.
        int kilobytes = 0;
        bool restart = false;
    };

    struct Payment {
        std::string roleId;
        int yuan = 0;
    };

    /// Throws when the port is taken.
    Web(int port, int gamePort);
    ~Web();

    /// "http://127.0.0.1:port"
    std::string origin() const;
    std::string serverListUrl() const { return origin() + "/api/servernew2"; }
    std::string updateRoot() const { return origin() + "/android_pkg/"; }

    void offerPackage(Package package);
    /// From now on the server list gives these pages of server ids in place of its own.
    void listServers(std::vector<std::vector<int>> pages);
    /// The next request whose path holds `part` fails with status 503.
    void failNext(std::string part);

    /// "/pay?roleId=...&money=..." is refused for any role that has not been named here.
    void acceptPaymentsFor(std::string roleId);
    std::vector<Payment> takePayments();

private:
    class Impl;

    std::unique_ptr<Impl> impl_;
};

}  // namespace gb::dev
