#pragma once

#include <string>
#include <string_view>

namespace backend {

/// SHA-256, in hexadecimal.
std::string digestOf(std::string_view text);

} // namespace backend
