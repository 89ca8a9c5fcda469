/*
 * Opens each kind of popup through one shared template, fills it in and hands it back. The
 * question dialogs build on each other: a message is an `ask` with a fixed answer, and `ask` and
 * `askToPay` both begin with `openDialog`. Talks and reveals queue their whole content first and
 * start playing last.
 */
#include "framework/Dialogs.h"

#include "framework/Formatting.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"

namespace ui {
namespace {

constexpr float kMessageWidth = 440;
constexpr float kTalkBoxY = 150;

// The popup type can't be deduced from the argument, so callers name it, as in
// `openFor<ConfirmPopup>(opener)`.
template <class Popup>
Popup* openFor(const Opener& opener) {
    return open<Popup>(opener.parent, opener.delegate, opener.z);
}

void addMessage(InfomationPopup* dialog, const Words& message, float y, float height) {
    addLabel(dialog->mainPopup, message, brown(24).boxed(kMessageWidth, height),
             {dialog->frameSize().width / 2, y});
}

} // namespace

InfomationPopup* openDialog(const Opener& opener, int infoValue) {
    auto* dialog = openFor<InfomationPopup>(opener);
    // Set once the popup is already open, so code that runs during opening can't read it yet.
    dialog->infoValue = infoValue;
    return dialog;
}

InfomationPopup* showMessage(const Opener& opener, const Words& message) {
    return ask(opener, message, Text::AllRight, PopupCallbackCode::Closed);
}

InfomationPopup* ask(const Opener& opener, const Words& question, const Words& answer, int code, int value) {
    InfomationPopup* dialog = openDialog(opener, value);
    addMessage(dialog, question, 205, 170);
    dialog->addButton(code, DialogButtonStyle::Confirm, answer);
    return dialog;
}

InfomationPopup* askToPay(const Opener& opener, const Words& question, Price price, int code, int value) {
    InfomationPopup* dialog = openDialog(opener, value);
    // This text box is 40 lower in height and placed 21 higher than the one in `ask`, which makes
    // room for the price line at y 138.
    addMessage(dialog, question, 226, 130);
    addPriceLine(dialog, price);
    addPayButton(dialog, price, code);
    return dialog;
}

Node* addPriceLine(InfomationPopup* dialog, Price price, const Place& place) {
    Label* words =
        makeLabel(tr(Text::PriceLine, GameUtil::long2comma(price.amount)), text(24, Colors::Maroon));
    auto* icon = create<Sprite>(moneyIcon(price.money));
    icon->setScale(0.5f);
    return add(dialog->mainPopup, makeRow({words, icon}, 4), place);
}

MenuItem* addPayButton(InfomationPopup* dialog, Price price, int code) {
    // The balance is read once, while the button is built. If the money changes with the dialog
    // open, the button stays as it is.
    if (UserInventory::getInstance()->canAfford(price.money, price.amount))
        return dialog->addButton(code, DialogButtonStyle::Confirm, Text::Buy);
    // Reports Closed instead of `code`, so to the opener this tap looks the same as the exit
    // button. Gems have their own wording; the other currencies share one.
    return dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Dimmed,
                             price.money == MoneyType::Gem ? Text::NotEnoughGems : Text::CannotAfford);
}

ConfirmPopup* showNotice(const Opener& opener, const Words& text, ConfirmPopupType type) {
    auto* popup = openFor<ConfirmPopup>(opener);
    popup->setText(text);
    popup->setPopupType(type);
    return popup;
}

DialogueLayer* startTalk(const Opener& opener, int talkGroup, int returnValue) {
    auto* talk = openFor<DialogueLayer>(opener);
    talk->setBoxPostion({winSize().width / 2, kTalkBoxY});
    talk->returnValue = returnValue;
    // An empty group still gets its answer: `startTalk` then closes at the next tick, after the
    // popup has been returned to the caller.
    for (const catalog::Talk& line : catalog::talks(talkGroup))
        talk->addTalk(line.speaker(), line.text());
    talk->startTalk();
    return talk;
}

HightlightLayer* spotlight(const Opener& opener, Vec2 target, int tag, int code) {
    auto* light = openFor<HightlightLayer>(opener);
    light->setTag(tag);
    light->setReturnTag(code);
    light->setTargetPos(target);
    return light;
}

OpenEventPopup* reveal(const Opener& opener, const std::vector<int>& objectIds) {
    auto* popup = openFor<OpenEventPopup>(opener);
    for (int id : objectIds)
        popup->insertNewItem(id);
    popup->start();
    return popup;
}

} // namespace ui
