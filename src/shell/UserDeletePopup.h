#pragma once

#include "framework/TextEntryPopup.h"

/// Deletes the account once the player has typed the word that it asks for.
class UserDeletePopup : public TextEntryPopup {
public:
    bool init() override;

private:
    void submit(const std::string& text) override;
};
