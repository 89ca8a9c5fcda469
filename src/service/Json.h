#pragma once

#include "platform/backend/Variant.h"

#include <optional>

namespace service {

/// Nothing for a text that is not JSON in UTF-8, or is nested more deeply than the store allows.
std::optional<backend::Variant> parseJson(std::string_view text);

/// On one line.
std::string toJson(const backend::Variant& value);

} // namespace service
