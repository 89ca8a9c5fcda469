#pragma once

#include "framework/CommonPopup.h"

#include <deque>

/// Presents newly won things (heroes, truck skins, recipes, items) one at a time. A second after each
/// appears, a tap moves on; after the last it reports Closed.
class OpenEventPopup : public CommonPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;

    void insertNewItem(int objectId) { queue.push_back(objectId); }
    /// Presents the first id of the queue. With none it ends at the next tick.
    void start();
    /// From now on a tap counts.
    void show() { takesTaps = true; }
    /// Clears what is presented and goes on to the next, or closes.
    void end();

private:
    void addPicture(int objectId);

    Node* content = nullptr;
    std::deque<int> queue;
    bool takesTaps = false;
};
