/*
 * Starts the game from the command line and turns each way of ending into an exit code. Exceptions
 * that escape launch are logged in main and end in failure.
 */
#include "platform/engine/Desktop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Manifest.h"
#include "shell/Session.h"

#include <CLI/CLI.hpp>
#include <exception>

namespace {

int launch(int argc, char** argv) {
    CLI::App commandLine("Dish Cart: run a food truck, feed a village, win the cooking contest.", "dishcart");
    LaunchOptions options;
    addLaunchFlags(commandLine, options);
    if (const auto exitCode = parseCommandLine(commandLine, argc, argv)) return *exitCode;

    files::beginAssetCheck();
    std::string error;
    // Session::open reports a failure through `error`. If it succeeds, the result of the run takes
    // that place, so an empty text afterwards means success.
    if (const auto session = Session::open(options, error))
        error = runOnDesktop(session->application(), {"Dish Cart", "res/image/app_icon.png", options.size});
    if (error.empty()) return EXIT_SUCCESS;
    logError("dishcart: %s", error.c_str());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return launch(argc, argv);
    } catch (const std::exception& error) {
        logError("dishcart: %s", error.what());
    } catch (...) {
        logError("dishcart: stopped by an unknown error");
    }
    return EXIT_FAILURE;
}
