#pragma once

#include "platform/engine/Layer.h"

/// A heap of ingredients that falls from the balloon and waits in the street.
class ActiveObject_Items : public Layer {
public:
    void setItems(int id, int count, Vec2 from, Vec2 to);
    /// Gives the player the heap, once, and removes it.
    void setEffect();

    /// When the restaurant picks it up by itself, on the server clock.
    int64_t expireTime = 0;

private:
    int itemId = 0;
    int itemCount = 0;
    bool fired = false;
};
