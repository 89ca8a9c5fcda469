/*
 * Starts and ends one run of the game. Opening goes in a fixed order: the writable directory, the
 * assets, the configuration, the store file, then the saved settings and the random seed, and the
 * first failure ends it with a message. The destructor takes things down so that what is still to
 * be written gets written before it returns.
 */
#include "shell/Session.h"

#include "platform/engine/Config.h"
#include "platform/engine/Director.h"
#include "platform/engine/Files.h"
#include "platform/engine/Random.h"
#include "platform/engine/Settings.h"
#include "shell/AppDelegate.h"
#include "shell/DesktopServices.h"
#include "state/GameRandom.h"
#include "state/StateHost.h"

#include <cstdlib>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultUserDirectory() {
    // An unset variable and an empty one count the same here, so both lead to the fallback under
    // HOME.
    const std::string data = environment("XDG_DATA_HOME");
    return (data.empty() ? environment("HOME") + "/.local/share" : data) + "/dishcart";
}

void configure(const LaunchOptions& options) {
    Config& config = Config::get();
    config.merge(files::writablePath() + "settings.conf");
    // Launch options are set after the file is merged, so they win over it; the default store is
    // filled in only when neither has named one.
    if (options.developer) config.set("developer", "true");
    if (!options.language.empty()) config.set("language", options.language);
    if (!options.storeFile.empty()) config.set("store", options.storeFile);
    if (config.getString("store").empty()) config.set("store", files::writablePath() + "store.db");
}

} // namespace

std::unique_ptr<Session> Session::open(const LaunchOptions& options, std::string& error) {
    const std::string directory =
        options.userDirectory.empty() ? defaultUserDirectory() : options.userDirectory;
    if (!files::setWritablePath(directory)) {
        error = "cannot write to the user directory " + directory;
        return nullptr;
    }
    if (!files::exists("settings.conf")) {
        error = "the game's assets are not in " + files::assetRoot();
        return nullptr;
    }
    configure(options);
    // Checked after configure, since only then is the store's path settled.
    if (const std::string store = Config::get().getString("store"); !files::canWrite(store)) {
        error = "cannot write to the store " + store;
        return nullptr;
    }
    Settings::getInstance()->load();
    GameRandom::seed(runSeed());
    return std::unique_ptr<Session>(new Session);
}

Session::Session()
    : m_services(std::make_unique<DesktopServices>()), m_application(std::make_unique<AppDelegate>()) {}

Session::~Session() {
    // Scenes go first, while the game state and the services still exist. The settings are flushed
    // after all three, and the wait for background writes comes last so that it covers whatever
    // the earlier steps started.
    Director::getInstance()->reset();
    shutdownGameState();
    m_services.reset();
    Settings::getInstance()->flush();
    files::finishBackgroundWrites();
}
