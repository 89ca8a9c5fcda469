/*
 * Fills printf-like placeholders from typed arguments. formatTextWith walks the format,
 * parsePlaceholder reads what follows a percent sign, and render prints by the argument's own
 * type, so a wrong conversion in a translated text can't misread memory. Mismatches are reported,
 * and the text is still built.
 */
#include "state/TextFormat.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Caps positions, widths and precisions, so "%500d" is 99 wide and long digit runs can't overflow.
constexpr int kMaxNumberInFormat = 99;

/// One "%..." of a format.
struct Placeholder {
    int position = 0; ///< From 1; 0 takes the next argument.
    std::string flags;
    int width = 0;
    // Negative means none given; snprintf then treats the precision as left out.
    int precision = -1;
    char conversion = 0;
    size_t length = 0; ///< Of what follows the '%'.
};

std::optional<Placeholder> parsePlaceholder(std::string_view text) {
    size_t at = 0;
    const auto isNext = [&](std::string_view choices) {
        return at < text.size() && choices.find(text[at]) != std::string_view::npos;
    };
    const auto number = [&] {
        int value = 0;
        while (isNext("0123456789"))
            value = std::min(value * 10 + (text[at++] - '0'), kMaxNumberInFormat);
        return value;
    };

    Placeholder placeholder;
    // Leading digits are a position only if '$' follows. "%2$s" takes the second argument, while
    // "%05d" is read again from the start as flag 0 and width 5.
    if (const int position = number(); isNext("$")) {
        placeholder.position = position;
        ++at;
    } else {
        at = 0;
    }
    // No blank flag: in "50% sale" the percent sign is meant as it stands.
    while (isNext("-+0"))
        placeholder.flags += text[at++];
    placeholder.width = number();
    if (isNext(".")) {
        ++at;
        placeholder.precision = number();
    }
    // Length marks are skipped, because print supplies the one that suits the argument.
    while (isNext("l"))
        ++at;
    if (!isNext("diufs")) return std::nullopt;
    placeholder.conversion = text[at++];
    placeholder.length = at;
    return placeholder;
}

template <typename Number>
std::string print(const Placeholder& placeholder, const char* conversion, Number number) {
    // Width and precision are passed as arguments to the stars: "%05d" with 42 becomes "%0*.*lld"
    // with 5 and -1, and gives "00042".
    const std::string format = "%" + placeholder.flags + "*.*" + conversion;
    const int size =
        std::snprintf(nullptr, 0, format.c_str(), placeholder.width, placeholder.precision, number);
    std::string text(std::max(size, 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), placeholder.width, placeholder.precision,
                  number);
    return text;
}

std::string padded(const Placeholder& placeholder, std::string_view text) {
    // A text longer than the width stays whole, and a precision doesn't shorten it.
    const std::string blanks(std::max(placeholder.width - static_cast<int>(text.size()), 0), ' ');
    const bool alignLeft = placeholder.flags.find('-') != std::string::npos;
    return alignLeft ? std::string(text) + blanks : blanks + std::string(text);
}

std::string render(const Placeholder& placeholder, const TextArgument& argument) {
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) return padded(placeholder, *text);
    if (const auto* whole = std::get_if<int64_t>(&argument.value)) {
        if (placeholder.conversion == 'f') return print(placeholder, "f", static_cast<double>(*whole));
        return print(placeholder, "lld", static_cast<long long>(*whole));
    }
    // A double under any conversion but 'f' prints in the short form, so 2.5 for "%d" shows "2.5".
    return print(placeholder, placeholder.conversion == 'f' ? "f" : "g", std::get<double>(argument.value));
}

bool fits(const Placeholder& placeholder, const TextArgument& argument) {
    if (placeholder.conversion == 's' || std::holds_alternative<int64_t>(argument.value)) return true;
    return placeholder.conversion == 'f' && std::holds_alternative<double>(argument.value);
}

} // namespace

std::string formatTextWith(std::string_view format, std::initializer_list<TextArgument> arguments) {
    std::string text;
    size_t nextArgument = 0;
    for (size_t at = 0; at < format.size(); ++at) {
        const auto placeholder = format[at] == '%' ? parsePlaceholder(format.substr(at + 1)) : std::nullopt;
        if (!placeholder) {
            text += format[at];
            // The second sign of "%%" is passed over, so "100%%" gives "100%".
            if (format.substr(at).starts_with("%%")) ++at;
            continue;
        }
        // Stops on the placeholder's last character; the loop's own step moves past it.
        at += placeholder->length;
        // Numbered placeholders don't advance the counter: in "%2$s %s" the second one takes the
        // first argument.
        const size_t index = placeholder->position ? placeholder->position - 1 : nextArgument++;
        const TextArgument* argument = index < arguments.size() ? arguments.begin() + index : nullptr;
        // A missing argument leaves nothing in the text; one of the wrong type is reported but
        // still printed.
        if (!argument || !fits(*placeholder, *argument)) reportMissing("value for a placeholder of", format);
        if (argument) text += render(*placeholder, *argument);
    }
    return text;
}
