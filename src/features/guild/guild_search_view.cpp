/*
 * Shows the list of guilds to join and the dialog for founding one. A search goes out through the
 * proxy, its results are read from the guild cache, and `setData` draws them. Filling the last row
 * asks for the next page, so the list grows as the player scrolls. Applying passes the row's index
 * along with the request, and `updateDataByidx` can redraw that single row.
 */
#include "features/guild/guild_search_view.h"

#include "cache/fortune.h"
#include "cache/guild.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "engine/base/utf8.h"
#include "features/common/screen.h"
#include "features/guild/guild_proxy.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

// Both limits count characters, not bytes.
constexpr size_t shortestName = 3, longestName = 7;
constexpr Color memberColor{255, 232, 137};

GulildCache& guild() {
    return *cache().Guild;
}

}  // namespace

std::string guildIcon(int icon) {
    // An icon number outside the range shows the nearest valid icon: 0 becomes 1.
    return assetAt("icon.GUILD", std::clamp(icon, 1, GuildCreateView::icons));
}

// The list.

void GuildSearchView::init() {
    EditBox& field = child<EditBox>("Edit_name");
    field.setPlaceholder(tr("GUILD_DEC3"));
    field.onEvent({this, [this](EditBox::Event event) {
                       if (event == EditBox::Event::returned || event == EditBox::Event::ended) nameEdited();
                   }});
    onTap("Button_search", [this] {
        // A new search forgets the row that asked for the last page, so its results are not
        // scrolled to an old position.
        lastRow_.reset();
        // The name is kept as it was searched, because the note for an empty list needs it and the
        // field may be edited afterwards.
        searchedName_ = typedName();
        proxy().guild->sendSearch({.first = true, .guildName = searchedName_});
    });
    onTap("Button_create", [] { mgr().ViewMgr->showView(_viewname::GUILD_CREATE); });
}

std::string GuildSearchView::typedName() const {
    return trimmed(child<EditBox>("Edit_name").text());
}

void GuildSearchView::nameEdited() {
    EditBox& field = child<EditBox>("Edit_name");
    field.setText(trimmed(field.text()));
}

void GuildSearchView::setData() {
    TableView& list = child<TableView>("List");
    // An empty list is one of all guilds, or of those whose names hold what was searched.
    list.child<Label>("Empty").setText(searchedName_.empty() ? tr("GUILD_LIST_EMPTY")
                                                             : tr("GUILD_SEARCH_NONE", searchedName_));
    list.show(guild().getSearchData().size(),
              {this, [this](Node& row, size_t index) { fillRow(row, index); }});
    // Keeps the row that asked for this page on the bottom edge.
    const float height = list.size().height;
    const auto& guilds = guild().getSearchData();
    if (!lastRow_ || guilds.empty() || height <= 0) return;
    const float rowHeight = list.offsetOf(1) - list.offsetOf(0);
    // A row that already fits in the first screenful needs no scrolling. With a height of 500 and
    // rows of 100, that is rows 0 to 4.
    if (rowHeight <= 0 || std::ceil(height / rowHeight) > static_cast<float>(*lastRow_)) return;
    // With the same sizes and row 9, the offset is 10 * 100 - 500 = 500, which puts the row's
    // lower end on the bottom edge. The cap keeps the list from scrolling past its end.
    list.setOffset(std::min(static_cast<float>(*lastRow_ + 1) * rowHeight - height, list.maxOffset()));
}

void GuildSearchView::updateDataByidx(int row) {
    TableView& list = child<TableView>("List");
    // Tested before the cast, which would turn a negative row into a huge index.
    if (row < 0) return;
    if (Node* shown = list.row(static_cast<size_t>(row))) fillRow(*shown, static_cast<size_t>(row));
}

