#include "conf/registry.h"

#include "conf/base_conf.h"
#include "conf/effect.h"
#include "conf/sys.h"

namespace gb {

ConfRegistry::ConfRegistry() {
    create(Sys);
    create(Effect);
}

ConfRegistry& conf() {
    return Current<ConfRegistry>::get();
}

}  // namespace gb
