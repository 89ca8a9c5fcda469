/*
 * Declares the command line's flags with CLI11 and turns the outcome of parsing into either "go
 * on" or an exit code. addLaunchFlags() binds the flags to the caller's LaunchOptions by
 * reference, so that object must still exist when parseCommandLine() runs and fills it. Values
 * that fail a check end up as parse errors there.
 */
#include "shell/LaunchOptions.h"

#include "platform/activity/Locale.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

constexpr int kBadUsage = 2;

// %n stores how many characters were read and is not counted in the result, hence 2. It exposes
// trailing text: "720x1280px" yields both numbers, but used is 8 and the length 10. The last
// condition lets 400x1200 pass and refuses 400x1201.
Size parseSize(const std::string& text) {
    int width = 0, height = 0, used = 0;
    const bool parsed =
        std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &used) == 2 && used == std::ssize(text);
    if (!parsed || std::min(width, height) < 160 || std::max(width, height) > 8192 || height > 3 * width)
        throw CLI::ValidationError(
            "--size", "expected WxH from 160 to 8192 pixels, at most three times as high as wide");
    return {width, height};
}

} // namespace

void addLaunchFlags(CLI::App& commandLine, LaunchOptions& options) {
    // Must come before the options, which copy these defaults when they are added. A flag given
    // twice then takes its last value instead of being an error.
    commandLine.option_defaults()->take_last();
    commandLine.set_version_flag("--version", "Dish Cart " DISHCART_VERSION);
    commandLine.add_option("--user-dir", options.userDirectory, "Where preferences and progress are kept")
        ->type_name("DIR");
    commandLine
        .add_option("--store", options.storeFile, "The file of accounts and progress; games may share one")
        ->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); },
            "The window's size")
        ->type_name("WxH");
    commandLine
        .add_option("--lang", options.language,
                    "The device's language: ko, en, ja, zh-Hans, zh-Hant, de or es")
        ->type_name("CODE")
        ->check([](const std::string& code) {
            return activity::isLocaleName(code) ? "" : "expected a language code such as de, ja or zh-Hant";
        });
    commandLine.add_flag("--developer", options.developer, "Show the developer panel's button");
}

std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. Success derives from ParseError, so
        // it has to be caught first.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", commandLine.get_name().c_str(), error.what());
        return kBadUsage;
    }
}
