/*
 * Runs jobs against the store on a separate thread and brings the results back. A submitted frame
 * waits in a queue until attempt drains it into the backlog and the watches, runs everything in
 * one transaction and queues an outcome for the engine thread. A StoreError leaves the backlog in
 * place for the next attempt. Code that needs both mutexes takes storeMutex first and queueMutex
 * inside it.
 */
#include "platform/backend/StoreWorker.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <utility>

namespace backend {
namespace {
using namespace std::chrono_literals;
constexpr auto kPollInterval = 100ms; // How soon another process's write is noticed.
constexpr auto kRetryInterval = 500ms;
constexpr auto kBusyWait = 100ms;
} // namespace

StoreWorker::StoreWorker(std::unique_ptr<Store> openStore) : store(std::move(openStore)) {
    // Keeps an attempt from holding storeMutex for the full patience, which would block settle as
    // well; the loop retries instead.
    store->setPatience(kBusyWait);
    thread = std::thread(&StoreWorker::loop, this);
}

StoreWorker::~StoreWorker() {
    {
        const std::lock_guard lock(queueMutex);
        // Set under the lock, or the worker could miss it between testing the condition and going
        // to sleep.
        stopping = true;
    }
    wake.notify_one();
    thread.join();

    // Without watches the last attempt does nothing unless jobs are left.
    watches.clear();
    store->setPatience(Store::kPatience);
    if (const auto error = attempt()) logError("The latest progress could not be saved. %s", error->what());
}

void StoreWorker::submit() {
    if (frame.empty()) return;
    {
        const std::lock_guard lock(queueMutex);
        submitted.push_back(std::exchange(frame, {}));
    }
    wake.notify_one();
}

std::vector<StoreWorker::Outcome> StoreWorker::takeOutcomes() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(outcomes, {});
}

void StoreWorker::loop() {
    // The attempt runs as the loop's step, after the body has released queueMutex, which it locks
    // itself.
    for (bool failed = false;; failed = attempt().has_value()) {
        std::unique_lock lock(queueMutex);
        // After a failure new submissions do not end the wait, so retries stay spaced out. A plain
        // timeout still leads to an attempt, which is how foreign commits are noticed.
        wake.wait_for(lock, failed ? kRetryInterval : kPollInterval,
                      [&] { return stopping || (!failed && !submitted.empty()); });
        if (stopping) return;
    }
}

std::optional<StoreError> StoreWorker::attempt() {
    const std::lock_guard lock(storeMutex);
    takeSubmitted();
    if (backlog.empty() && watches.empty()) return std::nullopt;
    try {
        publish(runBacklog());
        problemTold = false;
        return std::nullopt;
    } catch (const StoreError& error) {
        // A lasting problem is told once until an attempt succeeds; a busy store is not reported.
        if (error.kind != StoreError::Busy && !std::exchange(problemTold, true)) publish({{}, {}, error});
        return error;
    }
}

void StoreWorker::takeSubmitted() {
    std::vector<Batch> batches;
    {
        const std::lock_guard lock(queueMutex);
        batches.swap(submitted);
    }
    for (Batch& batch : batches) {
        for (WatchChange& change : batch.watchChanges) {
            if (change.path.empty())
                watches.erase(change.id);
            else
                watches[change.id].path = std::move(change.path);
        }
        std::ranges::move(batch.jobs, std::back_inserter(backlog));
    }
}

StoreWorker::Outcome StoreWorker::runBacklog() {
    // A single writing job makes the whole transaction a write.
    const bool writes =
        std::ranges::any_of(backlog, [](const auto& job) { return job->access == Store::Access::Write; });
    Outcome outcome;
    int64_t version = 0;
    store->transact(writes ? Store::Access::Write : Store::Access::Read, [&] {
        version = store->foreignVersion();
        for (const auto& [id, watch] : watches)
            if (!watch.reported || version != seenVersion)
                outcome.watchedValues.emplace_back(id, store->read(watch.path));
        for (const auto& job : backlog)
            job->run(*store);
    });
    // From here on the commit has succeeded. Had transact thrown, the version, the flags and the
    // backlog would be unchanged, so the retry reads the same watches and runs the same jobs
    // again.
    seenVersion = version;
    for (auto& [id, watch] : watches)
        watch.reported = true;
    outcome.jobs.swap(backlog);
    return outcome;
}

void StoreWorker::publish(Outcome outcome) {
    if (outcome.watchedValues.empty() && outcome.jobs.empty() && !outcome.problem) return;
    const std::lock_guard lock(queueMutex);
    outcomes.push_back(std::move(outcome));
}

} // namespace backend
