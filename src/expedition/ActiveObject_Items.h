#pragma once

#include "expedition/ActiveObject.h"

/// A heap of ingredients that falls from the balloon and waits in the street.
class ActiveObject_Items : public ActiveObject {
public:
    void setItems(int id, int count, Vec2 from, Vec2 to);
    /// Gives the player the heap, once, and removes it.
    void setEffect() override;

    /// When the restaurant picks it up by itself, on the server clock.
    int64_t expireTime = 0;

private:
    int itemId = 0;
    int itemCount = 0;
};
