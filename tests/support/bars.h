#pragma once

#include <string>

namespace gb {

/// Empty while the city's head bar shows exactly when the topmost view that asks anything of it asks for it,
/// the page asking unless it hides it; otherwise what is amiss. Outside the city there is nothing to ask.
std::string headBarFault();

}  // namespace gb
