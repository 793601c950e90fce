/*
 * Takes the figure and name of a new role and sends them to the server. choose() stores the sex
 * and RoleChangeAction() brings that figure onto the stage while the other goes back to its place
 * in homes_. The next button checks the name and passes through setNext() to createAccount().
 * Depending on two global switches, the starter choice opens at once or later through FightOver().
 */
#include "features/login/create_role_view.h"

#include "cache/player.h"
#include "conf/role.h"
#include "engine/base/random.h"
#include "features/common/screen.h"
#include "features/login/create_pet_view.h"
#include "features/login/login_proxy.h"
#include "frame/bone_load_mgr.h"
#include "frame/effect_mgr.h"
#include "frame/widgets/scoll_layer.h"
#include "message/login.h"

namespace gb {
namespace {

constexpr int backgroundEffect = 404817;
constexpr int chosenEffect = 404831;

struct Figure {
    const char* holder;
    float scale;
    float effectScale;
    Vec2 effectShift;
};
// The order must match Sex: index 0 is male (1) and index 1 is female (2), as RoleChangeAction()
// compares index + 1 with roleSex_.
constexpr Figure figures[] = {{"Figure_male", 0.97f, 1.2f, {-2, 2}},
                              {"Figure_female", 0.96f, 1.4f, {-1, -5}}};

void sendHome(Node& holder, Vec2 home) {
    holder.run(act::parallel({act::moveTo(0.2, home), act::scaleTo(0.2, 0.3f)}));
}

void callOnStage(Node& holder, const Node& stage, int index) {
    constexpr Vec2 lift{0, 70};
    const Figure& figure = figures[index];
    // The stage's centre is in world coordinates, while moveTo works within the holder's parent,
    // so the point is converted first.
    const Vec2 target = holder.parent()->toLocal(stage.worldBounds().center() + lift);
    const Vec2 middle = holder.size().center() + figure.effectShift;
    const auto shine = [&holder, middle, index] {
        mgr().effect->playEffect({.id = chosenEffect,
                                  .playIndex = index,
                                  .addTo = holder,
                                  .x = middle.x,
                                  .y = middle.y,
                                  .addName = "effofname",
                                  .scale = figures[index].effectScale});
    };
    holder.run(act::parallel({act::moveTo(0.2, target), act::scaleTo(0.2, figure.scale)}));
    // The effect waits 0.31 seconds, longer than the 0.2 second move, so it starts when the figure
    // has arrived.
    holder.run(act::sequence({act::delay(0.31), act::call({&holder, shine})}));
}

}  // namespace

void CreateRoleView::init() {
    onTap("Card_male", [this] { choose(male); });
    onTap("Card_female", [this] { choose(female); });
    const auto change = [this] { tochangemodel(); };
    onTap("Button_left", change);
    onTap("Button_right", change);
    child<ScollLayer>("Swipe").setMoveLeftCalllBack(bind(change));
    child<ScollLayer>("Swipe").setMoveRightCalllBack(bind(change));
    onTap("Button_random", [this] { drawName(); });
    onTap("Button_next", [this] { onbtnNext(); });
    child("Edit_code").setVisible(globals().g_ios_state != 0 && !globals().banshu);
    drawName();

    settle();
    // The places must be recorded before the first choose(), which already sets both figures
    // moving.
    homes_ = {child(figures[0].holder).position(), child(figures[1].holder).position()};
    choose(rng().between(0, 100) < 50 ? female : male);
    after(0.1, [this] {
        mgr().effect->playOn(child("Image_scene"), backgroundEffect);
        mgr().BoneLoad->preload(chosenEffect);
    });
}

void CreateRoleView::choose(Sex sex) {
    roleSex_ = sex;
    button("Card_male").setHighlighted(sex == male);
    button("Card_female").setHighlighted(sex == female);
    RoleChangeAction();
}

void CreateRoleView::RoleChangeAction() {
    for (int index = 0; index < std::ssize(figures); ++index) {
        Node& holder = child(figures[index].holder);
        // Clearing the holder removes what the last effect left in it, and stopping the actions
        // cancels an effect still waiting for its delay. Without the second, a figure sent home
        // quickly could still light up there.
        holder.removeAllChildren();
        holder.stopAllActions();
        index + 1 == roleSex_ ? callOnStage(holder, child("Stage"), index) : sendHome(holder, homes_[index]);
    }
}

void CreateRoleView::drawName() {
    child<EditBox>("Edit_name").setText(conf().Role->getName());
}

void CreateRoleView::onbtnNext() {
    // A name with a space is refused here, before anything is stored or sent.
    if (typed("Edit_name").find(' ') != std::string::npos) return G_TipsOfstr(tr("LOGIN_ACCCOUNT_EXIT_NO"));
    const std::string code = typed("Edit_code");
    if (!code.empty() && code != tr("LOGIN_DEC_04")) cache().Player->setCode(code);
    setNext();
}

void CreateRoleView::setNext() {
    // With this set, no newcomer battle stands between the role and its starter, so the choice is
    // opened here. LoginProxy::resCreateRole() then has nothing further to start.
    const bool startersAtOnce = globals().g_ios_state != 0 && !globals().fight_newer_state;
    if (startersAtOnce) FightOver();
    createAccount();
    // Closing comes last because createAccount() still reads the edit boxes.
    if (startersAtOnce) closeSelfView();
}

void CreateRoleView::createAccount() {
    cache().Player->setRoleSex(roleSex_);
    cache().Player->setPlayerName(typed("Edit_name"));
    proxy().Login->reqCreateRole(
        {.roleSex = roleSex_, .roleName = typed("Edit_name"), .roleKey = typed("Edit_code")});
}

void CreateRoleView::FightOver() {
    // The view is only hidden, not closed, in this step.
    setVisible(false);
    mgr().ViewMgr->showView(_viewname::CREATE_ROLE_PET);
    mgr().NetMgr->showNetTips();
}

}  // namespace gb
