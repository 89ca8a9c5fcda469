#pragma once

#include "platform/engine/Geometry.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

/// What the command line says. An empty text leaves the choice to the settings.
struct LaunchOptions {
    std::string userDirectory;
    std::string storeFile;
    std::string language;
    std::optional<Size> size;
    bool developer = false;
};

/// Adds the game's flags to a command line.
void addLaunchFlags(CLI::App& commandLine, LaunchOptions& options);

/// Nothing when the program should go on; otherwise its exit code, after the help, the version or one line
/// about a bad flag has been printed.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);
