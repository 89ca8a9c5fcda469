#pragma once

#include "platform/engine/Node.h"

/// A slain monster's loot: it hops, waits, flies to the bag and then reports.
class DropObject : public Node {
public:
    /// Starts the flight from where the figure stands. An id without an icon never reports.
    void setItem(int id, int count);
    void setEndAction();

    std::function<void(int count, int itemId, int grade)> gainCallback;

private:
    int itemCount = 0;
    int itemId = 0;
};
