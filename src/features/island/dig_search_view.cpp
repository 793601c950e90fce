/*
 * Lets the player type a name and asks for that player's islands as a rob target, closing once the
 * request is sent.
 */
#include "features/island/dig_search_view.h"

#include "features/common/screen.h"
#include "features/island/dig_proxy.h"

namespace gb {
namespace {

constexpr size_t nameLimit = 15;

}  // namespace

void Dig_SearchView::init() {
    onTap("Button_search", [this] { search(); });
}

void Dig_SearchView::setData() {
    auto& field = child<EditBox>("Image_19");
    field.setLimit(nameLimit);
    field.setPlaceholder(tr("LOGIN_DEC_05"));
    field.setText("");
}

void Dig_SearchView::search() {
    const std::string name = child<EditBox>("Image_19").text();
    if (name.empty()) return G_TipsOfstr(tr("LOGIN_DEC_05"));
    // A space anywhere refuses the name, at its ends too, as nothing trims the text first.
    if (name.find(' ') != std::string::npos) return G_TipsOfstr(tr("LOGIN_ACCCOUNT_EXIT_NO"));
    proxy().Dig->sendDigMainMsg({.roleId = anyRole, .roleName = name, .type = IslandsAsk::chosenTarget});
    closeSelfView();
}

}  // namespace gb
