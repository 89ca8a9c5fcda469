#pragma once

#include "framework/CommonPopup.h"
#include "framework/Delegates.h"

/// The gifts that were sent to the player from outside the game, received one at a time. Reports Closed.
class MailboxPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void onExit() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

private:
    void setScroll();
    /// A row is tagged with its mail's key.
    void initPanel(int key, int row);
    void setTouchPanel(Node* row, Vec2 point);

    void reload();
    void checkNetworkData(float dt);
    void endReload();

    ScrollLayer* list = nullptr;
};
