#include "conf/registry.h"

#include "conf/activity/active.h"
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

ConfRegistry::ConfRegistry() {
    create(Role);
    create(Card);
    create(Item, *Card);
    create(Sys);
    create(active);
    create(Gonggao);
    create(CashConf);
    create(task);
    create(achieve);
    create(Shop);
    create(Recharge);
    create(qiandao);
    create(Rune);
    create(strategy);
    create(Copy);
    create(Effect);
    create(Skill);
    create(CardExp);
    create(CardJinghua);
    create(CardTopo);
    create(CardGift);
    create(geneConf);
    create(EquipmentQh);
    create(EquipmentJh);
    create(Suit);
    create(Compose);
    create(Waresid);
    create(Open);
    create(CardIntimacy);
    create(Xqj);
    create(RoleXl);
    create(guide);
    create(Adventure);
    create(DayFuben);
    create(Boss);
    create(ScienceCore);
    create(Fruit);
    create(buyprice);
    create(SensitiveWords);
    create(Guize);
    create(head);
    create(Title);
    create(guild);
    create(Contest);
    create(Camp);
    create(Act2Charge);
    create(ChargeCount);
    create(bigGift);
    create(zhaocai);
    create(StartServer);
    create(BigWorld);
}

ConfRegistry& conf() {
    return Current<ConfRegistry>::get();
}

}  // namespace gb
