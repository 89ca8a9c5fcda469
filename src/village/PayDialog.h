// The village's purchase dialogs: a question, its price and a button to pay.
#pragma once

#include "framework/Dialogs.h"

namespace village {

/// The question's look in most of the village's dialogs.
ui::Style questionStyle(float size);

/// The question at the top, the price line below it with the currency's icon to its right, and Buy when the
/// player has enough, else a button that only closes. Reports (`code`, `value`) for Buy; takes nothing.
InfomationPopup* askToPay(const ui::Opener& opener, const ui::Words& question, const ui::Style& style,
                          ui::Price price, int code, int value = 0);

} // namespace village
