#pragma once

#include "platform/backend/Future.h"
#include "platform/backend/Variant.h"

namespace backend {

class App;
class DatabaseClient;
class DataSnapshot;

enum Error { kErrorNone = 0, kErrorInvalidKey = 1, kErrorInvalidValue = 2 };

/// Hears of every write as it is sent, before the store has it. Tests use one; there is none by default.
class WriteObserver {
public:
    enum class Kind { Set, Update, Transaction };
    virtual ~WriteObserver() = default;
    /// `value` is the new value of a set (null removes), the children of an update, null for a transaction.
    virtual void written(Kind kind, const std::string& path, const Variant& value) = 0;
};
void setWriteObserver(WriteObserver* observer);

/// Hears of the children of one node. Calls come on the engine thread at the start of a frame, never
/// inside the call that caused them and never after a detach. They may write, detach and delete the
/// listener. `previousSibling` is null for the first child.
class ChildListener {
public:
    /// Detaches the listener from every node.
    virtual ~ChildListener();
    virtual void OnChildAdded(const DataSnapshot& child, const char* previousSibling) = 0;
    virtual void OnChildChanged(const DataSnapshot& child, const char* previousSibling) = 0;
    virtual void OnChildMoved(const DataSnapshot& /*child*/, const char* /*previousSibling*/) {}
    virtual void OnChildRemoved(const DataSnapshot& /*child*/) {}
    virtual void OnCancelled(const Error& /*error*/, const char* /*message*/) {}

private:
    friend class DatabaseClient;
    std::weak_ptr<DatabaseClient> client;
};

/// What to read: a node, or the last few of its children in the order of one of their values.
class Query {
public:
    /// False for a reference that was never opened or whose path holds a bad key.
    bool is_valid() const;

    Query OrderByChild(std::string key) const;
    Query LimitToLast(size_t count) const;

    /// Reads once, seeing every earlier write. An absent node succeeds with a null value.
    Future<DataSnapshot> GetValue() const;

protected:
    friend class DatabaseClient;
    friend class DataSnapshot;

    std::weak_ptr<DatabaseClient> client;
    std::string path; ///< The tree's number, then the keys, joined by '/'.
    bool badKey = false;
    std::string orderBy;
    size_t limit = 0;
};

/// The address of a node. Writes through one that was never opened do nothing.
/// A key must not be empty or hold . $ # [ ] or a control character; using one fails the operation.
class DatabaseReference : public Query {
public:
    /// `childPath` is one key or several joined by '/'.
    DatabaseReference Child(std::string_view childPath) const;
    DatabaseReference GetParent() const;
    /// Empty for a root.
    std::string key() const;

    /// Replaces the node. Null or an empty container deletes it.
    Future<void> SetValue(const Variant& value) const;
    /// Replaces the named descendants, all or none. The paths may have several keys and a leading '/'.
    Future<void> UpdateChildren(const Variant::Map& values) const;
    /// Replaces the node by what `change` makes of its stored value, with no other writer in between.
    /// `change` runs on another thread, perhaps more than once. Not for a node that has a listener.
    Future<void> RunTransaction(std::function<Variant(const Variant& stored)> change) const;
    Future<void> RemoveValue() const { return SetValue(Variant::Null()); }

    /// The listener, which is not owned, first gets "added" for every child that the node has.
    void AddChildListener(ChildListener* listener) const;
    void RemoveAllChildListeners() const;
};

/// The value that a node had at one moment. Children keyed 0 to n-1 read as a vector, others as a map.
class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(DatabaseReference reference, Variant value);

    std::string key() const { return reference.key(); }
    const Variant& value() const { return data; }
    bool exists() const { return !data.is_null(); }
    const DatabaseReference& GetReference() const { return reference; }

    DataSnapshot Child(std::string_view key) const;
    /// Integer keys first, in numeric order; for an ordered query, lowest value first.
    std::vector<DataSnapshot> children() const;
    size_t children_count() const { return data.vector().size() + data.map().size(); }

private:
    DatabaseReference reference;
    Variant data;
};

/// One of the three trees. Owned by its App.
class Database {
public:
    /// The first tree. Null when the store could not be opened.
    static Database* GetInstance(App* app);
    /// The tree of that URL (see `App::databaseUrl`); null for an unknown one.
    static Database* GetInstance(App* app, const std::string& url);

    DatabaseReference GetReference() const { return root; }
    DatabaseReference GetReference(std::string_view path) const { return root.Child(path); }

private:
    friend class App;
    DatabaseReference root;
};

} // namespace backend
