#include "conf/registry.h"

#include "conf/base_conf.h"
#include "conf/effect.h"
#include "conf/buy_price.h"
#include "conf/card.h"
#include "conf/guize.h"
#include "conf/item.h"
#include "conf/role.h"
#include "conf/sensitive_words.h"
#include "conf/sys.h"

namespace gb {

ConfRegistry::ConfRegistry() {
    create(Role);
    create(Card);
    create(Item, *Card);
    create(Sys);
    create(Effect);
    create(buyprice);
    create(SensitiveWords);
    create(Guize);
}

ConfRegistry& conf() {
    return Current<ConfRegistry>::get();
}

}  // namespace gb
