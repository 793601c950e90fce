/*
 * Prepares an expedition: DigSetView gathers a card and a crystal, previews the yield and sends
 * the start request. DigOneCardView lists the cards and hands its choice to CardCallBack;
 * DigOneJingView offers a group's crystals and answers through a callback into sureCallBack. The
 * two choices may come in either order, since setReward does nothing until a crystal is known and
 * the start button checks both. A priced crystal that the player lacks is bought just before the
 * start. On the first visit yidao_ leads a guide through card, crystal and start, each step set
 * off by the choice before it.
 */
#include "features/island/dig_set_view.h"

#include <cmath>

#include "cache/dig.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/preferences.h"
#include "conf/item.h"
#include "features/bag/pack_proxy.h"
#include "features/common/item_cell.h"
#include "features/common/pet_ui.h"
#include "features/common/screen.h"
#include "features/guild/guild_proxy.h"
#include "features/island/dig_progress_view.h"
#include "features/island/dig_proxy.h"
#include "features/island/island_guide.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int plusMark = 404808;
/// How long the guide waits for a screen to settle before it points.
constexpr double guideDelay = 0.1;
constexpr float dialogTextSize = 24;
constexpr float lineGapSize = 18;

std::string percentText(double percent) {
    return fmt::format("{:.2f}%", percent);
}

// A crystal without arguments in the item table reads as default ones, so callers need no check of
// their own.
ItemArgs crystalArgs(int crystal) {
    return conf().Item->getArg1(crystal).value_or(ItemArgs{});
}

int64_t heldCrystals(int crystal) {
    return cache().Pack->getItemAmountByMid(pack_type::PRO, crystal);
}

// Diamonds take icon 2 and badges icon 3; gold and any other buy type fall through to icon 1.
std::string currencyIcon(int buyType) {
    return assetAt("icon.MONEY_ICON", buyType == money_type::diamonds ? 2
                                      : buyType == money_type::badges ? 3
                                                                      : 1);
}

int64_t powerOf(const ItemRecord& card) {
    return card.propertys.get(property_index::POWER);
}

}  // namespace

// cardAddOf counts in hundredths of a percent, and the bonus is kept in percent: 1250 becomes
// 12.5.
double expedition::cardBonus(int64_t power) {
    return cardAddOf(power) / 100.0;
}

int64_t expedition::preview(int64_t base, double bonus) {
    // In whole hundredths of a percent, as the bonus is written: a half that lies exactly between two yields
    // goes up, where in binary fractions it may fall a little short.
    constexpr int64_t whole = 10000;
    // Rounding recovers the whole number of hundredths where the binary product lies slightly
    // beside it; plain truncation could lose one.
    const int64_t scaled = base * (whole + std::llround(bonus * 100));
    // Half the divisor is added before the division, which makes halves go up. A base of 10 with a
    // bonus of 5 gives a scaled value of 105000, then (210000 + 10000) / 20000 = 11 for an exact
    // 10.5. This relies on a yield of zero or more, as integer division cuts toward zero.
    return (2 * scaled + whole) / (2 * whole);
}

void DigSetView::init() {
    onTap("Image_4", [this] { openCards(); });
    for (int tag = 1; tag <= expedition::groups; ++tag) {
        Button& resource = button(fmt::format("btn_0{}", tag));
        resource.child<Sprite>("Image_icon").setImage(assetAt("icon.DIG_ZIYUAN", tag));
        resource.onTap(bind([this, tag] { pressResource(tag); }));
    }
    onTap("Button_9", [this] { onbtnReset(); });
    onTap("Button_2", [this] { onBtnTanxianCallBack(); });
    mgr().effect->playOn(child("Card"), plusMark);
    // The screen opens in the same state that the reset button restores: no crystal, and the
    // resource buttons on show.
    onbtnReset();

    if (MyUserDefault::getStringForKey(user_default_keys::DIG_FRIST) == "false") return;
    yidao_ = true;
    // Stored before the first step is shown, so a guide left halfway does not start again on the
    // next visit; yidao_ carries it on within this screen.
    MyUserDefault::setStringForKey(user_default_keys::DIG_FRIST, "false");
    after(guideDelay, [this] { guideTo("Image_4", [this] { openCards(); }); });
}

void DigSetView::setData(const IslandRecord& island) {
    data_ = island;
    // Until a card is chosen, the preview is reckoned with the bonus of power 0.
    cardsadd_ = expedition::cardBonus(0);
}

