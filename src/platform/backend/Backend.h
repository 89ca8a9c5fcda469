#pragma once

#include "platform/backend/App.h"
#include "platform/backend/StoreError.h"

#include <filesystem>

namespace backend {

class Store;
class StoreWorker;

/// Runs accounts and the database on a store file. `App::Create` connects to the newest one alive.
class Backend {
public:
    struct Options {
        std::filesystem::path storeFile;
        std::filesystem::path userDirectory; ///< Where this device remembers who is signed in.
        std::array<std::string, kTreeCount> urls{"local://players", "local://shared", "local://pantry"};
        /// The server's time in milliseconds. Called from any thread.
        std::function<int64_t()> clock = systemTimeMs;
        /// Told at the start of a frame when the store cannot be opened or writes begin to fail.
        std::function<void(const StoreError&)> onProblem = {};
    };

    explicit Backend(Options options);
    /// Waits until every write is stored.
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// Delivers listener events and completes futures.
    void beginFrame();
    /// Hands the frame's writes to the store's thread, to be committed together.
    void endFrame();
    /// Finishes the work handed over so far, so that the next `beginFrame` has its results.
    void settle();

    /// Runs the operator's `work` on the store's thread, within this frame's transaction.
    void runOnStore(std::function<void(Store&)> work);

    bool isOpen() const { return worker != nullptr; }

    static int64_t systemTimeMs();

private:
    friend class App;
    friend Availability CheckAvailability();

    Options options;
    Availability availability = kAvailabilityAvailable;
    std::optional<StoreError> untoldProblem;
    std::unique_ptr<StoreWorker> worker;
    std::shared_ptr<DatabaseClient> database;
    std::shared_ptr<Accounts> accounts;
};

} // namespace backend
