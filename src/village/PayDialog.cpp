#include "village/PayDialog.h"

#include "framework/Formatting.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"

namespace village {
namespace {
constexpr Vec2 kQuestionAt{257, 215};
constexpr Vec2 kPriceAt{252, 150};
/// From the price line's right end to the icon's centre, and how much lower the icon stands.
constexpr Vec2 kIconPastPrice{14, -2};
constexpr float kButtonTextSize = 22;
} // namespace

ui::Style questionStyle(float size) {
    // The outline keeps the label's own width, which is none.
    return ui::brown(size).outlined(Colors::Blush, 0);
}

InfomationPopup* askToPay(const ui::Opener& opener, const ui::Words& question, const ui::Style& style,
                          ui::Price price, int code, int value) {
    InfomationPopup* dialog = ui::openDialog(opener, value);
    Node* content = dialog->mainPopup;
    ui::addLabel(content, question, style, kQuestionAt);
    const Label* line = ui::addLabel(content, tr(Text::PriceLine, GameUtil::long2comma(price.amount)),
                                     ui::text(24, Colors::Maroon), kPriceAt);
    ui::addSprite(content, ui::moneyIcon(price.money),
                  ui::at(kPriceAt + Vec2{line->getWidth() / 2, 0} + kIconPastPrice).scale(0.5f));
    if (UserInventory::getInstance()->canAfford(price.money, price.amount))
        dialog->addButton(code, DialogButtonStyle::Confirm, Text::Buy, 0, kButtonTextSize);
    else
        dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Dimmed, Text::CannotAfford, 0,
                          kButtonTextSize);
    return dialog;
}

} // namespace village
