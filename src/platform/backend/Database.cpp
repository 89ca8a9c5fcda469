/*
 * Builds queries and references as plain values and turns their operations into calls on the
 * DatabaseClient. Navigating does not touch the store: a bad key just sets a flag, which a later
 * read or write reports as a failed future. Reads and writes first lock the weak client pointer
 * and return an invalid future if the client is gone. Accepted writes are told to the observer
 * before they are sent on.
 */
#include "platform/backend/Database.h"

#include "platform/backend/DatabaseClient.h"
#include "platform/engine/Log.h"

namespace backend {
namespace {

// Drops one slash at most: "/a/b" gives "a/b", but "//a" gives "/a".
std::string_view withoutLeadingSlash(std::string_view path) {
    return path.substr(path.starts_with('/') ? 1 : 0);
}

/// Also logged, as the game does not look at the results of its writes.
template <class T>
Future<T> refuse(Error error, const std::string& path) {
    const char* message = error == kErrorInvalidKey ? "Invalid database key" : "Invalid database value";
    logError("%s below %s", message, path.c_str());
    // The promise is completed before the caller has its future, so a handler given to
    // OnCompletion runs at once, not in a later frame.
    const Promise<T> promise;
    promise.fail(error, message);
    return promise.future();
}

WriteObserver* g_writeObserver = nullptr;

/// `value` is made only when there is somebody to tell.
template <class Value>
void tell(WriteObserver::Kind kind, const std::string& path, const Value& value) {
    if (g_writeObserver) g_writeObserver->written(kind, path, Variant(value));
}

template <class Value>
Future<void> send(DatabaseClient& client, tree::Write write, const std::string& path,
                  WriteObserver::Kind kind, const Value& value) {
    // Faults are sorted out before tell, so a refused write reaches neither the observer nor the
    // listeners' views.
    switch (write.fault) {
    case tree::Write::Fault::BadKey: return refuse<void>(kErrorInvalidKey, path);
    case tree::Write::Fault::BadValue: return refuse<void>(kErrorInvalidValue, path);
    default: tell(kind, path, value); return client.write(std::move(write));
    }
}

} // namespace

void setWriteObserver(WriteObserver* observer) {
    g_writeObserver = observer;
}

ChildListener::~ChildListener() {
    // The empty path matches every node, so one call removes all of this listener's watches. The
    // pointer is empty if the listener was never attached.
    if (const auto database = client.lock()) database->detach({}, this);
}

bool Query::is_valid() const {
    return !badKey && !client.expired();
}

Query Query::OrderByChild(std::string key) const {
    Query query = *this;
    // Or-ed in, so that a good key here cannot clear an earlier fault.
    query.badKey |= !tree::isValidKey(key);
    query.orderBy = std::move(key);
    return query;
}

Query Query::LimitToLast(size_t count) const {
    Query query = *this;
    // Zero means no limit: DatabaseClient::read then reads the whole node.
    query.limit = count;
    return query;
}

Future<DataSnapshot> Query::GetValue() const {
    const auto database = client.lock();
    if (!database) return {};
    return badKey ? refuse<DataSnapshot>(kErrorInvalidKey, path) : database->read(*this);
}

DatabaseReference DatabaseReference::Child(std::string_view childPath) const {
    childPath = withoutLeadingSlash(childPath);
    // Built afresh, not copied, so that the order and limit of a query do not pass to its
    // children.
    DatabaseReference child;
    child.client = client;
    child.badKey = badKey || !tree::isValidPath(childPath);
    // After a bad key the path stays at the last good node, which the error log names. Child("x#")
    // on "1/a" keeps "1/a", and the flag passes on to further children.
    child.path = child.badKey ? path : tree::join(path, childPath);
    return child;
}

DatabaseReference DatabaseReference::GetParent() const {
    DatabaseReference parent = *this;
    // A root is its own parent. Cutting its last key would remove the tree's number.
    if (!key().empty()) parent.path = tree::withoutLastKey(path);
    return parent;
}

std::string DatabaseReference::key() const {
    // The tree's number is dropped first, so "1/a/b" gives "b" and the root "1" gives an empty key
    // instead of "1".
    return std::string(tree::lastKey(tree::withoutFirstKey(path)));
}

Future<void> DatabaseReference::SetValue(const Variant& value) const {
    const auto database = client.lock();
    if (!database) return {};
    if (badKey) return refuse<void>(kErrorInvalidKey, path);

    tree::Write write(database->now());
    write.add(path, value);
    return send(*database, std::move(write), path, WriteObserver::Kind::Set, value);
}

Future<void> DatabaseReference::RunTransaction(std::function<Variant(const Variant&)> change) const {
    const auto database = client.lock();
    if (!database) return {};
    if (badKey) return refuse<void>(kErrorInvalidKey, path);
    // The observer gets null because the new value is not known until `change` runs on the store's
    // thread.
    tell(WriteObserver::Kind::Transaction, path, Variant::Null());
    return database->transact(path, std::move(change));
}

Future<void> DatabaseReference::UpdateChildren(const Variant::Map& values) const {
    const auto database = client.lock();
    if (!database) return {};

    tree::Write write(database->now());
    for (const auto& [childPath, value] : values) {
        DatabaseReference child = Child(childPath);
        // Returns before anything is sent, so one bad path refuses the whole update.
        if (child.badKey) return refuse<void>(kErrorInvalidKey, path);
        write.add(std::move(child.path), value);
    }
    return send(*database, std::move(write), path, WriteObserver::Kind::Update, values);
}

void DatabaseReference::AddChildListener(ChildListener* listener) const {
    if (listener && is_valid()) client.lock()->attach(path, listener);
}

void DatabaseReference::RemoveAllChildListeners() const {
    // Covers the listeners attached to exactly this path. Those on descendants stay.
    if (is_valid()) client.lock()->detach(path, nullptr);
}

DataSnapshot::DataSnapshot(DatabaseReference reference, Variant value)
    : reference(std::move(reference)), data(std::move(value)) {}

DataSnapshot DataSnapshot::Child(std::string_view key) const {
    // Indices are compared as text, so "1" finds the second element but "01" does not.
    for (size_t i = 0; i < data.vector().size(); ++i)
        if (std::to_string(i) == key) return {reference.Child(key), data.vector()[i]};
    return {reference.Child(key), data[key]};
}

std::vector<DataSnapshot> DataSnapshot::children() const {
    std::vector<DataSnapshot> snapshots;
    // DatabaseClient::read puts the query's orderBy into this reference, which is how a snapshot
    // knows its order. References made by Child lack it, so grandchildren come in key order.
    for (const auto& [key, child] : tree::orderedChildren(data, reference.orderBy))
        snapshots.emplace_back(reference.Child(key), *child);
    return snapshots;
}

} // namespace backend