void DigSetView::guideTo(std::string_view target, Callback<>::Function onTap) {
    child(target).settle();
    guide_ = showIslandGuide(child(target), bind(std::move(onTap)));
}

void DigSetView::onCloseHandler() {
    // The guide lies on the scene, over every screen; it goes with the screen that it guides.
    if (Node* layer = guide_.get()) layer->removeFromParent();
    BaseView::onCloseHandler();
}

void DigSetView::openCards() {
    auto& cards = mgr().ViewMgr->showView(_viewname::DIG_SET_CARD);
    cards.setData();
    // The delay is set on the card list rather than on this screen, because the lambda refers to
    // that list.
    if (yidao_) cards.after(guideDelay, [&cards] { cards.setOnlyFirger(true); });
}

void DigSetView::pressResource(int tag) {
    btntag_ = tag;
    mgr()
        .ViewMgr->showView(_viewname::DIG_CHOOSE)
        .setData({.sure = {this, [this](int mId, int type) { sureCallBack(mId, type); }}, .type = tag},
                 yidao_);
}

void DigSetView::showResourceButtons(bool shown) {
    for (int tag = 1; tag <= expedition::groups; ++tag) {
        Button& resource = button(fmt::format("btn_0{}", tag));
        resource.setVisible(shown);
        resource.setEnabled(shown);
    }
}

// Takes the crystal from the chooser. Its arg1 is the base amount and its arg5 the item that it
// yields; both must be stored before setReward, which combines them with the card's bonus. The
// resource buttons stay hidden until Button_9 resets the choice.
void DigSetView::sureCallBack(int mId, int type) {
    btntag_ = type;
    mId_ = mId;
    child<ItemCell>("btn_03_0").setItem(mId);
    child("btn_03_0").setVisible(true);
    const ItemArgs args = crystalArgs(mId);
    awardid_ = args.arg5;
    showResourceButtons(false);
    jishu_ = args.arg1;
    label("Text_base").setNumber(args.arg1);
    for (const char* shown : {"Cell_reward", "Button_9"}) child(shown).setVisible(true);
    setReward();
    if (yidao_) after(guideDelay, [this] { guideTo("Button_2", [this] { onBtnTanxianCallBack(); }); });
}

void DigSetView::placeCard(const ItemRecord& card) {
    Node& stand = child("Card");
    stand.removeAllChildren();
    PetUi& figure = stand.add<PetUi>(card.mId, card.propertys);
    // The figure fills the slot at the scale that island screens give every card.
    figure.setSize({stand.size().width / res::card::digScale, stand.size().height / res::card::digScale});
    // Brings the enlarged layout back to the slot's size: for a slot 200 wide and a scale of 0.5,
    // the width of 400 set above is drawn as 200.
    figure.setScale(res::card::digScale);
    figure.setPosition({stand.size().width / 2, stand.size().height / 2});
}

void DigSetView::CardCallBack(const ItemPtr& card) {
    // A null card keeps the earlier choice and its bonus.
    if (!card) return;
    carddata_ = card;
    placeCard(*card);
    child("Text_2").setVisible(false);
    Node& hint = child("Panel_17");
    // Walks a copy of the child list, since removeFromParent changes the original during the loop.
    for (Node* part : std::vector<Node*>(hint.children())) {
        if (part->name() != "Image_5") part->removeFromParent();
    }
    hint.setVisible(false);
    cardsadd_ = expedition::cardBonus(powerOf(*card));
    label("Text_bonus").setText(percentText(cardsadd_));
    setReward();
    if (yidao_)
        after(guideDelay, [this] { guideTo("btn_02", [this] { pressResource(expedition::diamondGroup); }); });
}

void DigSetView::setReward() {
    // With a card chosen first there is no base amount yet; sureCallBack calls again once the
    // crystal is known.
    if (!mId_ || !jishu_) return;
    reward_jb_ = *jishu_ * (1 + cardsadd_ / 100);
    showResource(child<ItemCell>("Cell_reward"), awardid_, expedition::preview(*jishu_, cardsadd_));
}

// Takes back the crystal alone. The card and its bonus stay, so the next crystal is previewed with
// them, while the empty mId_ makes the start button ask for a crystal again.
void DigSetView::onbtnReset() {
    showResourceButtons(true);
    mId_.reset();
    jishu_.reset();
    // Until a crystal is chosen again its output is not known.
    label("Text_base").setText("--");
    for (const char* hidden : {"Cell_reward", "Button_9", "btn_03_0"}) child(hidden).setVisible(false);
}

