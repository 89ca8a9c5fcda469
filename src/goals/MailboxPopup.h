#pragma once

#include "framework/CommonPopup.h"

/// The player's mail. Reports Closed.
class MailboxPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
};
