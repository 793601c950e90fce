/*
 * Requests the battle log when the view opens and draws it once setData is called. The log stays
 * in the guild cache: the summary is taken from the player's own row, and the list reads the cache
 * again for each row it fills.
 */
#include "features/guild/guild_zhanji_view.h"

#include "cache/guild.h"
#include "cache/player.h"
#include "features/common/screen.h"
#include "features/guild/guild_member_view.h"
#include "features/guild/guild_proxy.h"
#include "message/guild.h"

namespace gb {
namespace {

constexpr int medals = 3;
constexpr int topVip = 17;

void fillRow(Node& row, const GuildHitRow& entry) {
    const bool medal = entry.rank >= 1 && entry.rank <= medals;
    row.child<Sprite>("Image_medal").setImage(medal ? assetAt("icon.RANK", entry.rank) : "");
    row.child<DigitLabel>("Digits_rank").setText(medal ? "" : std::to_string(entry.rank));
    showGuildHead(row, entry.roleIcon);
    row.child<Label>("Text_name").setText(entry.roleName);
    row.child<Label>("Text_count").setNumber(entry.todayCount);
    row.child<Label>("Text_hit").setText(entry.hitStr);
    Sprite& vip = row.child<Sprite>("Image_vip");
    vip.setVisible(globals().g_ios_state != 0);
    // Levels outside the range take the nearest badge: 20 shows 17, and -1 shows 0.
    vip.setImage(assetAt("font.VIP", std::clamp(entry.vipLevel, 0, topVip)));
}

}  // namespace

void GuildZhanjiView::init() {
    // Blank until setData finds the player's row; a player who is not in the log keeps the blanks.
    for (const char* value : {"Text_rank", "Text_count", "Text_hit"}) label(value).setText("");
    proxy().guild->sendZhanji();
    proxy().guild->waitFor(GuildBattleLogReply::msgId);
}

void GuildZhanjiView::setData() {
    // Static, so that rows can refer to it when there is no log.
    static const std::vector<GuildHitRow> none;
    const std::vector<GuildHitRow>& rows = cache().Guild->getZhanji() ? *cache().Guild->getZhanji() : none;
    const std::string own = cache().Player->getRoleId().key();
    const auto mine = std::ranges::find(rows, own, [](const GuildHitRow& row) { return row.roleId.key(); });
    if (mine != rows.end()) {
        label("Text_rank").setNumber(mine->rank);
        label("Text_count").setNumber(mine->todayCount);
        label("Text_hit").setText(mine->hitStr);
    }
    child<TableView>("List").show(rows.size(), {this, [](Node& row, size_t i) {
                                                    // Looks the log up again instead of keeping a
                                                    // reference to rows, which would dangle once the
                                                    // cache replaced it.
                                                    if (const auto& log = cache().Guild->getZhanji())
                                                        fillRow(row, log->at(i));
                                                }});
}

}  // namespace gb