void GuildSearchView::fillRow(Node& row, size_t index) {
    const auto& guilds = guild().getSearchData();
    // The row may be filled after the cached results have become shorter.
    if (index >= guilds.size()) return;
    const GuildSearchEntry& entry = guilds[index];
    row.child<Sprite>("Image_icon").setImage(guildIcon(entry.guildIcon));
    row.child<Label>("Text_level").setText(tr("ITEM_LEVEL", entry.guildLevel));
    row.child<Label>("Text_name").setText(entry.guildName);
    row.child<Label>("Text_leader").setText(entry.adminName);
    row.child<Label>("Text_progress").setText(guildProgressText(entry.fbId));
    row.child<Label>("Text_power").setText(G_FormatPower(entry.guildPower));
    row.child<Label>("Text_count").setNumber(entry.count);
    row.child<Label>("Text_limit")
        .setText(fmt::format("/{}", conf().guild->getLimitCount(entry.guildLevel).value_or(0)));
    row.child<Label>("Text_count").setTextColor(memberColor);
    Label& threshold = row.child<Label>("Text_threshold");
    // Set both ways, since a row can be filled again for a guild without a threshold.
    threshold.setVisible(entry.minPower > 0);
    if (entry.minPower > 0) threshold.setText(tr("GUILD_DEC54", G_FormatPower(entry.minPower)));

    const bool applied = guild().hasApplied(entry);
    Button& button = row.child<Button>("Button_apply");
    layouts().restyle(button, applied ? "secondary compact" : "primary compact");
    button.setTitle(tr(applied ? "GUILD_DEC4" : "GUILD_DEC5"));
    // `entry` is copied into the handler, so a tap does not depend on the cached list staying as
    // it is.
    button.onTap({this, [this, entry, index] { apply(entry, static_cast<int>(index)); }});

    // True only for the last row: of 20 guilds, index 19 gives 21 > 20, while index 18 gives 20 >
    // 20. The index is noted so that `setData` can return to it when the page arrives.
    if (index + 2 > guilds.size()) {
        lastRow_ = index;
        proxy().guild->sendSearch({.first = false, .guildName = typedName()});
    }
}

void GuildSearchView::apply(const GuildSearchEntry& entry, int row) {
    // Asked again at the tap, since the state may have changed after the row was drawn.
    const bool applied = guild().hasApplied(entry);
    // The power threshold applies only to a new application; one already made can be withdrawn at
    // any power.
    if (!applied && cache().Player->getPower() < entry.minPower) return G_TipsOfstr(tr("GUILD_DEC55"));
    // The flag is 1 to apply and 0 to withdraw.
    proxy().guild->sendaddGuild({entry.guildId, applied ? 0 : 1}, row);
}

void GuildSearchView::onCloseSelfView() {
    closeSelfView();
    G_mainView();
}

// The founding dialog.

void GuildCreateView::init() {
    EditBox& field = child<EditBox>("Edit_name");
    field.setLimit(longestName);
    field.setPlaceholder(tr("GUILD_DEC1"));
    field.onEvent({this, [&field](EditBox::Event event) {
                       if (event == EditBox::Event::returned) field.setText(trimmed(field.text()));
                   }});
    for (int icon = 1; icon <= icons; ++icon) {
        // The layout must hold a node tagged with each number from 1 to `icons`, since the result
        // is used without a test.
        Node& frame = *findByTag(icon);
        frame.child<Sprite>("Image_icon").setImage(guildIcon(icon));
        frame.onTap({this, [this, icon] { select(icon); }});
    }
    label("Text_price").setText(fmt::format("x{}", guildFoundingPrice));
    onTap("Button_create", [this] { create(); });
    // Starts with an icon chosen, so `create` has a valid one even if the player picks none.
    select(1);
}

void GuildCreateView::select(int icon) {
    icon_ = icon;
    for (int other = 1; other <= icons; ++other)
        findByTag(other)->child("Image_selected").setVisible(other == icon);
}

void GuildCreateView::create() {
    const std::string name = trimmed(child<EditBox>("Edit_name").text());
    // Three characters of three bytes each count as 3 and pass, though they take 9 bytes.
    const size_t length = utf8::length(name);
    if (length < shortestName || length > longestName) return G_TipsOfstr(tr("GUILD_DEC2"));
    if (cache().Fortune->getZs() < guildFoundingPrice) return G_TipsForNoEnough(2);
    // Outer spaces are already trimmed, so only a space inside the name is refused here. The
    // checks run in turn and the player is told only of the first that fails.
    if (name.find(' ') != std::string::npos) return G_TipsOfstr(tr("LOGIN_ACCCOUNT_EXIT_NO"));
    proxy().guild->sendCreate({icon_, name});
}

}  // namespace gb
