/*
 * Opens the store on construction, moves it to a worker and drives the frames: endFrame submits
 * what the frame has queued, and beginFrame takes in what the worker has finished. An App finds
 * its backend through a process-wide list in order of construction, so the last entry is the
 * newest one alive. If opening fails, the frame calls skip the worker and App::Create hands out an
 * unconnected App.
 */
#include "platform/backend/Backend.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/DatabaseClient.h"
#include "platform/engine/Log.h"

namespace backend {
namespace {

std::vector<Backend*>& runningBackends() {
    static auto* backends = new std::vector<Backend*>; // Outlives a Backend that is itself static.
    return *backends;
}

Backend* newestBackend() {
    return runningBackends().empty() ? nullptr : runningBackends().back();
}

} // namespace

Backend::Backend(Options givenOptions) : options(std::move(givenOptions)) {
    runningBackends().push_back(this);
    try {
        auto store = std::make_unique<Store>(options.storeFile);
        const auto signInFile = Accounts::signInFile(*store, options.userDirectory);
        auto signIn = Accounts::recall(*store, signInFile);
        // The sign-in has to be read before this line, because the store moves to the worker here.
        worker = std::make_unique<StoreWorker>(std::move(store));
        database = std::make_shared<DatabaseClient>(*worker, options.clock);
        accounts = std::make_shared<Accounts>(*worker, options.clock, signInFile, std::move(signIn));
    } catch (const StoreError& error) {
        logError("The store cannot be opened. %s", error.what());
        availability = error.kind == StoreError::TooNew ? kAvailabilityUnavailableUpdateRequired
                                                        : kAvailabilityUnavailableOther;
        // Kept for the first beginFrame, which tells onProblem.
        untoldProblem = error;
    }
}

Backend::~Backend() {
    // Submits what was added since the last endFrame, while the worker still exists.
    endFrame();
    std::erase(runningBackends(), this);
}

void Backend::beginFrame() {
    if (worker) {
        for (StoreWorker::Outcome& outcome : worker->takeOutcomes()) {
            // Watched values come before the jobs. Writes whose jobs have yet to finish are still
            // in the client's uncommitted queue, so refresh lays them over the reported value.
            for (auto& [watchId, value] : outcome.watchedValues)
                database->refresh(watchId, std::move(value));
            for (const auto& job : outcome.jobs)
                job->finish();
            if (!outcome.problem) continue;
            logError("Saving has failed and will be tried again. %s", outcome.problem->what());
            untoldProblem = outcome.problem;
        }
        // Runs after the loop, so events queued by completion handlers above go out in this frame
        // too.
        database->deliverEvents();
    }
    // The exchange clears the problem before the callback, so it is told once. This stands outside
    // the worker check because a failed opening leaves no worker.
    if (const auto problem = std::exchange(untoldProblem, std::nullopt); problem && options.onProblem)
        options.onProblem(*problem);
}

void Backend::endFrame() {
    if (worker) worker->submit();
}

void Backend::settle() {
    if (worker) worker->settle();
}

void Backend::runOnStore(std::function<void(Store&)> work) {
    // The completion takes the job's result, so work that returns nothing is given a true that the
    // completion ignores.
    const auto job = [work = std::move(work)](Store& store) {
        work(store);
        return true;
    };
    if (worker) worker->add(Store::Access::Write, job, [](bool) {});
}

int64_t Backend::systemTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::unique_ptr<App> App::Create() {
    std::unique_ptr<App> app(new App);
    const Backend* backend = newestBackend();
    if (!backend || !backend->isOpen()) return app;

    app->connected = true;
    app->urls = backend->options.urls;
    app->auth.user.accounts = backend->accounts;
    // Tree paths start at 1 while the array starts at 0: databases[0] gets the root "1",
    // databases[1] gets "2".
    for (size_t i = 0; i < app->databases.size(); ++i)
        app->databases[i].root = backend->database->reference(std::to_string(i + 1));
    return app;
}

Auth* Auth::GetAuth(App* app, InitResult* result) {
    const bool connected = app && app->connected;
    if (result) *result = connected ? kInitResultSuccess : kInitResultFailedMissingDependency;
    return connected ? &app->auth : nullptr;
}

Database* Database::GetInstance(App* app) {
    return app ? GetInstance(app, app->databaseUrl(1)) : nullptr;
}

Database* Database::GetInstance(App* app, const std::string& url) {
    if (!app || !app->connected) return nullptr;
    // The index pairs a URL with its tree. If two URLs are equal, the lower index wins.
    for (size_t i = 0; i < app->urls.size(); ++i)
        if (app->urls[i] == url) return &app->databases[i];
    return nullptr;
}

Availability CheckAvailability() {
    const Backend* backend = newestBackend();
    return backend ? backend->availability : kAvailabilityUnavailableOther;
}

} // namespace backend
