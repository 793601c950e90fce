#include "features/guild/guild_notice_views.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "cache/guild.h"
#include "engine/base/utf8.h"
#include "features/common/screen.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_view.h"
#include "features/navigation/navigation.h"

namespace gb {

constexpr size_t longestThreshold = 30;

int32_t thresholdOf(std::string_view typed) {
    const std::string text = trimmed(std::string(typed));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    const double rounded = std::floor(value + 0.5);
    return static_cast<int32_t>(std::clamp(rounded, 0.0, double(std::numeric_limits<int32_t>::max())));
}

// The notice.

void GuildSendView::init() {
    child<EditBox>("Edit_notice").setPlaceholder(tr("GUILD_TEXT33"));
    onTap("Button_send", [this] { send(); });
}

void GuildSendView::send() {
    const std::string notice = trimmed(child<EditBox>("Edit_notice").text());
    if (utf8::length(notice) > longestNotice) return G_TipsOfstr(tr("GUILD_DEC41"));
    proxy().guild->sendChange(notice);
    closeSelfView();
}

// The join settings.

void GuildSetView::init() {
    EditBox& field = child<EditBox>("Edit_power");
    field.setLimit(longestThreshold);
    field.setPlaceholder(tr("GUILD_DEC53"));
    field.onEvent({this, [&field](EditBox::Event event) {
                       if (event == EditBox::Event::returned)
                           field.setText(std::to_string(thresholdOf(field.text())));
                   }});
    onTap("Button_confirm", [this] { confirm(); });
    proxy().guild->sendSQmsg();
}

void GuildSetView::setData(const GuildJoinSettingsReply& reply) {
    if (reply.lastPower > 0) child<EditBox>("Edit_power").setPlaceholder(std::to_string(reply.lastPower));
}

void GuildSetView::confirm() {
    const std::string typed = trimmed(child<EditBox>("Edit_power").text());
    if (typed.empty()) return closeSelfView();
    proxy().guild->sendSQset({0, thresholdOf(typed)});
}

// The news.

void GuildNoticesView::setData() {
    ListView& list = child<ListView>("List");
    list.clear();
    for (const std::string& entry : cache().Guild->getDongtaiMsg()) {
        Node& row = list.appendRow();
        const size_t cut = entry.find('#');
        row.child<Label>("Text_heading").setText(entry.substr(0, cut));
        std::string body = cut == std::string::npos ? "" : entry.substr(cut + 1);
        body = body.substr(0, body.find('#'));
        row.child<Label>("Text_body").setText(body);
        row.child("Text_body").setVisible(!body.empty());
    }
    list.setOffset(0);
}

void GuildNoticesView::onCloseSelfView() {
    G_MainGuild();
}

}  // namespace gb
