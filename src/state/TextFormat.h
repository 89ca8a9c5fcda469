#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// A value for a placeholder of formatText.
struct TextArgument {
    TextArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    TextArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    TextArgument(const char* text) : value(std::string_view(text ? text : "")) {}
    TextArgument(const std::string& text) : value(std::string_view(text)) {}
    TextArgument(std::string_view text) : value(text) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string formatTextWith(std::string_view format, std::initializer_list<TextArgument> arguments);

/// printf into a string, safe against any format: `formatText("%s x%02d", name, count)`.
///
/// Knows %d, %i, %u, %f and %s with flags, width and precision, "%%", and positions ("%2$s"). Any whole
/// number suits %d, and any value %s. A placeholder without a fitting value is reported as missing content.
template <typename... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    return formatTextWith(format, {TextArgument(arguments)...});
}
