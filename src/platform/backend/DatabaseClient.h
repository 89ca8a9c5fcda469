#pragma once

#include "platform/backend/Database.h"
#include "platform/backend/StoreWorker.h"

#include <deque>

namespace backend {

/// The engine thread's side of the database.
///
/// Each listener has a view of its node: what the store last reported, with this process's uncommitted
/// writes laid over it. Own writes change the view at once, so however slow the disk is, the last event
/// of a frame's delivery is never older than the game's last write.
class DatabaseClient : public std::enable_shared_from_this<DatabaseClient> {
public:
    DatabaseClient(StoreWorker& worker, std::function<int64_t()> clock)
        : worker(worker), clock(std::move(clock)) {}

    DatabaseReference reference(std::string path);
    int64_t now() const { return clock(); }

    Future<void> write(tree::Write write);
    Future<void> transact(const std::string& path, std::function<Variant(const Variant&)> change);
    Future<DataSnapshot> read(const Query& query);

    void attach(const std::string& path, ChildListener* listener);
    /// An empty path stands for every node, a null listener for every listener.
    void detach(const std::string& path, const ChildListener* listener);

    /// Takes in what the store reported for a watch.
    void refresh(uint64_t watchId, Variant stored);
    void deliverEvents();

private:
    using Children = std::map<std::string, Variant, tree::KeyOrder>;
    using Changes = std::vector<tree::Change>;
    /// The keys that some changes reach, each with whether it existed before them.
    using Touched = std::map<std::string, bool, tree::KeyOrder>;

    struct Watch {
        std::string path;
        ChildListener* listener = nullptr;
        bool loaded = false;
        Children children;
    };
    enum class EventKind { Added, Changed, Removed };
    struct Event {
        uint64_t watchId;
        EventKind kind;
        std::string key;
        Variant value;
        std::string previousKey;
    };

    static Touched applyChanges(Watch& watch, const Changes& changes);
    void committed(int64_t time);
    void queueEvents(uint64_t watchId, const Watch& watch, const Touched& touched);
    void deliver(Event& event);

    StoreWorker& worker;
    std::function<int64_t()> clock;
    std::map<uint64_t, Watch> watches;
    uint64_t nextWatchId = 1;
    std::deque<std::shared_ptr<const tree::Write>> uncommitted;
    std::vector<Event> events;
};

} // namespace backend
