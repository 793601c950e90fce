/*
 * Fills the tips panel for one record and builds a row for each place where the item can be found.
 * setData resets the source list first, then writes the heading and, when the item has a config
 * row, hands that row to setGotoView. There materials become campaign stage rows and other items
 * become feature rows, both made by addSource. Tapping a row runs the jump stored with it. Some of
 * these jumps keep references into the config row, so that row has to outlive the list.
 */
#include "features/bag/pro_message_view.h"

#include "cache/copy.h"
#include "cache/player.h"
#include "conf/activity/activity_ids.h"
#include "conf/item.h"
#include "conf/props.h"
#include "conf/role.h"
#include "features/bag/pack_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

bool isOpen(const ChapterJump& stage) {
    const int chapter = campaign::chapterId(stage.level, stage.chapter);
    return cache().Player->getLevel() >= campaign::difficultyOf(chapter).openLevel &&
           cache().Copy->hasReached(campaign::stageId(chapter, stage.index));
}

JumpRecord toJump(const ConfValue& source) {
    JumpRecord jump{.view = source.at(1).text()};
    if (source.at(2).isNumber()) jump.page = source.at(2).whole();
    for (const ConfValue& step : source.at(source.size()).list())
        jump.steps.push_back({step.at(1).text(), step.at(2).whole()});
    return jump;
}

// Null texts and a number without an entry both give an empty string, so the text columns may be
// shorter than formView.
std::string textAt(const std::vector<std::string>* texts, int number) {
    const std::string* text = texts ? entryAt(*texts, number) : nullptr;
    return text ? *text : "";
}

}  // namespace

void ProMessageView::init() {
    onTap("Image_bg", [this] { onCloseSelfView(); });
}

void ProMessageView::setData(const ItemRecord& item, bool preview) {
    child<ListView>("Sources").clear();
    child("Column_sources").setVisible(false);
    // The double card returns before the item lookups, because its id, -2, names no item. The
    // sources were cleared above, so none from an earlier record stay on show.
    if (item.mId == doubleCardId) {
        child<ItemCell>("Cell").setPicture("image.LUCKY_STAR_DOUBLE.1", props::doubleCardQuality);
        return showHeading(tr("ACTIVE_LUCK_STAR_23"), props::doubleCardQuality, tr("ACTIVE_LUCK_STAR_21"));
    }
    const ItemConf& items = *conf().Item;
    const PropertyMap* propertys = preview ? nullptr : &item.propertys;
    // The name stands beside the icon, and the tips tell no amount.
    child<ItemCell>("Cell").setItem(item.mId, 0, propertys);
    showHeading(items.getName(item.mId, propertys), qualityOf(item.mId), items.getItemDescribe(item.mId));
    // An id without a config row still gets its heading, but no sources.
    if (const ItemRow* row = items.getItemConf(item.mId)) setGotoView(*row);
}

void ProMessageView::showHeading(const std::string& name, int quality, const std::string& description) {
    child<Stars>("Stars").setCount(quality);
    label("Text_name").setText(name);
    // The quality indexes COLOR directly, so it must lie within that table.
    label("Text_name").setTextColor(COLOR[quality]);
    label("Text_about").setText(description);
}

void ProMessageView::setGotoView(const ItemRow& row) {
    // The number runs from 1 because the text columns are looked up that way, hence the - 1 for
    // formView.
    for (int number = 1; number <= std::ssize(row.formView); ++number) {
        row.type == pack_type::MATERIAL ? addStageSource(row, number)
                                        : addFeatureSource(row.formView[number - 1]);
    }
    if (row.formView.empty() && row.id == props::celebrationTicket) addCelebrationSource(row);

    constexpr float tallestList = 340;
    ListView& list = child<ListView>("Sources");
    // Measured once the rows are in: content 200 high gives a list of 200, content 500 high stops
    // at 340.
    list.setHeight(std::min(list.content().measure({}).height, tallestList));
}

Node& ProMessageView::addSource(const std::string& title, const std::string& description,
                                Callback<>::Function go) {
    child("Column_sources").setVisible(true);
    Node& source = child<ListView>("Sources").appendRow();
    if (!title.empty()) source.child<Label>("Text_source").setText(title);
    source.child<Label>("Text_how").setText(description);
    source.onTap(bind(std::move(go)));
    return source;
}

void ProMessageView::addStageSource(const ItemRow& row, int number) {
    const ConfValue& source = row.formView[number - 1];
    const ChapterJump stage{
        .chapter = source.at(3).whole(), .level = source.at(2).whole(), .index = source.at(4).whole()};
    const bool open = isOpen(stage);
    Node& line = addSource(textAt(&row.jump_font, number), textAt(entryAt(row.jump_desc, number), 1),
                           [&source, stage, open] {
                               if (source.at(1).text() == nameOf(Screen::campaignChapter).key)
                                   open ? G_GotoChapter(stage) : G_TipsOfstr(tr("FRUIT_DESC16"));
                           });
    line.child<Label>("Text_mode").setText(textAt(&row.mode, number));
    if (!open) line.child<Sprite>("Image_go").setImage("ui.lock");
}

void ProMessageView::addFeatureSource(const ConfValue& source) {
    const JumpRecord jump = toJump(source);
    // A jump with steps is described by its first step, not by the view it starts from.
    const FeatureRow* feature = jump.steps.empty()
                                    ? conf().Role->getSysOpne(jump.view, jump.page)
                                    : conf().Role->getSysOpne(jump.steps[0].key, jump.steps[0].argument);
    addSource(columnOrEmpty(feature, &FeatureRow::buy_tl), columnOrEmpty(feature, &FeatureRow::dec),
              [this, jump] {
                  for (const Screen dungeon : {Screen::dailyDungeonRewards, Screen::dailyDungeon})
                      mgr().ViewMgr->closeView(nameOf(dungeon));
                  mgr().ViewMgr->closeView(_viewname::PACK);
                  G_GoToView(jump);
                  closeSelfView();
              });
}

void ProMessageView::addCelebrationSource(const ItemRow& row) {
    addSource(tr("ACTIVE_EXCHANGE_21"), tr("ACTIVE_EXCHANGE_22"), [this, &row] {
        // use_time is the end here: at that very second the tip already shows instead of the
        // activity.
        if (cache().Player->getSeverTime() >= row.use_time) return G_TipsOfstr(tr("ACT2_SIGN_DESC3"));
        openLimitedActivity(activity_id::yearCelebration);
        closeSelfView();
    });
}

}  // namespace gb
