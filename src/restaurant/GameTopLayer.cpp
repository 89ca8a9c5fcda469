/*
 * Moves a panel between its base position and a waiting place above the screen, and enables its
 * buttons just while it is shown. `addFrame` supplies `content` and `menu`; before that, showing
 * and hiding switch touch alone. The close button and the back key both go through
 * `menuButtonClicked`.
 */
#include "restaurant/GameTopLayer.h"

#include "text/restaurant.h"

namespace {
constexpr float kFirstSelectButtonY = -44;
constexpr float kSelectButtonPitch = 90;
constexpr int kMenuZ = 2;

/// Where a hidden panel waits.
Vec2 abovePlace() {
    // On a screen 960 high this is y 1440, and as `addFrame` anchors the content at its lower
    // edge, the whole panel lies above the screen.
    return {winSize().width / 2, winSize().height * 1.5f};
}
} // namespace

bool GameTopLayer::init() {
    if (!CommonLayer::init()) return false;
    basePosition = winSize().center() + Vec2{0, 20};
    backLayer = create<LayerColor>(Color::Black.withAlpha(128));
    backLayer->setVisible(false);
    addChild(backLayer, -2);
    // The qualified call bypasses a subclass's override, whose own members may not be ready during
    // the base's `init`.
    GameTopLayer::setTouchEnabled(false);
    return true;
}

void GameTopLayer::setTouchEnabled(bool on) {
    CommonLayer::setTouchEnabled(on);
    // `menu` is still null when `init` calls this.
    if (menu) menu->setEnabled(on);
}

void GameTopLayer::addFrame(const std::string& picture) {
    content = ui::addSprite(this, picture, ui::at(basePosition).anchor(Anchor::Bottom));
    menu = ui::addMenu(content, kMenuZ);
    ui::addButton(menu, "button_close.png",
                  ui::at(content->getWidth() - 34, content->getHeight() - 34).tag(kClosed), menuCallback());
}

bool GameTopLayer::onBackKey() {
    // Handing over the real close button lets a subclass's override handle the key like a press.
    // Without a menu the key is reported as unhandled.
    if (menu) menuButtonClicked(menu->getChildByTag<MenuItem>(kClosed));
    return menu != nullptr;
}

void GameTopLayer::menuButtonClicked(MenuItem* item) {
    if (item->getTag() != kClosed) return;
    hideLayer(true);
    // The delegate comes last, when the panel is already hidden and deaf to touch, and nothing
    // here uses the layer afterwards.
    if (delegate) delegate->GameTopCallback(kClosed, this);
}

void GameTopLayer::showLayer(bool animated, float dy) {
    const Vec2 target = basePosition + Vec2{0, dy};
    if (content && animated) {
        // It lands on the next frame.
        content->setAnchorPoint(Anchor::Bottom);
        content->setPosition(abovePlace());
        content->runAction(act::moveTo(0, target));
    } else if (content) {
        content->setPosition(target);
    }
    setTouchEnabled(true);
}

void GameTopLayer::hideLayer(bool animated) {
    if (content && animated) {
        content->setPosition(basePosition);
        content->runAction(act::moveTo(0, abovePlace()));
    } else if (content) {
        content->setPosition(abovePlace());
    }
    setTouchEnabled(false);
}

void GameTopLayer::addSelectButton(int tag) {
    // The count rises with each button, so the first sits at y -44, the second at -134 and the
    // third at -224.
    const Vec2 place{content->getWidth() / 2, kFirstSelectButtonY - kSelectButtonPitch * selectButtonCount++};
    ui::addCaption(ui::addButton(menu, "button_quest_no.png", ui::at(place).tag(tag), menuCallback()),
                   Text::TakeOutOfParty);
}

void GameTopLayer::showBackLayer() {
    backLayer->setVisible(true);
}

MenuCallback GameTopLayer::menuCallback() {
    return [this](MenuItem* item) { menuButtonClicked(item); };
}
