/*
 * Offers one name box for two routes. With a card, `send` passes the trimmed name and the card's
 * index to the pack proxy; without one, it hands the name to the callback. One of the two setters
 * must run first, since `send` takes its route from `card_`.
 */
#include "features/bag/change_name_view.h"

#include "cache/player.h"
#include "conf/format.h"
#include "conf/props.h"
#include "features/bag/pack_proxy.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr size_t longestPlayerName = 5;
constexpr size_t longestGuildName = 7;

}  // namespace

void Changename::init() {
    onTap("Button_send", [this] { send(); });
}

void Changename::setData(const ItemRecord& card) {
    card_ = card;
    // Any card other than the player's counts as a guild card.
    const bool guild = card.mId != props::playerRenameCard;
    showFor(guild, guild ? cache().Player->getguildName() : cache().Player->getName());
}

void Changename::setData1(const std::string& guildName, Callback<std::string> rename) {
    // An earlier card would otherwise win over the callback in `send`.
    card_.reset();
    rename_ = std::move(rename);
    showFor(true, guildName);
}

void Changename::showFor(bool guild, const std::string& oldName) {
    sprite("Image_title").setImage(assetAt("font.CAHNGE_NAME", guild ? 2 : 1));
    label("Text_old").setText(oldName);
    EditBox& input = child<EditBox>("Edit_name");
    input.setLimit(guild ? longestGuildName : longestPlayerName);
    input.setPlaceholder(guild ? tr("GUILD_DEC2") : tr("CHANGE_NAME_HINT"));
}

void Changename::send() {
    const std::string name = trimmed(child<EditBox>("Edit_name").text());
    if (!card_) return rename_(name);
    proxy().pack->send_103005(
        {card_->mId == props::playerRenameCard ? RenameType::player : RenameType::guild, name, card_->index});
}

}  // namespace gb