void DigSetView::onBtnTanxianCallBack() {
    if (!mId_) return G_TipsOfstr(tr("DIG_DEC13"));
    if (!carddata_) return G_TipsOfstr(tr("DIG_DEC12"));
    // No purchase is offered for this group: the chooser already sends the player to the guild
    // when a crystal past the group's first is not held.
    if (btntag_ == expedition::diamondGroup) return updateinfo();
    const int price = conf().Item->getBuyPrice(*mId_).value_or(0);
    // A crystal without a positive price cannot be bought here and goes straight to the request.
    // At a price of 50, holding one starts the run, while holding none leads to the purchase
    // dialog.
    if (price <= 0 || heldCrystals(*mId_) > 0) return updateinfo();
    offerPurchase(*mId_);
}

void DigSetView::offerPurchase(int mId) {
    const int price = conf().Item->getBuyPrice(mId).value_or(0);
    const int buyType = conf().Item->getBuyType(mId).value_or(money_type::gold);
    std::string buy = tr("BUY");
    std::erase(buy, ' ');
    const auto white = [](std::string text) {
        return TextRun{std::move(text), Color{255, 255, 255}, dialogTextSize};
    };
    DialogRecord record{.richtext = std::vector<TextRun>{white(tr("GUILD_DEC24")),
                                                         {.image = currencyIcon(buyType)},
                                                         white(std::to_string(price)),
                                                         white(buy + "\n" + conf().Item->getName(mId))},
                        .sure = bind([this, mId, price, buyType] {
                            if (!G_BuyAnything(buyType, price, 1)) return;
                            // The start request hangs on the purchase's callback, so the crystal
                            // is bought before the expedition asks for it.
                            proxy().pack->requestBuy({.amount = 1, .mId = mId},
                                                     bind([this] { updateinfo(); }));
                            mgr().NetMgr->wait(BuyItemReply::msgId);
                        }),
                        .cancel = Callback<>{},
                        .surestr = tr("SURE")};
    showTips(std::move(record));
}

void DigSetView::updateinfo() {
    // Checked again because the purchase's callback also comes here, and the crystal may have been
    // reset since the dialog was confirmed.
    if (!mId_ || !carddata_) return;
    proxy().Dig->sendChallenge({.daoId = data_.daoId, .mId = *mId_, .cardIndex = carddata_->index});
}

void DigOneJingView::init() {
    label("Text_1_0").setText(tr("DIG_DEC45", islandCount));
    onTap("Button_1", [this] { onCloseSelfView(); });
}

void DigOneJingView::setData(Choice choice, bool guide) {
    choice_ = std::move(choice);
    const int type = std::clamp(choice_.type, 1, expedition::groups);
    sprite("Image_title").setImage(assetAt("font.DIG_TYPE", type));
    const auto& crystals = expedition::crystals[size_t(type - 1)];
    for (int slot = 1; slot <= expedition::slots; ++slot)
        fillSlot(child(fmt::format("Slot_{}", slot)), crystals[size_t(slot - 1)]);
    if (!guide) return;
    Node& target = child(fmt::format("Slot_{}/Button_slot", expedition::slots));
    target.settle();
    // A tap on the guide chooses guidedCrystal directly instead of going through the slot's
    // button, which may lead to the guild offer when no crystal is held.
    if (Node* layer = showIslandGuide(target, bind([this] { choose(expedition::guidedCrystal); })))
        guide_ = *layer;
}

// Sets a slot up as free to choose, with no price, and then changes what the crystal's case needs.
// The group's first crystal keeps this state; a held one shows its amount; an unheld one shows its
// price or, in the diamond group, an amount of 0 and a tap that offers the guild.
void DigOneJingView::fillSlot(Node& slot, int crystal) {
    slot.child<Label>("Text_up").setText(tr("DIG_DEC16", crystalArgs(crystal).arg1));
    slot.child<ItemCell>("Button_slot/Cell").setItem(crystal);
    Label& lower = slot.child<Label>("Row_down/Text_down");
    Sprite& priceIcon = slot.child<Sprite>("Row_down/Image_price");
    lower.setText(tr("DIG_DEC17"));
    priceIcon.setVisible(false);
    Button& button = slot.child<Button>("Button_slot");
    button.onTap(bind([this, crystal] { choose(crystal); }));
    if (crystal == expedition::crystals[size_t(choice_.type - 1)][0]) return;

    const int64_t held = heldCrystals(crystal);
    if (held > 0) return lower.setText(tr("DIG_DEC18", held));
    if (choice_.type == expedition::diamondGroup) {
        lower.setText(tr("DIG_DEC18", 0));
        return button.onTap(bind([this] { offerGuild(); }));
    }
    // The tap still chooses the crystal; payment is left to the start button of DigSetView.
    lower.setText(std::to_string(conf().Item->getBuyPrice(crystal).value_or(0)));
    priceIcon.setImage(currencyIcon(conf().Item->getBuyType(crystal).value_or(money_type::gold)));
    priceIcon.setVisible(true);
}

