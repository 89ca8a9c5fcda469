#pragma once

#include <string>
#include <string_view>
#include <vector>

// The log goes to standard error, a line for each call. Any thread may write to it.

[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// While quiet, only errors are written.
void setLogQuiet(bool quiet);

/// Logs, once for each name, that the game needed a "picture", "text", "sound"... that does not exist.
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported missing so far, as "kind name".
std::vector<std::string> missingReports();
