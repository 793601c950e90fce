/*
 * Runs one page that raises a card in two ways, by evolving it or by composing other cards into
 * it. setData stores the card and mode, clears the previous material and counts, then picks a
 * layout. A material, picked here or by the player, goes through setuseData, which redraws the
 * left figure and, when composing, the preview as well. Composing has two phases: showCompose
 * draws the page without a material and sends a request, and setTifuNext later supplies the counts
 * that decide the rest. The buttons send the card's index and leave data_ as it is, so a changed
 * card has to come back through setData.
 */
#include "features/card/color_up_view.h"

#include "cache/pack.h"
#include "cache/preferences.h"
#include "conf/card.h"
#include "conf/card_growth/growth.h"
#include "conf/item.h"
#include "features/card/card_parts.h"
#include "features/card/devour_material_view.h"
#include "features/card/growth_proxy.h"
#include "features/card/sprite_7s_view.h"
#include "features/common/absorb.h"
#include "features/common/guize_view.h"
#include "features/common/hub.h"
#include "features/common/item_cell.h"
#include "features/common/pet_ui.h"
#include "features/common/screen.h"
#include "features/common/today_box.h"
#include "features/common/unlocks.h"
#include "features/navigation/navigation.h"
#include "frame/dialogs/noenought_view.h"