// The callback and type are copied out first, because the view closes before the callback runs and
// its fields must not be needed after that.
void DigOneJingView::choose(int crystal) {
    const Callback<int, int> sure = choice_.sure;
    const int type = choice_.type;
    onCloseSelfView();
    sure(crystal, type);
}

void DigOneJingView::offerGuild() {
    const auto segment = [](std::string text, Color color, float size) {
        return TextRun{std::move(text), color, size};
    };
    showTips({.richtext = std::vector<TextRun>{segment(tr("DIG_DEC32"), Color{255, 255, 255}, dialogTextSize),
                                               segment("\n\n", Color{255, 255, 255}, lineGapSize),
                                               segment(tr("DIG_DEC33"), COLOR_TEXT[6], dialogTextSize)},
              .sure = bind([this] {
                  proxy().guild->sendGuilmsg();
                  mgr().NetMgr->wait(GuildInfoReply::msgId);
                  G_mainView();
                  onCloseSelfView();
              }),
              .cancel = Callback<>{},
              .surestr = tr("ACHIEVEME_GOTO"),
              .title = true});
}

void DigOneJingView::onCloseHandler() {
    if (Node* layer = guide_.get()) layer->removeFromParent();
    BaseView::onCloseHandler();
}

void DigOneCardView::init() {
    onTap("Button_10", [this] { onCloseSelfView(); });
}

void DigOneCardView::setData() {
    cards_.clear();
    for (const auto& [slot, card] : cache().Pack->getTypePackInfo(pack_type::SPRITE)) {
        // Leaves out empty slots and the cards that isMid reports. The test goes by mId, not by
        // pack index, so two cards with the same mId are left out together.
        if (card && !cache().Dig->isMid(card->mId)) cards_.push_back(card);
    }
    // Strongest first, with cards of equal power kept in pack order. The rows and the guide both
    // rely on this order.
    std::ranges::stable_sort(cards_, std::greater{}, [](const ItemPtr& card) { return powerOf(*card); });
    child<TableView>("List").show(cards_.size(), {this, [this](Node& row, size_t i) { fillRow(row, i); }});
}

void DigOneCardView::fillRow(Node& row, size_t index) {
    const ItemPtr& card = cards_[index];
    row.setName(fmt::format("Card_{}", index + 1));
    row.child<ItemCell>("Cell").setRecord(*card);
    Label& name = row.child<Label>("Text_name");
    name.setText(conf().Item->getName(*card));
    name.setTextColor(COLOR[qualityOf(card->mId)]);
    row.child<Label>("Text_level").setText(fmt::format("Lv.{}", card->propertys.get(property_index::LV)));
    row.child<Label>("Text_power").setText(G_FormatPower(powerOf(*card)));
    row.child<Sprite>("Image_type")
        .setImage(assetAt("icon.PET_TYPE", conf().Item->getICardType(*card).value_or(1)));
    // The lambda keeps its own copy of the pointer, so the button stays tied to this card even if
    // cards_ is filled again.
    row.child("Button_Using_33").onTap({this, [this, card] { use(card); }});
}

void DigOneCardView::use(const ItemPtr& card) {
    // Handed over before closing, since the guide passes a reference into this view's own cards_.
    if (auto* dispatch = mgr().ViewMgr->get(_viewname::DIG_SET)) dispatch->CardCallBack(card);
    onCloseSelfView();
}

void DigOneCardView::onCloseHandler() {
    if (Node* layer = guide_.get()) layer->removeFromParent();
    BaseView::onCloseHandler();
}

void DigOneCardView::setOnlyFirger(bool guide) {
    if (!guide) return;
    auto& list = child<TableView>("List");
    list.settle();
    Node* first = list.row(0);
    // An empty list has no first row, and the guide is then left out.
    if (!first) return;
    guide_ = showIslandGuide(first->child("Button_Using_33"), bind([this] {
                                 if (!cards_.empty()) use(cards_.front());
                             }));
}

}  // namespace gb
