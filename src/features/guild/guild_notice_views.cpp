/*
 * Sends the guild's notice and its join threshold from two small forms, and lists the guild's
 * news. The forms read their fields when the player confirms: the notice closes at once, while the
 * threshold form waits for the proxy to close it after a good reply. The news view splits the
 * cached entries into heading and body and must give the table each row's height before showing
 * them.
 */
#include "features/guild/guild_notice_views.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "cache/guild.h"
#include "engine/base/utf8.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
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
    // The whole text must be one finite number: "12abc", "inf" and "1e999" all give 0.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    const double rounded = std::floor(value + 0.5);
    // Clamped while still a double, because converting a value outside the int32_t range is
    // undefined. So "12.5" gives 13, "-3" gives 0 and "9999999999" gives 2147483647.
    return static_cast<int32_t>(std::clamp(rounded, 0.0, double(std::numeric_limits<int32_t>::max())));
}

// The notice.

void GuildSendView::init() {
    child<EditBox>("Edit_notice").setPlaceholder(tr("GUILD_TEXT33"));
    onTap("Button_send", [this] { send(); });
}

void GuildSendView::send() {
    const std::string notice = trimmed(child<EditBox>("Edit_notice").text());
    // Counts characters, not bytes. A notice that is too long leaves the view open with its text,
    // so that it can be shortened.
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
                       // Shows the player the number that confirm would send, so "12.5" turns into
                       // "13".
                       if (event == EditBox::Event::returned)
                           field.setText(std::to_string(thresholdOf(field.text())));
                   }});
    onTap("Button_confirm", [this] { confirm(); });
    proxy().guild->sendSQmsg();
}

void GuildSetView::setData(const GuildJoinSettingsReply& reply) {
    // Shown as a placeholder and not as text, so an untouched field stays empty and confirm closes
    // without sending.
    if (reply.lastPower > 0) child<EditBox>("Edit_power").setPlaceholder(std::to_string(reply.lastPower));
}

void GuildSetView::confirm() {
    const std::string typed = trimmed(child<EditBox>("Edit_power").text());
    if (typed.empty()) return closeSelfView();
    proxy().guild->sendSQset({0, thresholdOf(typed)});
}

// The news.

namespace {

/// An entry's heading and body: the pieces before its first "#" and between that and the next.
std::pair<std::string, std::string> newsOf(const std::string& entry) {
    const size_t cut = entry.find('#');
    if (cut == std::string::npos) return {entry, ""};
    const size_t end = entry.find('#', cut + 1);
    // "a#b#c" has its marks at 1 and 3, so the body is the 3 - 1 - 1 = 1 character "b". Without a
    // second mark the length is npos, which takes the rest.
    return {entry.substr(0, cut), entry.substr(cut + 1, end == std::string::npos ? end : end - cut - 1)};
}

void fillNews(Node& row, const std::pair<std::string, std::string>& news) {
    row.child<Label>("Text_heading").setText(news.first);
    row.child<Label>("Text_body").setText(news.second);
    // Measuring and drawing both go through here, so a row's measured height fits what it shows.
    row.child("Text_body").setVisible(!news.second.empty());
}

}  // namespace

void GuildNoticesView::setData() {
    news_.clear();
    for (const std::string& entry : cache().Guild->getDongtaiMsg()) news_.push_back(newsOf(entry));
    // Only the rows in sight are made. Each is as tall as its body wraps to, measured once for each text
    // on a row of its own.
    auto& list = child<TableView>("List");
    list.settle();
    // The width a row has left for wrapping, without the list's padding on either side.
    const float width = list.size().width - list.content().flow().pad.horizontal();
    const Owned<> sample = layout().make("News");
    std::map<std::pair<std::string, std::string>, float> measured;
    std::vector<float> lengths;
    lengths.reserve(news_.size());
    for (const auto& news : news_) {
        // Inserts a 0 for a text not met before and reports it as fresh; a repeated entry reuses
        // the height already measured.
        auto [length, fresh] = measured.try_emplace(news, 0.f);
        if (fresh) {
            fillNews(*sample, news);
            length->second = sample->measure({.width = width}).height;
        }
        // One height for each entry, repeated ones too, in the order of news_, since the table
        // matches them by index.
        lengths.push_back(length->second);
    }
    list.setLineLengths(std::move(lengths));
    list.setOffset(0);
    list.show(news_.size(), {this, [this](Node& row, size_t index) {
                                 if (index < news_.size()) fillNews(row, news_[index]);
                             }});
}

void GuildNoticesView::onCloseSelfView() {
    G_MainGuild();
}

}  // namespace gb
