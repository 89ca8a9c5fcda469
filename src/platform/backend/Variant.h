#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace backend {

/// A database value. Reading it as a type that it does not have gives that type's empty value.
class Variant {
public:
    using Vector = std::vector<Variant>;
    using Map = std::map<std::string, Variant>;

    enum Type {
        kTypeNull,
        kTypeInt64,
        kTypeDouble,
        kTypeBool,
        kTypeString,
        kTypeVector,
        kTypeMap,
        kTypeTimestamp
    };

    Variant() = default;
    template <std::integral T>
    Variant(T number) : data(static_cast<int64_t>(number)) {}
    Variant(bool flag) : data(flag) {}
    Variant(double number) : data(number) {}
    Variant(const char* text) : data(std::string(text)) {}
    Variant(std::string text) : data(std::move(text)) {}
    Variant(Vector elements) : data(std::move(elements)) {}
    Variant(Map children) : data(std::move(children)) {}
    template <class T>
    Variant(const std::vector<T>& elements) : data(Vector(elements.begin(), elements.end())) {}
    Variant(const void*) = delete;

    static Variant Null() { return {}; }

    Type type() const { return static_cast<Type>(data.index()); }
    bool is_null() const { return type() == kTypeNull; }
    bool is_int64() const { return type() == kTypeInt64; }
    bool is_double() const { return type() == kTypeDouble; }
    bool is_numeric() const { return is_int64() || is_double(); }
    bool is_bool() const { return type() == kTypeBool; }
    bool is_string() const { return type() == kTypeString; }
    bool is_vector() const { return type() == kTypeVector; }
    bool is_map() const { return type() == kTypeMap; }

    /// A double is cut toward zero and held within the range of int64.
    int64_t int64_value() const;
    /// The low 32 bits of `int64_value`.
    int int_value() const { return static_cast<int>(int64_value()); }
    /// An integer is converted.
    double double_value() const;
    bool bool_value() const;
    const std::string& string_value() const;
    const Vector& vector() const;
    const Map& map() const;

    /// The container, to change it. A value of another type first becomes an empty one.
    Vector& mutable_vector();
    Map& mutable_map();

    /// The child of a map; null when there is none.
    const Variant& operator[](std::string_view key) const;

    bool operator==(const Variant& other) const;

private:
    struct Timestamp {
        bool operator==(const Timestamp&) const = default;
    };
    friend Variant ServerTimestamp();

    std::variant<std::monostate, int64_t, double, bool, std::string, Vector, Map, Timestamp> data;
};

/// A placeholder that the database replaces by its time in milliseconds. A listener sees it twice:
/// at once with a provisional time, and as a change when the write has been stored.
Variant ServerTimestamp();

} // namespace backend
