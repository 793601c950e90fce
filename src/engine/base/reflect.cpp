/*
 * Reads and writes whole numbers of different widths through one `int64_t`, with the kind alone
 * telling how many bytes to touch.
 */
#include "engine/base/reflect.h"

#include <cstring>

namespace gb::reflect {
namespace {

// By copying bytes, because the value may be an enum.
template <class T>
int64_t load(const void* value) {
    T number;
    std::memcpy(&number, value, sizeof number);
    return number;
}

template <class T>
void store(void* value, T number) {
    std::memcpy(value, &number, sizeof number);
}

}  // namespace

int64_t getWhole(Kind kind, const void* value) {
    switch (kind) {
        case Kind::boolean: return load<bool>(value);
        case Kind::byte: return load<uint8_t>(value);
        case Kind::int16: return load<int16_t>(value);
        case Kind::int32: return load<int32_t>(value);
        // Takes eight bytes for whatever kind is left, so a kind that isn't a whole number must
        // not get here.
        default: return load<int64_t>(value);
    }
}

// A number too large for its kind keeps its low bits: 300 stored as a `byte` becomes 44.
void setWhole(Kind kind, void* value, int64_t number) {
    switch (kind) {
        case Kind::boolean: return store(value, number != 0);
        case Kind::byte: return store(value, uint8_t(number));
        case Kind::int16: return store(value, int16_t(number));
        case Kind::int32: return store(value, int32_t(number));
        default: return store(value, number);
    }
}

}  // namespace gb::reflect
