/*
 * Reports a missing current object by throwing a `std::logic_error` with its readable type name.
 */
#include "engine/base/current.h"

#include <fmt/core.h>
#include <boost/core/demangle.hpp>

#include <stdexcept>

namespace gb {

void throwMissing(const std::type_info& type) {
    throw std::logic_error(fmt::format("nobody has created the {}", boost::core::demangle(type.name())));
}

}  // namespace gb
