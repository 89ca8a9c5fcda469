/*
 * Puts a price and a matching button into purchase dialogs, and takes popups off the screen, where
 * the parent pointer tells whether a popup has already gone.
 */
#include "expedition/ExpeditionDialogs.h"

#include "framework/Delegates.h"
#include "framework/Formatting.h"
#include "framework/Ui.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"

namespace expeditionDialog {

namespace {
constexpr Vec2 kPriceLine{252, 150};
constexpr float kPriceSize = 24;
constexpr float kIconGap = 14;
constexpr float kIconDrop = 2;
constexpr float kIconScale = 0.5f;
} // namespace

void addPriceLine(InfomationPopup* dialog, MoneyType money, int64_t amount) {
    Label* line = ui::addLabel(dialog->mainPopup, tr(Text::PriceLine, GameUtil::long2comma(amount)),
                               ui::text(kPriceSize, Colors::Maroon), kPriceLine);
    ui::addSprite(
        dialog->mainPopup, ui::moneyIcon(money),
        ui::at(kPriceLine.x + line->getWidth() / 2 + kIconGap, kPriceLine.y - kIconDrop).scale(kIconScale));
}

void addBuyButton(InfomationPopup* dialog, MoneyType money, int64_t amount, int code, int shortText) {
    // Without the money the button sends the plain closing code, so the caller's purchase code
    // cannot arrive.
    if (UserInventory::getInstance()->canAfford(money, amount))
        dialog->addButton(code, DialogButtonStyle::Confirm, Text::Buy);
    else
        dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Dimmed, shortText);
}

void leave(CommonPopup& popup) {
    popup.setTouchEnabled(false);
    popup.removeFromParent();
}

void leaveAndReport(CommonPopup& popup, int code, int value) {
    // leave clears the parent, so a second press reports nothing.
    if (!popup.getParent()) return;
    leave(popup);
    popup.report(code, value);
}

} // namespace expeditionDialog
