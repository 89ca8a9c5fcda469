/*
 * Keeps a view of the node for each listener and passes reads, writes and transactions to the
 * store's worker. A write changes the loaded views and queues events at once, then stays in
 * `uncommitted` until its job completes. A report from the store replaces a view, and the
 * uncommitted writes are replayed on top. Events wait for deliverEvents, so a write does not call
 * listeners itself. Writes must complete in the order they were sent, since `committed` takes the
 * front of the queue.
 */
#include "platform/backend/DatabaseClient.h"

namespace backend {
namespace {
/// Echoes of what callbacks write are delivered in the same frame, up to this depth.
constexpr int kDeliveryRounds = 16;
} // namespace

DatabaseReference DatabaseClient::reference(std::string path) {
    DatabaseReference reference;
    // A weak pointer, so references do not keep the client alive. The client must be owned by a
    // shared_ptr for this to work.
    reference.client = weak_from_this();
    reference.path = std::move(path);
    return reference;
}

Future<void> DatabaseClient::write(tree::Write checkedWrite) {
    // Shared by the queue here and the job on the store's thread, and const because both read it.
    const auto write = std::make_shared<const tree::Write>(std::move(checkedWrite));
    uncommitted.push_back(write);
    // A view that is not loaded yet is skipped. It gets this write when refresh replays
    // `uncommitted`.
    for (auto& [id, watch] : watches)
        if (watch.loaded) queueEvents(id, watch, applyChanges(watch, write->changes));

    const Promise<void> promise;
    worker.add(
        Store::Access::Write,
        [write, clock = clock](Store& store) {
            // The time is taken on the store's thread and returned, so that `committed` derives
            // the same stamps for the views as the store received.
            const int64_t time = clock();
            for (const tree::Change& change : write->changes)
                store.apply(change);
            for (const tree::Change& stamp : write->stamps(time))
                store.apply(stamp);
            return time;
        },
        [this, promise](int64_t time) {
            // Comes before succeed, which may run a handler at once. A handler that writes then
            // finds the views already stamped.
            committed(time);
            promise.succeed();
        });
    return promise.future();
}

void DatabaseClient::committed(int64_t time) {
    const Changes stamps = uncommitted.front()->stamps(time);
    uncommitted.pop_front();
    if (stamps.empty()) return;

    for (auto& [id, watch] : watches) {
        if (!watch.loaded) continue;
        const Touched touched = applyChanges(watch, stamps);
        if (touched.empty()) continue;
        // The stamps belong to an older write and may have covered newer values, so the later
        // writes are laid on top again. If a later write removed child x, the stamp brings x back,
        // the replay removes it, and queueEvents finds nothing to tell.
        for (const auto& later : uncommitted)
            applyChanges(watch, later->changes);
        queueEvents(id, watch, touched);
    }
}

Future<void> DatabaseClient::transact(const std::string& path,
                                      std::function<Variant(const Variant&)> change) {
    const Promise<void> promise;
    // Reading, changing and setting happen in one job, so no other job's write falls in between.
    // The listeners' views are not touched here.
    worker.add(
        Store::Access::Write,
        [path, change = std::move(change)](Store& store) -> std::string {
            try {
                store.set(path, change(store.get(path)));
                return {};
            } catch (const std::invalid_argument& refusal) {
                // The exception is turned into text here, and the completion uses it to fail the
                // promise on the engine thread.
                return refusal.what();
            }
        },
        [promise](std::string refusal) {
            if (refusal.empty()) return promise.succeed();
            promise.fail(kErrorInvalidValue, std::move(refusal));
        });
    return promise.future();
}

Future<DataSnapshot> DatabaseClient::read(const Query& query) {
    DatabaseReference source = reference(query.path);
    // Lets the snapshot's children() sort as the query did. The limit is not needed there, as the
    // value already holds just the chosen children.
    source.orderBy = query.orderBy;
    const Promise<DataSnapshot> promise;
    worker.add(
        Store::Access::Read,
        [path = query.path, orderBy = query.orderBy, limit = query.limit](Store& store) {
            return tree::toReadForm(limit > 0 ? store.readLast(path, orderBy, limit) : store.read(path));
        },
        [promise, source](Variant value) { promise.succeed(DataSnapshot(source, std::move(value))); });
    return promise.future();
}

void DatabaseClient::attach(const std::string& path, ChildListener* listener) {
    // Attaching the same listener to the same node again changes nothing, so its children are not
    // announced twice.
    for (const auto& [id, watch] : watches)
        if (watch.listener == listener && watch.path == path) return;
    listener->client = weak_from_this();
    watches[nextWatchId] = {path, listener, false, {}};
    // Ids are not reused, so a late report or event for a detached watch cannot reach a newer one.
    worker.watch(nextWatchId++, path);
}

void DatabaseClient::detach(const std::string& path, const ChildListener* listener) {
    std::erase_if(watches, [&](const auto& entry) {
        const auto& [id, watch] = entry;
        const bool matches =
            (path.empty() || watch.path == path) && (!listener || watch.listener == listener);
        if (matches) worker.unwatch(id);
        return matches;
    });
}

void DatabaseClient::refresh(uint64_t watchId, Variant stored) {
    const auto found = watches.find(watchId);
    // The watch may have been detached while the report was on its way.
    if (found == watches.end()) return;
    Watch& watch = found->second;

    const Children before = std::exchange(watch.children, {});
    for (auto& [key, child] : stored.mutable_map())
        watch.children.emplace(key, std::move(child));
    // The stored value may lack writes still on their way. Without the replay, a listener would
    // see its own recent write undone.
    for (const auto& write : uncommitted)
        applyChanges(watch, write->changes);
    watch.loaded = true;

    Touched touched;
    for (const auto& [key, child] : before) {
        const auto now = watch.children.find(key);
        // Only real differences count, so a report that merely confirms the view queues no events.
        // On the first load `before` is empty and every child counts as added.
        if (now == watch.children.end() || now->second != child) touched.emplace(key, true);
    }
    for (const auto& [key, child] : watch.children)
        if (!before.contains(key)) touched.emplace(key, false);
    queueEvents(watchId, watch, touched);
}

// Lays changes over a view and returns the keys they reach. A change may lie below the watched
// node, at it or above it. As emplace keeps the first entry for a key, the flag tells whether the
// child existed before the whole batch.
DatabaseClient::Touched DatabaseClient::applyChanges(Watch& watch, const Changes& changes) {
    Touched touched;
    for (const auto& [path, value] : changes) {
        if (tree::isBelow(path, watch.path)) {
            // For the watch "1/a" and the change "1/a/b/c" this is "b/c": child "b" is touched and
            // the value is put at "c" inside it.
            const auto inside = std::string_view(path).substr(watch.path.size() + 1);
            const auto [child, isNew] = watch.children.try_emplace(std::string(tree::firstKey(inside)));
            touched.emplace(child->first, !isNew);
            tree::put(child->second, tree::withoutFirstKey(inside), value);
            // A child left without a value is no child. Its key stays in `touched`, from which
            // queueEvents makes the removal.
            if (child->second.is_null()) watch.children.erase(child);
        } else if (path == watch.path || tree::isBelow(watch.path, path)) {
            // For the watch "1/a/b" and the change "1/a" this is "b". If the paths are equal it is
            // empty, and the min keeps substr from starting past the end and throwing.
            const auto wayDown =
                std::string_view(watch.path).substr(std::min(path.size() + 1, watch.path.size()));
            const Variant::Map& replacement = tree::find(value, wayDown).map();
            // Old keys go in first with true, so a child in both the old and the new value is
            // reported as changed, not added.
            for (const auto& [key, child] : watch.children)
                touched.emplace(key, true);
            for (const auto& [key, child] : replacement)
                touched.emplace(key, false);
            watch.children = Children(replacement.begin(), replacement.end());
        }
    }
    return touched;
}

void DatabaseClient::queueEvents(uint64_t watchId, const Watch& watch, const Touched& touched) {
    for (const auto& [key, existed] : touched) {
        const auto child = watch.children.find(key);
        if (child == watch.children.end()) {
            // A child that came and went within the changes did not exist before, so it gives no
            // event.
            if (existed) events.push_back({watchId, EventKind::Removed, key, {}, {}});
            continue;
        }
        // Taken from the view as it is now and copied, because the view may change before
        // delivery. An empty text marks the first child.
        std::string previous = child == watch.children.begin() ? "" : std::prev(child)->first;
        events.push_back({watchId, existed ? EventKind::Changed : EventKind::Added, key, child->second,
                          std::move(previous)});
    }
}

void DatabaseClient::deliverEvents() {
    // The exchange empties the queue first, so callbacks that write add to a fresh vector, not the
    // one being walked. What is left after the last round waits for the next frame.
    for (int round = 0; round < kDeliveryRounds && !events.empty(); ++round)
        for (Event& event : std::exchange(events, {}))
            deliver(event);
}

void DatabaseClient::deliver(Event& event) {
    // Looked up for each event, because an earlier callback may have detached or deleted the
    // listener.
    const auto found = watches.find(event.watchId);
    if (found == watches.end()) return;

    ChildListener& listener = *found->second.listener;
    const DataSnapshot child(reference(tree::join(found->second.path, event.key)),
                             tree::toReadForm(std::move(event.value)));
    const char* previous = event.previousKey.empty() ? nullptr : event.previousKey.c_str();
    // Nothing touches the listener after its callback, which may delete it. `previous` points into
    // the event and is good only during the call.
    switch (event.kind) {
    case EventKind::Added: return listener.OnChildAdded(child, previous);
    case EventKind::Changed: return listener.OnChildChanged(child, previous);
    case EventKind::Removed: return listener.OnChildRemoved(child);
    }
}

} // namespace backend
