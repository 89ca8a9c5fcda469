/*
 * Runs a script of commands against the game, without a display. The script is cut at each
 * "restart", and each piece is played by playOneRun in a forked child, which opens a session,
 * fills the command table and performs the commands until one fails. Since memory dies with the
 * child, what passes from run to run is the user directory, with the clock in it, and the options
 * that play() holds. The exit code of a run decides whether the next one starts.
 */
#include "driver/Commands.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Config.h"
#include "platform/engine/Display.h"
#include "platform/engine/Files.h"
#include "platform/engine/Random.h"
#include "shell/Session.h"
#include "support/Hands.h"
#include "support/TempDirectory.h"

#include <CLI/CLI.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>

namespace {

constexpr int64_t kFirstMorningMs = 1799053200000; // Monday, 4 January 2027, 9:00 UTC
// An exit code of its own, above EXIT_SUCCESS and EXIT_FAILURE, so that std::max in play() keeps
// it once any run has reported it.
constexpr int kMissingContent = 3;

struct DriverOptions {
    LaunchOptions launch{.language = "en"};
    std::string script = "-";
    std::string failureShot;
    uint32_t seed = 1;
    bool verbose = false;
};

/// The virtual clock, kept with the user directory so that it never runs backwards.
class KeptClock {
public:
    static std::string fileIn(const std::string& userDirectory) { return userDirectory + "/driver-clock"; }
    static int64_t timeIn(const std::string& userDirectory) {
        const std::string kept = files::read(fileIn(userDirectory)).value_or("");
        // A missing or unreadable file gives an empty string, which atoll turns into 0, and the
        // clock then starts at the first morning.
        return std::max<int64_t>(kFirstMorningMs, std::atoll(kept.c_str()));
    }

