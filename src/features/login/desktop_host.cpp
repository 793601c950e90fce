/*
 * Stands in for a channel's SDK on a desktop by reporting results through the delegate. Foreground
 * changes become resumed or paused, the back call becomes an exit request, and a payment is
 * reported as paid only after a local server has answered successfully.
 */
#include "features/login/desktop_host.h"

#include "cache/globals.h"
#include "conf/text.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/scene/stage.h"
#include "features/login/sdk_codes.h"
#include "frame/toast.h"

namespace gb {
namespace {

struct Order {
    double money = 0;
    std::string roleId;
};
BOOST_DESCRIBE_STRUCT(Order, (), (money, roleId))

/// Where the server list comes from, if that is this machine.
std::optional<std::string> standInOrigin() {
    constexpr std::string_view loopback = "http://127.0.0.1:";
    const std::string& url = globals().version.server_list_url;
    if (!url.starts_with(loopback)) return std::nullopt;
    // Keeps everything up to the end of the port: with port 8080 followed by /list, the result
    // ends in 8080. If nothing follows the digits, the whole URL is returned.
    return url.substr(0, url.find_first_not_of("0123456789", loopback.size()));
}

}  // namespace

DesktopHost::DesktopHost() {
    stage().foregroundChanged.connect(this, [this](bool foreground) {
        delegate_(foreground ? sdk_result::resumed : sdk_result::paused, "");
    });
}

void DesktopHost::setPay(const std::string& text) {
    Order order;
    const auto origin = standInOrigin();
    // Without a local server or with an unreadable order, no request goes out and the delegate
    // hears nothing.
    if (!origin || !json::read(text, order)) return showToast(tr("PAY_UNAVAILABLE"));
    const std::string yuan = numberText(order.money);
    const auto credited = [this, yuan](const HttpReply& reply) {
        showToast(tr(reply.ok() ? "PAY_SIMULATED" : "PAY_UNAVAILABLE"));
        if (reply.ok()) delegate_(sdk_result::paid, yuan);
    };
    http().get(fmt::format("{}/pay?roleId={}&money={}", *origin, Http::escape(order.roleId), yuan),
               {this, credited});
}

void DesktopHost::extFunc(int code, std::string_view) {
    if (code == sdk_call::back) delegate_(sdk_result::exitRequested, "");
}

}  // namespace gb
