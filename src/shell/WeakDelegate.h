#pragma once

#include "platform/engine/Ref.h"

/// A pointer to whoever waits for a late answer. If that is a node, it reads null once the node is freed,
/// so a screen that goes away need not clear it.
template <class Interface>
class WeakDelegate {
public:
    WeakDelegate& operator=(Interface* listener) {
        auto* asRef = dynamic_cast<Ref*>(listener);
        pointer = listener;
        life = asRef;
        isWatched = asRef != nullptr;
        return *this;
    }

    Interface* get() const { return isWatched && !life ? nullptr : pointer; }
    Interface* operator->() const { return get(); }
    operator Interface*() const { return get(); }

private:
    Interface* pointer = nullptr;
    Handle<Ref> life;
    bool isWatched = false;
};
