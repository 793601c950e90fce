/*
 * Lets the player turn a ring of three starters, previews the evolutions of the chosen one and
 * sends its career to the server. selected_ is the shared state: rotate() changes it,
 * RoleChangeAction() moves the figures to match and initCurrPet() redraws previews and texts. The
 * figures in pets_ are created once by initpet() and only moved afterwards, so initpet() must run
 * before any rotation.
 */
#include "features/login/create_pet_view.h"

#include "features/common/pet_ui.h"
#include "features/common/screen.h"
#include "features/login/login_proxy.h"
#include "frame/effect_mgr.h"
#include "frame/widgets/scoll_layer.h"

namespace gb {
namespace {

// `career` is the value sent to the server and need not follow the position: the middle entry,
// index 1, has career 1, while index 0 has career 2. The last three fields are text keys, looked
// up with tr() on display.
struct Starter {
    int mId;
    int career;
    const char* name;
    const char* talent;
    const char* advice;
};
/// From left to right, as the carousel first stands.
constexpr Starter starters[] = {
    {231005001, 2, "LOGIN_CARD2", "LOGIN_CARD7", "LOGIN_DEC_03"},
    {231005003, 1, "LOGIN_CARD1", "LOGIN_CARD5", "LOGIN_DEC_01"},
    {231005013, 3, "LOGIN_CARD3", "LOGIN_CARD6", "LOGIN_DEC_02"},
};

/// `evolutions` is 0 for the base form.
Node& addFigure(Node& parent, const Starter& starter, int evolutions) {
    auto& figure = parent.add<PetUi>(starter.mId, PropertyMap{{item_property::stage, evolutions}});
    figure.setAnchor({0.5, 0});
    return figure;
}

}  // namespace

void CreatePetView::init() {
    onTap("Button_sure", [this] { proxy().Login->sendChangeCarrer(starters[selected_].career); });
    onTap("Touch_1", [this] { rotate(-1); });
    onTap("Touch_3", [this] { rotate(+1); });
    child<ScollLayer>("Swipe").setMoveLeftCalllBack(bind([this] { rotate(-1); }));
    child<ScollLayer>("Swipe").setMoveRightCalllBack(bind([this] { rotate(+1); }));
    initpet();
    initCurrPet();
    after(0.1, [this] {
        constexpr int backgroundEffect = 404817;
        mgr().effect->playOn(child("Image_scene"), backgroundEffect, 1);
    });
}

void CreatePetView::initpet() {
    settle();
    for (int index = 0; index < starterCount; ++index)
        pets_[index] = &addFigure(child("Carousel"), starters[index], 0);
    // A duration of 0 puts the figures straight into their slots, without the glide that rotate()
    // shows.
    RoleChangeAction(0);
}

void CreatePetView::rotate(int steps) {
    // Adding starterCount keeps the sum from going negative for a step of -1: from 0 it gives (0 -
    // 1 + 3) % 3 = 2. Steps below -starterCount would break this.
    selected_ = (selected_ + steps + starterCount) % starterCount;
    RoleChangeAction(0.2);
    initCurrPet();
}

void CreatePetView::RoleChangeAction(double seconds) {
    for (int index = 0; index < starterCount; ++index) {
        // The chosen starter lands in the middle slot and the others keep their order around it.
        // With selected_ = 2, indexes 0, 1 and 2 go to slots 2, 0 and 1, which are the nodes
        // Slot_3, Slot_1 and Slot_2.
        const int slot = (index - selected_ + middle + starterCount) % starterCount;
        const bool chosen = index == selected_;
        const Vec2 place = child(fmt::format("Slot_{}", slot + 1)).position();
        Node& pet = *pets_[index];
        pet.setZOrder(chosen ? 2 : 1);
        // A quick second turn can come while the last move still runs; stopping it keeps two moves
        // from pulling at one figure.
        pet.stopAllActions();
        pet.run(act::parallel({act::moveTo(seconds, place), act::scaleTo(seconds, chosen ? 0.85f : 0.5f)}));
    }
}

void CreatePetView::initCurrPet() {
    constexpr int evolvedStages = 3;
    constexpr float scale = 0.7f;
    const Starter& starter = starters[selected_];
    for (int stage = 1; stage <= evolvedStages; ++stage) {
        Node& preview = child(fmt::format("Preview_{}", stage));
        Node& holder = preview.child("Holder");
        holder.removeAllChildren();
        // The negative horizontal scale mirrors the last evolution, so it faces the other way from
        // the first two.
        addFigure(holder, starter, stage).setScale(stage == evolvedStages ? -scale : scale, scale);
        preview.child<Sprite>("Image_name").setImage(fmt::format("font.PET.{}.{}", starter.mId, stage));
    }
    label("Text_name").setText(tr(starter.name) + ":" + tr("LOGIN_CARD4"));
    label("Text_talent").setText(tr(starter.talent));
    label("Text_advice").setText(tr(starter.advice));
}

}  // namespace gb
