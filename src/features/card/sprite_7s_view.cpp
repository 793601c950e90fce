#include "features/card/sprite_7s_view.h"

#include "conf/campaign/copy.h"
#include "features/card/card_parts.h"
#include "features/card/evolution_show.h"
#include "features/card/growth_proxy.h"
#include "features/card/level_up_view.h"
#include "features/card/pet_detail_view.h"
#include "features/common/absorb.h"
#include "features/common/guize_view.h"
#include "features/common/pet_ui.h"
#include "features/common/screen.h"
#include "frame/bands.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int ultimateRules = 17;
constexpr int stageCondition = 1;

std::string conditionText(int successor) {
    std::string text;
    for (const auto& [type, stageId] : itemRowOf(successor).conditions) {
        const ChapterRow* chapter =
            type == stageCondition ? conf().Copy->getChapterInfo(stageId / 100) : nullptr;
        if (chapter) text += tr("DUI_DEC_85", chapter->title, stageId % 100);
    }
    return text;
}

void showSide(Node& side, const ItemRecord& card) {
    side.child<PetUi>("Pet").setItem(card);
    showCardName(side, card);
}

}  // namespace

void Sprite7sView::init() {
    onTap("Button_rules", [] { showRules(ultimateRules); });
    onTap("Button_preview", [this] {
        log::debug("预览属性");
        G_OpenCard(data2_, true);
    });
    onTap("Button_start", [this] {
        log::debug("进化");
        proxy().cardGrowth->reqJINHUA({data_.index, 0});
    });
}

void Sprite7sView::setData(const ItemRecord& card) {
    data_ = card;
    data2_ = cardAt(card, 0, 0);
    data2_.mId = itemRowOf(card.mId).new_id;
    showSide(child("Left"), data_);
    showSide(child("Right"), data2_);
    label("Text_conditions").setText(conditionText(data2_.mId));
}

void Sprite7sView::serverCallBack() {
    button("Button_start").setTitle(tr("RES_RES_03"));
    onTap("Button_start", [this] {
        if (openCardGrowth(data2_, growth_page::evolution)) closeSelfView();
    });
    // What no longer applies goes at once, which leaves the start button alone in the middle. The left panel
    // keeps its room until the effect has reached the right one.
    for (const char* name : {"Conditions", "Button_preview"}) child(name).setVisible(false);
    for (Node* part : child("Left").children()) part->setVisible(false);
    playAbsorb(std::array{&child("Left/Pet")}, child("Right/Pet"), {}, bind([this] { showTransformed(); }));
}

void Sprite7sView::showTransformed() {
    for (const char* name : {"Left", "Image_arrow"}) child(name).setVisible(false);
    G_playerJingjie(data_, data2_, overScene(Band::effects), {&mgr(), [] { mgr().Sound->playMainMusic(); }});
}

}  // namespace gb
