/*
 * Looks up the current registry on each call and keeps no copy.
 */
#include "net/proxies.h"

namespace gb {

ProxyRegistry& proxy() {
    return Current<ProxyRegistry>::get();
}

}  // namespace gb
