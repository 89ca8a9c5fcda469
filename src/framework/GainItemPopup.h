#pragma once

#include "framework/CommonPopup.h"

/// The loot list in the screen's bottom left corner: rows slide in one at a time and fade after two seconds.
/// It lets all input pass.
class GainItemPopup : public CommonPopup {
public:
    bool init() override;
    void update(float dt) override;

    /// Queues a row.
    void addItem(int itemId, int count) { pendingItems.push_back({nullptr, 0, itemId, count}); }
    /// Shows a row at once.
    void showItem(int itemId, int count);

private:
    struct itemData {
        Sprite* row; ///< Null while pending.
        float time;  ///< Seconds left to stay, or to wait.
        int itemId;
        int count;
    };

    void ageRows(float dt);
    void showNextPending(float dt);

    std::vector<itemData> shownRows;
    std::vector<itemData> pendingItems;
};
