/*
 * Builds a message dialog on CommonPopup, with content in its frame and buttons in its menu. init
 * creates the frame, the menu and a default exit button, and the other methods add to these or
 * change them, so they need init to have run. The exit button is found again only by kCloseTag,
 * which ties together the methods that alter it. A click ends in menuButtonClicked, which hands
 * the button's tag and infoValue to close.
 */
#include "framework/InfomationPopup.h"

#include "state/TextData.h"
#include "text/common.h"

namespace {

constexpr float kButtonY = 58;
constexpr float kLeftButtonX = -100; // from the frame's middle
constexpr float kExitButtonX = 120;
constexpr const char* kWideButton = "button_sell.png";

const char* pictureOf(DialogButtonStyle style) {
    switch (style) {
    case DialogButtonStyle::Dimmed: return "button_town_wanted_reward_off.png";
    case DialogButtonStyle::Confirm: return "button_town_wanted_reward.png";
    default: return kWideButton;
    }
}

/// The shortage captions run long in German and Spanish, and get a size of their own there.
float captionSize(const ui::Words& text, float asked) {
    if (text.textId != Text::CannotAfford && text.textId != Text::NotEnoughGems) return asked;
    if (TextData::getInstance()->isSpanish()) return 20;
    if (TextData::getInstance()->isGerman()) return 18;
    return asked;
}

constexpr Size kLeftCaptionBox{180, 100};
constexpr float kExitCaptionMargin = 10; // of the exit button's width

/// Longer captions go on two lines.
void addButtonCaption(MenuItem* button, const ui::Words& text, float fontSize, Size box) {
    ui::addCaption(button, text, ui::caption(fontSize).boxed(box.width, box.height));
}

} // namespace

bool InfomationPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_message.png");
    addMainMenu(0);
    setExitButton(kCloseTag, Text::Close);
    setSwallowTouches(true);
    return true;
}

void InfomationPopup::menuButtonClicked(MenuItem* item) {
    close(item->getTag(), infoValue);
}

void InfomationPopup::setInfo(Node* content) {
    mainPopup->addChild(content);
}

// The OK button shares kCloseTag with the exit button, so change the exit button before calling
// this, while the tag still names a single button.
void InfomationPopup::setText(const ui::Words& title, const ui::Words& body) {
    ui::addLabel(mainPopup, title, ui::caption(24).boxed(360, 100), ui::centerOf(mainPopup, {0, 40}));
    if (!body.text.empty())
        ui::addLabel(mainPopup, body, ui::caption(20).boxed(380, 100), ui::centerOf(mainPopup));
    addButton(kCloseTag, DialogButtonStyle::Confirm, Text::Acknowledge);
}

// In a frame 514 wide the button sits at 257 - 100 = 157 plus xOffset, and the exit button at 377.
// A second left-hand button needs an offset of its own, or it lands on the first.
MenuItem* InfomationPopup::addButton(int tag, DialogButtonStyle style, const ui::Words& text, float xOffset,
                                     float fontSize) {
    MenuItem* button =
        addMenuButton(pictureOf(style), tag, {frameSize().width / 2 + kLeftButtonX + xOffset, kButtonY});
    addButtonCaption(button, text, captionSize(text, fontSize), kLeftCaptionBox);
    return button;
}

// During init the menu has no button tagged kCloseTag, so this creates one; a later call renames
// it in place. Once it bears another tag, the lookup no longer finds it, so give it its final tag
// in one call.
void InfomationPopup::setExitButton(int tag, const ui::Words& text) {
    if (Node* exit = mainMenu->getChildByTag(kCloseTag)) {
        exit->setTag(tag);
        ui::setCaption(exit, text);
        return;
    }
    const bool longWords = TextData::getInstance()->isGerman() || TextData::getInstance()->isSpanish();
    addExitButton(longWords ? kWideButton : "button_upgrade_02_on.png", tag, text, 22);
}

void InfomationPopup::setExitButtonBig(int tag, const ui::Words& text, float fontSize) {
    mainMenu->removeChildByTag(kCloseTag);
    addExitButton(kWideButton, tag, text, fontSize);
}

void InfomationPopup::setExitButtonXButton() {
    mainMenu->removeChildByTag(kCloseTag);
    addCloseButton(0, 0)->setAnchorPoint(Anchor::TopRight);
}

void InfomationPopup::addExitButton(const char* picture, int tag, const ui::Words& text, float fontSize) {
    MenuItem* button = addMenuButton(picture, tag, {frameSize().width / 2 + kExitButtonX, kButtonY});
    addButtonCaption(button, text, fontSize, {button->getWidth() - kExitCaptionMargin, 100});
}
