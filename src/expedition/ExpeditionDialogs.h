// The content of the purchase dialogs of the dungeon screen and the party popup, and how the expedition's
// popups go.
#pragma once

#include "framework/InfomationPopup.h"
#include "state/Codes.h"

#include <cstdint>

namespace expeditionDialog {

/// "Price: 1,000" centred at (252, 150), and the currency's icon at half size just after its right end.
void addPriceLine(InfomationPopup* dialog, MoneyType money, int64_t amount);

/// Buy, reporting `code`, when the player has the money; else a dimmed button that only closes and reads
/// `shortText`.
void addBuyButton(InfomationPopup* dialog, MoneyType money, int64_t amount, int code, int shortText);

/// Takes the popup off the screen at once, input first. Unlike `CommonPopup::close`, whoever hears of it
/// afterwards no longer finds it in the tree.
void leave(CommonPopup& popup);
/// Leaves, and then tells the delegate; once.
void leaveAndReport(CommonPopup& popup, int code, int value = 0);

} // namespace expeditionDialog
