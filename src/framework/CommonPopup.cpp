/*
 * Gives popups their frame, menu and buttons, and one way to end. Buttons and the back key both
 * lead to `menuButtonClicked`, from where a subclass usually ends in `close` or `reportAndClose`.
 * The `dismissed` flag is shared by the ending functions and by `setTouchEnabled`, so an ending
 * happens once and input stays off after it. The frame must exist before anything is placed on it,
 * and the main menu before its buttons.
 */
#include "framework/CommonPopup.h"

#include "state/GameData.h"

#include <algorithm>

namespace {
constexpr Color kDimming = Color::Black.withAlpha(156);
constexpr float kTitleFromTop = 34;
constexpr float kTitleShare = 0.58f; // of the frame's width: what the title plate holds
} // namespace

bool CommonPopup::init() {
    if (!CommonLayer::init()) return false;
    setDrawnWhole(true); // A popup never shows in part, however long its large pictures take to read.
    backLayer = create<LayerColor>(kDimming);
    backLayer->setVisible(false);
    addChild(backLayer, -2);
    return true;
}

void CommonPopup::setTouchEnabled(bool on) {
    // A popup that is leaving cannot be switched on again: once dismissed, a call with true acts
    // like one with false.
    on = on && !dismissed;
    CommonLayer::setTouchEnabled(on);
    if (mainMenu) mainMenu->setEnabled(on);
}

bool CommonPopup::onBackKey() {
    if (!mainMenu) return false;
    auto* item = mainMenu->getChildByTag<MenuItem>(kCloseTag);
    if (!item) item = mainMenu->getChildByTag<MenuItem>(kBackKeyFallbackTag);
    // The key takes the same path as a tap. When neither tag is found nothing happens, yet the key
    // still counts as taken.
    if (item) menuButtonClicked(item);
    return true;
}

void CommonPopup::showBackLayer() {
    if (backLayer) backLayer->setVisible(true);
}

void CommonPopup::addWindow(const std::string& picture, const ui::Words& title, float yOffset, int menuZ) {
    addMainPopup(picture, yOffset);
    addPopupTitle(title);
    addMainMenu(menuZ);
    addCloseButton();
    setSwallowTouches(true);
}

void CommonPopup::addMainPopup(const std::string& picture, float yOffset) {
    mainPopup = ui::addSprite(this, picture, ui::screenCenter({0, yOffset}));
}

void CommonPopup::addMainMenu(int z) {
    mainMenu = ui::addMenu(mainPopup, z);
}

Label* CommonPopup::addPopupTitle(const ui::Words& title) {
    const Size frame = frameSize();
    return ui::addLabel(mainPopup, title, ui::title().fit(frame.width * kTitleShare),
                        {frame.width / 2, frame.height - kTitleFromTop});
}

MenuItem* CommonPopup::addCloseButton(float dx, float dy, int tag) {
    // A negative tag becomes 0, the one the back key looks for first. A larger tag is kept, and
    // then the back key finds the button only if it is the fallback tag.
    return addMenuButton("button_close.png", std::max(tag, kCloseTag),
                         {frameSize().width - dx, frameSize().height - dy});
}

MenuItem* CommonPopup::addMenuButton(const ui::ButtonLook& look, int tag, const ui::Place& place) {
    return ui::addButton(mainMenu, look, place.tag(tag), menuCallback());
}

MenuItem* CommonPopup::addMenuButton(const ui::ButtonLook& look, int tag, const ui::Place& place,
                                     const ui::Words& caption, const ui::Style& style) {
    MenuItem* button = addMenuButton(look, tag, place);
    ui::addCaption(button, caption, style);
    return button;
}

TabStrip CommonPopup::addTabs(const std::vector<ui::Words>& captions, const std::vector<ui::Style>& styles,
                              int firstTag, Vec2 first, float pitch, Vec2 anchor) {
    TabStrip strip;
    // Tab i gets the tag `firstTag` + i and stands i pitches to the right: from 14 with a pitch of
    // 110, the third is at 234. When there are fewer styles than captions the last style repeats,
    // so two styles over four captions are used as 0, 1, 1, 1. At least one style is needed.
    for (int i = 0; i < std::ssize(captions); ++i)
        strip.add(addMenuButton({"tap_inside_off.png", "", "tap_inside_on.png"}, firstTag + i,
                                ui::at(first.x + pitch * static_cast<float>(i), first.y).anchor(anchor),
                                captions[i], styles.at(std::min<size_t>(i, styles.size() - 1))));
    return strip;
}

TabStrip CommonPopup::addTabs(const std::vector<ui::Words>& captions, int firstTag, Vec2 corner,
                              float pitch) {
    return addTabs(captions, {ui::brown(20).bold()}, firstTag, corner, pitch);
}

MenuCallback CommonPopup::menuCallback() {
    return [this](MenuItem* item) { menuButtonClicked(item); };
}

float CommonPopup::belowBanner() {
    // The banner takes its height from the top, so the middle of what remains lies half of that
    // lower: a banner of 100 gives -50.
    return -GameData::getInstance()->bannerHeight / 2;
}

void CommonPopup::report(int code, int value) {
    if (!delegate) return;
    if (PopupObserver* observer = PopupObserver::current()) observer->reported(*this, code, value);
    delegate->popupCallback(code, value);
}

void CommonPopup::dismiss() {
    // Sets the flag and reads its old value in one step, so a second call ends here.
    if (std::exchange(dismissed, true)) return;
    setTouchEnabled(false);
    runAction(act::removeSelf());
    if (PopupObserver* observer = PopupObserver::current()) observer->dismissed(*this);
}

void CommonPopup::close(int code, int value) {
    // Checked here too, because the early return in `dismiss` would not keep a second call from
    // reporting again.
    if (dismissed) return;
    dismiss();
    report(code, value);
}

void CommonPopup::reportAndClose(int code, int value) {
    if (dismissed) return;
    report(code, value);
    // Does nothing if the delegate has already dismissed the popup while it was being told.
    dismiss();
}

void CommonPopup::onExit() {
    CommonLayer::onExit();
    // A popup whose parent is still shown was taken from it; one that leaves with its parent was not.
    PopupObserver* observer = PopupObserver::current();
    if (observer && getParent() && getParent()->isRunning()) observer->removed(*this);
}
