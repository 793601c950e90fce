/*
 * Compiles the argument-free callback and signal once, for the whole program.
 */
#include "engine/base/callback.h"

namespace gb {

template class Callback<>;
template class Signal<>;

}  // namespace gb
