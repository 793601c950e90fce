/*
 * Registers a way to make each configuration accessor and gives the program one place to reach
 * them. The constructor only declares the slots; an accessor is made when its slot is first used.
 * The accessor headers are included here because making an object needs its full class, while the
 * registry's header only names the classes.
 */
#include "conf/registry.h"

#include "conf/activity/active.h"
#include "conf/activity/active_var.h"
#include "conf/activity/double_eleven.h"
#include "conf/activity/gifts.h"
#include "conf/activity/ranking.h"
#include "conf/activity/recharge.h"
#include "conf/activity/vip_shop.h"
#include "conf/activity/welfare.h"
#include "conf/adventure/adventure.h"
#include "conf/base_conf.h"
#include "conf/battle/skill.h"
#include "conf/big_world/big_world.h"
#include "conf/boss/boss.h"
#include "conf/buy_price.h"
#include "conf/camp/camp.h"
#include "conf/campaign/copy.h"
#include "conf/card.h"
#include "conf/card_growth/gene.h"
#include "conf/city/gonggao.h"
#include "conf/contest/lwds.h"
#include "conf/cross/cross.h"
#include "conf/dig/dig.h"
#include "conf/dungeon/day_fuben.h"
#include "conf/effect.h"
#include "conf/equipment/compose.h"
#include "conf/equipment/growth.h"
#include "conf/equipment/suit.h"
#include "conf/formation/lineup.h"
#include "conf/formation/role_xl.h"
#include "conf/formation/xqj.h"
#include "conf/fruit/fruit.h"
#include "conf/guide/guide.h"
#include "conf/guild/guild.h"
#include "conf/guize.h"
#include "conf/item.h"
#include "conf/login/waresid.h"
#include "conf/lottery/cash.h"
#include "conf/lottery/cornucopia.h"
#include "conf/lottery/hatch.h"
#include "conf/lottery/monopoly.h"
#include "conf/profile/honours.h"
#include "conf/role.h"
#include "conf/rune/rune.h"
#include "conf/science/science_core.h"
#include "conf/sensitive_words.h"
#include "conf/shop/qiandao.h"
#include "conf/shop/recharge.h"
#include "conf/sys.h"
#include "conf/task/shop.h"
#include "conf/task/strategy.h"
#include "conf/task/task.h"

namespace gb {

// Each slot of the class is declared here once. A new slot needs its line here as well as its
// member in the header, and its class's header among the includes above.
ConfRegistry::ConfRegistry() {
    declare(Role);
    declare(Card);
    // ItemConf takes the card accessor as an argument, so it needs a function of its own to make
    // it. Reading `*Card` inside that function puts the work off until Item is first used, and
    // Card is then made along with it. The function holds `this`, so the registry must stay at its
    // address.
    declare(Item, [this] { return new ItemConf(*Card); });
    declare(Sys);
    declare(active);
    declare(Gonggao);
    // Within the class this name means the slot, which hides the class of the same name.
    declare(CashConf);
    declare(Monopoly);
    declare(Hatch);
    declare(Cornucopia);
    declare(task);
    declare(achieve);
    declare(Shop);
    declare(Recharge);
    declare(qiandao);
    declare(Rune);
    declare(strategy);
    declare(Copy);
    declare(Effect);
    declare(Skill);
    declare(CardExp);
    declare(CardJinghua);
    declare(CardTopo);
    declare(CardGift);
    declare(geneConf);
    declare(EquipmentQh);
    declare(EquipmentJh);
    declare(Suit);
    declare(Compose);
    declare(Waresid);
    declare(Open);
    declare(CardIntimacy);
    declare(Xqj);
    declare(RoleXl);
    declare(guide);
    declare(Adventure);
    declare(DayFuben);
    declare(Boss);
    declare(ScienceCore);
    declare(Fruit);
    declare(buyprice);
    declare(SensitiveWords);
    declare(Guize);
    declare(Tong);
    // The first use of Dig brings in Item as well as Card, since both are passed by reference.
    // Neither of those may come to need Dig while it is being made, or the making would go round
    // in a circle.
    declare(Dig, [this] { return new DigConf(*Card, *Item); });
    declare(head);
    declare(Title);
    declare(guild);
    declare(Contest);
    declare(Cross);
    declare(Cross2);
    declare(Camp);
    declare(Act2Charge);
    declare(ChargeCount);
    declare(CrazyFeedBack);
    declare(ChargePerDay);
    declare(ActiveVar);
    declare(OpenActVar);
    declare(bigGift);
    declare(zhaocai);
    declare(eatChicken);
    declare(OldPlayer);
    declare(Invitate);
    declare(StartServer);
    declare(BigWorld);
    declare(Palace);
    declare(OpenActJHSD);
    declare(HitEgg);
    declare(GuildCmp);
    declare(Double);
    declare(VipShop);
}

// Looks up the current registry on each call, so a change of the current one shows at the next
// call.
ConfRegistry& conf() {
    return Current<ConfRegistry>::get();
}

}  // namespace gb
