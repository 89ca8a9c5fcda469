/*
 * Reads, changes and compares the value that a Variant holds. The const readers go through
 * heldOrEmpty or a numeric conversion and so have an answer whatever type is held, while the
 * mutable accessors replace a value of another type.
 */
#include "platform/backend/Variant.h"

#include <cmath>
#include <limits>

namespace backend {
namespace {

template <class T, class Data>
const T& heldOrEmpty(const Data& data) {
    // One shared empty value per type, so the reference returned stays valid after the call.
    static const T empty{};
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

int64_t truncate(double number) {
    // 2^63 is the first double past the int64 range, and casting it or anything larger would be
    // undefined. -2.7 gives -2, and 1e30 gives the largest int64.
    constexpr double kLimit = 0x1p63;
    if (std::isnan(number)) return 0;
    if (number >= kLimit) return std::numeric_limits<int64_t>::max();
    if (number <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(number);
}

} // namespace

int64_t Variant::int64_value() const {
    return is_double() ? truncate(std::get<double>(data)) : heldOrEmpty<int64_t>(data);
}

double Variant::double_value() const {
    return is_int64() ? static_cast<double>(std::get<int64_t>(data)) : heldOrEmpty<double>(data);
}

bool Variant::bool_value() const {
    return heldOrEmpty<bool>(data);
}

const std::string& Variant::string_value() const {
    return heldOrEmpty<std::string>(data);
}

const Variant::Vector& Variant::vector() const {
    return heldOrEmpty<Vector>(data);
}

const Variant::Map& Variant::map() const {
    return heldOrEmpty<Map>(data);
}

Variant::Vector& Variant::mutable_vector() {
    return is_vector() ? std::get<Vector>(data) : data.emplace<Vector>();
}

Variant::Map& Variant::mutable_map() {
    return is_map() ? std::get<Map>(data) : data.emplace<Map>();
}

const Variant& Variant::operator[](std::string_view key) const {
    static const Variant null;
    // A value that is no map searches the shared empty map, so chained lookups end in null.
    const auto found = map().find(std::string(key));
    return found == map().end() ? null : found->second;
}

bool Variant::operator==(const Variant& other) const {
    // The type counts too: integer 1 differs from double 1.0.
    return data == other.data;
}

Variant ServerTimestamp() {
    Variant placeholder;
    placeholder.data = Variant::Timestamp{};
    return placeholder;
}

} // namespace backend
