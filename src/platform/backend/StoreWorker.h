#pragma once

#include "platform/backend/Store.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace backend {

/// The thread that owns the store. The engine thread collects a frame's jobs and submits them; they run
/// in order in one transaction, again if it fails, and come back to be finished on the engine thread.
class StoreWorker {
public:
    struct Job {
        Store::Access access = Store::Access::Read;
        virtual ~Job() = default;
        virtual void run(Store& store) = 0;
        virtual void finish() = 0;
    };

    /// What one transaction, or one failure, has to tell.
    struct Outcome {
        /// By watch id: nodes newly watched or perhaps changed by another process, as they were before the
        /// jobs.
        std::vector<std::pair<uint64_t, Variant>> watchedValues;
        std::vector<std::unique_ptr<Job>> jobs;
        std::optional<StoreError> problem;
    };

    explicit StoreWorker(std::unique_ptr<Store> store);
    /// Stores what was submitted, waiting for a busy store.
    ~StoreWorker();

    /// `work(store)` runs on the store's thread; `finish` gets its result on the engine thread.
    template <class Work, class Finish>
    void add(Store::Access access, Work work, Finish finish) {
        struct TypedJob : Job {
            TypedJob(Work work, Finish finish) : work(std::move(work)), done(std::move(finish)) {}
            void run(Store& store) override { result = work(store); }
            void finish() override { done(std::move(result)); }
            Work work;
            Finish done;
            std::invoke_result_t<Work, Store&> result{};
        };
        frame.jobs.push_back(std::make_unique<TypedJob>(std::move(work), std::move(finish)));
        frame.jobs.back()->access = access;
    }

    void watch(uint64_t id, std::string path) { frame.watchChanges.push_back({id, std::move(path)}); }
    void unwatch(uint64_t id) { frame.watchChanges.push_back({id, {}}); }

    void submit();
    /// Makes one attempt at everything submitted, on the calling thread.
    void settle() { attempt(); }
    std::vector<Outcome> takeOutcomes();

private:
    struct WatchChange {
        uint64_t id;
        std::string path; ///< Empty ends the watch.
    };
    struct Batch {
        std::vector<WatchChange> watchChanges;
        std::vector<std::unique_ptr<Job>> jobs;
        bool empty() const { return watchChanges.empty() && jobs.empty(); }
    };
    struct Watch {
        std::string path;
        bool reported = false;
    };

    void loop();
    std::optional<StoreError> attempt();
    void takeSubmitted();
    Outcome runBacklog();
    void publish(Outcome outcome);

    Batch frame; // Engine thread only.

    std::mutex queueMutex;
    std::condition_variable wake;
    std::vector<Batch> submitted;
    std::vector<Outcome> outcomes;
    bool stopping = false;

    std::mutex storeMutex;
    std::unique_ptr<Store> store;
    std::vector<std::unique_ptr<Job>> backlog;
    std::map<uint64_t, Watch> watches;
    int64_t seenVersion = 0;
    bool problemTold = false;

    std::thread thread;
};

} // namespace backend
