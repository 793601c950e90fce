/*
 * Gives access to the current Globals and its login fields.
 */
#include "cache/globals.h"

#include "engine/base/current.h"

namespace gb {

Globals& globals() {
    return Current<Globals>::get();
}

LoginFields& g_var() {
    return globals().g_var;
}

}  // namespace gb