    explicit KeptClock(const std::string& userDirectory) : m_path(fileIn(userDirectory)) {
        Clock::setVirtual(timeIn(userDirectory));
    }
    ~KeptClock() { files::writeAtomically(m_path, std::to_string(Clock::nowMs())); }

private:
    std::string m_path;
};

/// Plays a script in a second process, with a user directory of its own and this game's store. This game
/// stands still meanwhile, and then finds that the time has passed.
void playOnOtherDevice(const std::string& script) {
    hands::step();
    const TempDirectory device;
    // The other process starts its clock from this file and writes its last time back there, where
    // it is read once the process has ended.
    files::writeAtomically(KeptClock::fileIn(device.path()), std::to_string(Clock::nowMs()));
    const std::string store = Config::get().getString("store");
    // The seed is not passed on, so the other device plays with the default of 1.
    const char* const argv[] = {"dishcart-drive", script.c_str(), "--user-dir", device.path().c_str(),
                                "--store",        store.c_str(),  nullptr};
    pid_t child = 0;
    int status = 0;
    // Any status but 0 is a failure here, so missing content on the other device, which the main
    // script survives, stops this command.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0)
        throw ScriptError("the other device failed");
    Clock::setVirtual(KeptClock::timeIn(device.path()));
}

bool perform(const CommandTable& commands, const Command& command, const DriverOptions& options) {
    try {
        const auto found = commands.find(command.name);
        if (found == commands.end()) throw ScriptError("unknown command");
        found->second(command.arguments);
        // A run killed by a signal never flushes its buffers; this way the output of the finished
        // commands is already out.
        std::fflush(stdout);
        // Only a ScriptError becomes false, and the false ends the run, because all_of in
        // playOneRun stops at the first one.
        return true;
    } catch (const ScriptError& error) {
        logError("%s%s: %s %s: %s", describeScreen().c_str(), command.place.c_str(), command.name.c_str(),
                 command.arguments.c_str(), error.what());
        if (!options.failureShot.empty()) hands::screenshot(options.failureShot);
        return false;
    }
}

/// One life of the game, from launch to an orderly exit, begun `closedSeconds` after the last.
int playOneRun(std::span<const Command> script, const DriverOptions& options, double closedSeconds) {
    setLogQuiet(!options.verbose);
    setRunSeed(options.seed);
    // Declared before the session, so it is destroyed after it and stores the time when the game
    // has already closed.
    const KeptClock clock(options.launch.userDirectory);
    Clock::setVirtual(Clock::nowMs() + static_cast<int64_t>(closedSeconds * 1000));
    std::string error;
    const auto session = Session::open(options.launch, error);
    if (options.launch.size) Director::getInstance()->setFrameSize(Display::frameIn(*options.launch.size));
    if (!session || !session->application().applicationDidFinishLaunching()) {
        logError("dishcart-drive: the game did not start: %s", error.c_str());
        return EXIT_FAILURE;
    }
    hands::step();

    CommandTable commands;
    addScreenCommands(commands, session->application());
    addStoreCommands(commands, session->application());
    addPlayerCommands(commands);
    addTourCommands(commands);
    addMonkeyCommand(commands, session->application());
    commands["other-device"] = playOnOtherDevice;
    const bool passed = std::ranges::all_of(
        script, [&](const Command& command) { return perform(commands, command, options); });
    // Also reached after a failed command, so the game gets its orderly exit either way.
    session->application().applicationWillTerminate();
    return !passed ? EXIT_FAILURE : missingReports().empty() ? EXIT_SUCCESS : kMissingContent;
}

/// Each run has a process of its own, so that a restart keeps nothing but what was stored.
int inChildProcess(const std::function<int()>& work) {
    const pid_t child = fork();
    // work() has returned by now, so the locals of the run are destroyed and the clock is stored.
    // std::exit does not unwind the stack, which leaves the scratch directory of main to the
    // parent; the next runs still need it.
    if (child == 0) std::exit(work());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return EXIT_FAILURE;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    logError("dishcart-drive: the game died of signal %d", WTERMSIG(status));
    return EXIT_FAILURE;
}

/// Takes over the flags of a restart; returns for how many seconds the game stays closed.
double applyRestartFlags(const Command& restart, LaunchOptions& launch) {
    CLI::App flags;
    // Without --after the game stays closed for one second. A negative value is refused, as it
    // would turn the clock back.
    double closedSeconds = 1;
    // The flags are written into the options of play(), so they hold for the later runs too, not
    // just the next.
    addLaunchFlags(flags, launch);
    flags.add_option("--after", closedSeconds)->check(CLI::NonNegativeNumber);
    try {
        flags.parse(restart.arguments);
    } catch (const CLI::ParseError& error) {
        throw ScriptError(restart.place + ": restart: " + error.what());
    }
    return closedSeconds;
}

int play(const std::vector<Command>& script, DriverOptions options) {
    int outcome = EXIT_SUCCESS;
    double closedSeconds = 0;
    // The seed grows by one with each run: 5, then 6 after the first restart. A restart at the
    // very end still gives one more run, with no commands in it.
    for (auto first = script.begin();; ++options.seed) {
        const auto restart = std::ranges::find(first, script.end(), "restart", &Command::name);
        const int code = inChildProcess([&] { return playOneRun({first, restart}, options, closedSeconds); });
        // Missing content lets the script go on and is reported at the end; other failures stop it
        // at once.
        if (code != EXIT_SUCCESS && code != kMissingContent) return code;
        outcome = std::max(outcome, code);
        if (restart == script.end()) break;
        closedSeconds = applyRestartFlags(*restart, options.launch);
        first = restart + 1;
    }
    if (outcome == kMissingContent)
        logError("dishcart-drive: the script ran to its end, but content was missing");
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Dish Cart from a script, without a display, on a virtual clock.",
                         "dishcart-drive");
    DriverOptions options;
    addLaunchFlags(commandLine, options.launch);
    commandLine.add_option("script", options.script, "The script; standard input by default");
    commandLine.add_option("--seed", options.seed, "The same seed and script give the same run");
    commandLine.add_option("--failure-shot", options.failureShot,
                           "Where to save a screenshot if a command fails");
    commandLine.add_flag("--verbose", options.verbose, "Show the game's log");
    if (const auto exitCode = parseCommandLine(commandLine, argc, argv)) return *exitCode;

    // Local time then reads the same on every machine; child processes inherit the setting.
    setenv("TZ", "UTC", 1);
    tzset();
    const TempDirectory scratch;
    if (options.launch.userDirectory.empty()) options.launch.userDirectory = scratch.path();
    try {
        return play(readScript(options.script), options);
    } catch (const ScriptError& error) {
        logError("dishcart-drive: %s", error.what());
        return EXIT_FAILURE;
    }
}
