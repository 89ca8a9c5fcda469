#pragma once

#include "framework/CommonPopup.h"

/// Decides a ConfirmPopup's title, whether it has a close button, and what OK does.
enum class ConfirmPopupType {
    Notice = 0,
    ForcedUpdate = 1,   ///< OK opens the store page, and the dialog stays.
    OptionalUpdate = 2, ///< The same.
    ReentryCause = 3,   ///< Has no title of its own.
    FatalError = 4,     ///< OK leaves the game.
    NoConnection = 5,
    Info = 6,
    Banned = 7,
    Logout = 8,      ///< OK reports the type as its value.
    LogoutAgain = 9, ///< The same.
};

/// A small dialog with one text and an OK button. Reports Ok, or Closed from its close button.
class ConfirmPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    void setText(const ui::Words& text);
    /// Call it once.
    void setPopupType(ConfirmPopupType type);

private:
    void confirm();

    ConfirmPopupType popupType = ConfirmPopupType::Notice;
};
