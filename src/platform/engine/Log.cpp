/*
 * Writes printf-style lines to standard error and remembers what was reported missing, with an
 * atomic flag for quiet mode and a mutex around the set of reports.
 */
#include "platform/engine/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace {

std::atomic<bool> g_quiet = false;
std::mutex g_missingLock;
std::set<std::string> g_missing;

void writeLine(const char* format, va_list arguments) {
    // Holds the stream across both writes, so that lines from two threads do not mix.
    flockfile(stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
}

} // namespace

void logInfo(const char* format, ...) {
    if (g_quiet) return;
    va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void setLogQuiet(bool quiet) {
    g_quiet = quiet;
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(g_missingLock);
    // The set decides what is new: a kind and name seen before give isNew as false and are not
    // logged again.
    const auto [report, isNew] = g_missing.insert(fmt::format("{} {}", kind, name));
    if (isNew) logError("missing %s", report->c_str());
}

std::vector<std::string> missingReports() {
    const std::lock_guard lock(g_missingLock);
    return {g_missing.begin(), g_missing.end()};
}