namespace gb {
namespace {

constexpr int evolutionRules = 10;
// The page has the nodes Need_1 and Need_2, looked up by number, so a higher value needs matching
// nodes in the layout.
constexpr size_t breakthroughSlots = 2;
constexpr int previewOpacity = 90;
enum FinalTitle { fullyEvolved = 1, fullyComposed = 2 };

// The fields are compared from left to right, so a card of level 1 with high power still comes
// before one of level 2 with low power. The mId separates cards that are equal in the first three.
auto cheapestFirst(const Material& material) {
    const ItemRecord& card = material.item;
    return std::tuple(cardLevel(card), cardStep(card), card.propertys.get(property_index::POWER), card.mId);
}

// The page puts forward such cards by itself; one with growth or composing behind it has to be
// picked by the player.
bool isUntouched(const Material& material) {
    return !isRaisedCard(material.item) && material.item.propertys.get(item_property::composeCount) == 0;
}

// Takes iterators so that the caller sets the direction: forward gives the cheapest untouched
// card, reverse the dearest. The result is a copy and outlives the list.
std::optional<Material> firstUntouched(auto begin, auto end) {
    const auto found = std::find_if(begin, end, isUntouched);
    return found == end ? std::nullopt : std::optional(*found);
}

// The kinds depend on the card's stage as well as its mId. An empty list leaves composing without
// a material, because getAllQualityData then drops every card.
const std::vector<int>& composeKinds(const ItemRecord& card) {
    return columnOrEmpty(conf().Card->getItem(cardEvoKey(card.mId, cardStage(card))),
                         &CardEvoRow::cost_card_ids);
}

int64_t stockOf(const Reward& item) {
    return cache().Pack->getItemAmountByMid(pack_type::PRO, item.id);
}

/// The breakthrough items are earned in the tower.
void goToTower() {
    constexpr int towerLevel = 20;
    constexpr int towerEntry = 2;
    if (requireLevel(towerLevel))
        G_GoToView({std::string(_viewname::FUNBENVIEW.key),
                    0,
                    {{std::string(nameOf(Screen::arena).key), towerEntry}}});
}

}  // namespace

SpirteColorUpView::SpirteColorUpView(Node& root, const Callback<>& closeHost) : root_(root) {
    root_.child("Button_rules").onTap({this, [] { showRules(evolutionRules); }});
    root_.child("Button_choose").onTap({this, [this] { openPicker(); }});
    root_.child("Button_evolve").onTap({this, [this] { onbtnJinghuasendCallBack(); }});
    root_.child("Button_break").onTap({this, [this] { onbtnToposendCallBack(); }});
    // closeHost is captured by value, since the constructor's reference may be gone by the time of
    // the tap. It runs last, after the new view has been given data_.
    root_.child("Button_ultimate").onTap({this, [this, closeHost] {
                                              log::debug("究极灵纹进化");
                                              mgr().ViewMgr->showView(_viewname::SPRITE7SCAD).setData(data_);
                                              closeHost();
                                          }});
}

void SpirteColorUpView::setData(const ItemRecord& card, bool compose) {
    data_ = card;
    iscompose_ = compose;
    // Both are cleared before a page is drawn, or the previous card's material and counts would
    // enter this card's preview.
    useData_.reset();
    counts_ = {};
    if (compose) return showCompose();
    if (cardStep(card) < stepsPerStage) return showStep();
    // The step is full here, so what remains is a breakthrough to the next stage, or the final
    // page if the card is at its maximum.
    G_CardisMax(card) ? setWanemi(fullyEvolved) : showBreakthrough();
}

// Each page calls this before filling itself in. Talent is hidden here and shown again later only
// if there is one to announce, so calling this after setTianFu would hide the talent.
void SpirteColorUpView::layOut(State state) {
    root_.child("Growing").setVisible(state != State::finished);
    root_.child("Final").setVisible(state == State::finished);
    root_.child("Step").setVisible(state == State::step);
    root_.child("Breakthrough").setVisible(state == State::breakthrough);
    root_.child("Button_choose").setVisible(state == State::step);
    root_.child("Talent").setVisible(false);
    root_.child("Text_kinds").setVisible(iscompose_);
    // The same node serves every state, so the full 255 has to be written back after a
    // breakthrough has dimmed it.
    root_.child("Right/Pet").setOpacity(state == State::breakthrough ? previewOpacity : 255);
    root_.child<Button>("Button_evolve").setTitle(tr(iscompose_ ? "RES_PPP_3" : "PET_DEC_16"));
}

void SpirteColorUpView::showFigure(std::string_view side, const ItemRecord& card,
                                   const std::optional<std::string>& name) {
    Node& place = root_.child(side);
    place.child<PetUi>("Pet").setItem(card);
    // Needed because setuseData hides the left figure when there is no material.
    place.child("Pet").setVisible(true);
    showCardName(place, card, name);
}

// Composing accepts the kinds listed for the card's stage; evolving accepts cards of the same
// quality. The result is sorted from cheapest to dearest, and callers rely on that order when they
// walk it from either end.
Materials SpirteColorUpView::getAllQualityData() const {
    Materials cards = spareCards();
    std::erase_if(cards, [this](const Material& material) {
        const int mId = material.item.mId;
        return iscompose_ ? std::ranges::count(composeKinds(data_), mId) == 0
                          : itemQualityOf(mId) != itemQualityOf(data_.mId);
    });
    std::ranges::stable_sort(cards, {}, cheapestFirst);
    return cards;
}

void SpirteColorUpView::setuseData(std::optional<Material> material) {
    useData_ = std::move(material);
    root_.child("Button_choose/Empty").setVisible(!useData_);
    if (useData_) {
        showFigure("Left", useData_->item);
    } else {
        root_.child("Left/Pet").setVisible(false);
        // The empty record has no name to show, so the prompt to choose a card is passed in its
        // place.
        showCardName(root_.child("Left"), {}, tr("CARD_CHOOSE_MATERIAL"));
    }
    // The figures after composing depend on which kind is consumed. On the evolution page they do
    // not, so there the change of material ends with the left side.
    if (iscompose_) setTFNext();
}

void SpirteColorUpView::showStep() {
    layOut(State::step);
    const int stage = cardStage(data_);
    const int step = cardStep(data_);
    const ItemRecord next = cardAt(data_, stage, step + 1);
    showFigure("Right", next);
    showCardStats(root_.child("Before"), ownStats(data_));
    // If the card's own power is 1250 and the tables give 1000 for this step and 1100 for the
    // next, the preview shows 1350.
    showCardStats(root_.child("After"),
                  ownStatsMoved(data_, unraisedStats(data_, {}), unraisedStats(next, {})));
    // The key is the row's prefix plus the present step, not the next one: prefix 300 at step 2
    // reads row 302. Without a price the whole Price node is hidden, so the 0 written below is not
    // seen.
    const auto price = conf().CardJinghua->getcost(itemRowOf(data_.mId).jh_att_pre.value_or(0) + step);
    root_.child("Price").setVisible(price.has_value());
    showGoldPrice(root_.child<Label>("Text_price"), price.value_or(0));
    // A talent is announced only if this very step opens it. When the count goes from 2 to 3, the
    // new count is also the talent's position in the list, so talent 3 is shown.
    if (const int open = openTalentCount(stage, step + 1); open > openTalentCount(stage, step)) {
        setTianFu(open, tr("PROMOTE_JINGHU", step + 1));
    }
    const Materials candidates = getAllQualityData();
    setuseData(firstUntouched(candidates.begin(), candidates.end()));
}

// Both the page and the breakthrough button use this list, so what is shown and what is checked
// agree. It is cut to the slots there are: three configured items give the first two.
std::span<const Reward> SpirteColorUpView::breakthroughItems() const {
    const std::span items =
        conf().CardTopo->getUseitem(itemRowOf(data_.mId).jj_cl_pre.value_or(0) + cardStage(data_));
    if (items.size() > breakthroughSlots) log::debug("card_jinjie_item 不能配置超过2个 突破需求");
    return items.first(std::min(items.size(), breakthroughSlots));
}

void SpirteColorUpView::showBreakthrough() {
    layOut(State::breakthrough);
    // A breakthrough leads to step 0 of the next stage.
    const ItemRecord next = cardAt(data_, cardStage(data_) + 1, 0);
    showFigure("Left", data_);
    showFigure("Right", next);
    showCardStats(root_.child("Before"), ownStats(data_));
    showCardStats(root_.child("After"),
                  ownStatsMoved(data_, unraisedStats(data_, {}), unraisedStats(next, {})));
    setTianFu(openTalentCount(cardStage(next), 0), tr("PROMOTE_JIHUO", cardStage(next)));
    const std::span<const Reward> items = breakthroughItems();
    for (size_t i = 0; i < breakthroughSlots; ++i) {
        Node& need = root_.child(fmt::format("Need_{}", i + 1));
        need.setVisible(i < items.size());
        // With a single item, Need_2 is hidden above and must be skipped, since items[1] would lie
        // past the end.
        if (i >= items.size()) continue;
        need.child<ItemCell>("Cell").setItem(items[i].id);
        showStock(need, stockOf(items[i]), items[i].amount);
    }
}

void SpirteColorUpView::setTianFu(int position, const std::string& when) {
    const int* id = entryAt(itemRowOf(data_.mId).tianfu_ids, position);
    // Returning here leaves Talent hidden, as layOut set it.
    if (!id || *id == CardGift::noTalent) return;
    const std::string& description = conf().CardGift->getDescription(*id);
    if (description.empty()) log::debug("配置表没有这个天赋{}", *id);
    root_.child("Talent").setVisible(true);
    // setTFNext may have hidden this node for a talent without a description, so it is shown again
    // explicitly.
    root_.child("Text_effect").setVisible(true);
    root_.child<Label>("Text_talent").setText(conf().CardGift->getGiftName(*id));
    root_.child<Label>("Text_when").setText(when);
    root_.child<Label>("Text_effect").setText(description);
}

void SpirteColorUpView::setWanemi(int title) {
    log::debug("完美完美突破");
    layOut(State::finished);
    root_.child<Sprite>("Image_final").setImage(assetAt("font.PRO_LV_UP", title));
    showFigure("Final", data_);
    showCardStats(root_.child("Final"), ownStats(data_));
    // The further evolution is offered from the evolving page only, and only to a card that
    // G_isNextCard accepts.
    root_.child("Button_ultimate").setVisible(!iscompose_ && G_isNextCard(data_));
}

void SpirteColorUpView::showCompose() {
    layOut(State::step);
    std::string kinds;
    for (const int kind : composeKinds(data_))
        kinds += (kinds.empty() ? "" : tr("RES_PPP_8")) + conf().Item->getName(kind);
    root_.child<Label>("Text_kinds").setText(tr("RES_PPP_5", kinds));
    showFigure("Right", data_);
    // Draws the page without price or talent until the counts arrive. setTifuNext then chooses a
    // material.
    setuseData(std::nullopt);
    proxy().cardGrowth->send_104011(data_.index);
}

bool SpirteColorUpView::composeCapReached() const {
    return data_.propertys.get(item_property::composeCount) >= composeCap(data_);
}

// The counts are stored first because setuseData leads to setTFNext, which reads them. The final
// page needs both a card at its maximum and a full compose count. Otherwise the sorted list is
// walked from its end, so the dearest untouched card is put forward, the reverse of showStep.
void SpirteColorUpView::setTifuNext(const DevourCounts& counts) {
    counts_ = counts;
    if (G_CardisMax(data_) && composeCapReached()) return setWanemi(fullyComposed);
    const Materials candidates = getAllQualityData();
    setuseData(firstUntouched(candidates.rbegin(), candidates.rend()));
}

// Previews one more card of the chosen kind on top of what has been consumed, with kind 0 standing
// for no material. It runs on every change of material.
void SpirteColorUpView::setTFNext() {
    const int kind = useData_ ? useData_->item.mId : 0;
    const CardEvoRow* row = composeCapRow(data_);
    showCardStats(root_.child("Before"), ownStats(data_));
    showCardStats(root_.child("After"), ownStatsMoved(data_, unraisedStats(data_, counts_),
                                                      unraisedStats(data_, counts_.with(kind, 1))));
    root_.child("Price").setVisible(useData_.has_value());
    showGoldPrice(root_.child<Label>("Text_price"), composePrice(data_.mId, kind, counts_.of(kind)));
    root_.child("Talent").setVisible(useData_ && row);
    if (!useData_ || !row) return;

    std::string description;
    for (const ComposeTalent& talent : composeTalents(*row)) {
        // Looks for the talent that this very card would open: with two of the kind consumed, the
        // entry for that kind with count 3 matches.
        if (talent.kind == kind && talent.count == counts_.of(kind) + 1)
            description = conf().CardGift->getDescription(talent.talent);
    }
    const int cap = composeCap(data_);
    root_.child("Text_effect").setVisible(!description.empty());
    root_.child<Label>("Text_talent").setText(tr("RES_PPP_9"));
    // Shows the count as it will be after composing: 4 consumed with a cap of 10 reads "5/10". At
    // the cap the minimum keeps it at "10/10" instead of "11/10".
    root_.child<Label>("Text_when").setText(fmt::format("{}/{}", std::min(counts_.total() + 1, cap), cap));
    root_.child<Label>("Text_effect").setText(description);
}

// The selection and the mode are set before setData, because the picker fills its rows from them.
void SpirteColorUpView::openPicker() {
    auto& picker = mgr().ViewMgr->showView(_viewname::DEVOUR_MATERIAL);
    if (useData_) picker.setSelectPetListData({*useData_});
    picker.CardJingjie({this, [this](const Materials& chosen) { setuseData(chosen.front()); }});
    if (iscompose_) picker.setCompseDec();
    picker.setData(getAllQualityData());
}

void SpirteColorUpView::onbtnJinghuasendCallBack() {
    using user_default_keys::TUNSHI_7S;
    if (!useData_) return G_TipsOfstr(tr("PROMOTE_NOCARD"));
    if (iscompose_) return sendCompose();
    // Built by value so that the confirmation below sends the material the player was asked about,
    // even if useData_ changes in the meantime.
    const CardEvolveRequest request{data_.index, useData_->item.index};
    // The question is asked only for a material that G_isNextCard accepts, and not again on a day
    // when the player has ticked the box.
    if (!G_isNextCard(useData_->item) || toldToday(TUNSHI_7S)) return proxy().cardGrowth->reqJINHUA(request);
    askWithTodayBox(*this, {.key = TUNSHI_7S, .text = tr("RES_GG_31"), .sure = [request](bool) {
                                proxy().cardGrowth->reqJINHUA(request);
                            }});
}

// At the cap no request is sent; the player is told the next stage at which the card can compose,
// if there is one.
void SpirteColorUpView::sendCompose() const {
    if (!composeCapReached()) return proxy().cardGrowth->send_104009({data_.index, useData_->item.index});
    if (const auto later = composeStageName(data_.mId, cardStage(data_) + 1))
        G_TipsOfstr(tr("RES_PPP_2", *later));
}

// All items in short supply are named in one question, and agreeing to it leads to the tower. With
// 7 in stock of 10 needed, an item is listed.
void SpirteColorUpView::onbtnToposendCallBack() {
    std::string missing;
    for (const Reward& item : breakthroughItems()) {
        if (stockOf(item) < item.amount)
            missing += (missing.empty() ? "" : "、") + conf().Item->getName(item.id);
    }
    if (!missing.empty()) return ask({{missing, COLOR_TEXT[7]}, {tr("PROMOTE_DEC6")}}, {this, goToTower});
    // A breakthrough uses the same request as a step, with 0 in place of the material's index
    // because no card is consumed. An empty item list sends nothing.
    if (!breakthroughItems().empty()) proxy().cardGrowth->reqJINHUA({data_.index, 0});
}

// Works on the figures now on the page, so it has to run before setData draws the new state.
void SpirteColorUpView::playEvolution(Callback<> onEnd) {
    playAbsorb(std::array{&root_.child("Left/Pet")}, root_.child("Right/Pet"), {}, std::move(onEnd));
}

}  // namespace gb
