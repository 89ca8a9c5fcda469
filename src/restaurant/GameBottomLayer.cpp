/*
 * Lays out a panel over the lower half of the screen and slides it in and out. What moves hangs on
 * slidingLayer, which travels between its resting place and one below the screen, while an
 * optional top panel is a direct child and stays put. The flag topLayerShown remembers whether
 * that top panel holds the restaurant's touch, so that closing can hand it back. The base init
 * must run first, since the other methods use the nodes it makes.
 */
#include "restaurant/GameBottomLayer.h"

#include "restaurant/GameLayer.h"
#include "restaurant/GameTopLayer.h"

#include <algorithm>

namespace {
constexpr float kSlideSeconds = 0.1f;
constexpr float kUsualHeight = 568;
constexpr float kTabStripHeight = 80;
constexpr float kFirstTabX = 80;
constexpr float kTabPitch = 140;
constexpr float kLastTabFromRight = 115;
constexpr int kBackdropZ = -2;
constexpr Vec2 kTabCaptionPlace{68, 32};
constexpr float kTabCaptionMargin = 8;
constexpr float kCloseFromRight = 25;
constexpr float kCloseBelowTop = 50;
} // namespace

bool GameBottomLayer::init() {
    if (!CommonLayer::init()) return false;
    // The qualified call keeps a subclass's override from running before the subclass has built
    // its own nodes.
    GameBottomLayer::setTouchEnabled(false);
    const Vec2 top = winSize().center();
    slidingLayer = ui::add(this, create<Layer>());
    Sprite* backdrop =
        ui::addSprite(slidingLayer, "ui_main_bg_bot.png", ui::at(top).anchor(Anchor::Top).z(kBackdropZ));
    // Stretched to the full width and to half the screen's height, whatever the size of the
    // picture.
    backdrop->setScale(winSize().width / backdrop->getWidth(), top.y / backdrop->getHeight());
    ui::addSprite(slidingLayer, "ui_frame_main_woodline.png", ui::at(top).anchor(Anchor::Top));
    listBox =
        ui::addSprite(slidingLayer, "ui_inbox_inven.png", ui::at(top.x, top.y - 25).anchor(Anchor::Top));
    buttonMenu = ui::addMenu(slidingLayer, 1);
    tabMenu = ui::addMenu(slidingLayer, 1);
    return true;
}

void GameBottomLayer::setTouchEnabled(bool on) {
    CommonLayer::setTouchEnabled(on);
    // The menu is still null when init makes its first call.
    if (buttonMenu) buttonMenu->setEnabled(on);
}

void GameBottomLayer::setParentTouchEnabled(bool on) {
    if (auto* restaurant = dynamic_cast<GameLayer*>(getParent())) restaurant->setTouchEnabledKeepingTabs(on);
}

void GameBottomLayer::showLayer() {
    placeSlidingLayer(getMovePosition());
    slidingLayer->runAction(act::moveTo(kSlideSeconds, getBasePosition()));
    setTouchEnabled(true);
    // Cleared directly, not through setTopLayerShow, so the restaurant's touch stays as it is.
    topLayerShown = false;
    if (topPanel) topPanel->hideLayer(false);
}

void GameBottomLayer::hideLayer() {
    // Starts from the resting place even if a slide was under way, and hides only once the slide
    // is over.
    placeSlidingLayer(getBasePosition());
    slidingLayer->runAction(act::sequence(act::moveTo(kSlideSeconds, getMovePosition()), act::hide()));
    setTouchEnabled(false);
    // Touch is handed back only if the top panel had taken it.
    if (!topLayerShown || !topPanel) return;
    setTopLayerShow(false);
    topPanel->hideLayer(true);
}

void GameBottomLayer::setBaseLayer(bool shown) {
    setTouchEnabled(shown);
    placeSlidingLayer(shown ? getBasePosition() : getMovePosition());
    slidingLayer->setVisible(shown);
    if (topPanel) shown ? topPanel->showLayer(false, 0) : topPanel->hideLayer(false);
}

void GameBottomLayer::placeSlidingLayer(Vec2 position) {
    // An unfinished slide would move the layer away again, or hide it at its end.
    slidingLayer->stopAllActions();
    slidingLayer->setPosition(position);
    slidingLayer->setVisible(true);
}

void GameBottomLayer::setTopLayerShow(bool shown) {
    topLayerShown = shown;
    setParentTouchEnabled(!shown);
}

void GameBottomLayer::GameTopCallback(int code, Node* /*panel*/) {
    if (code == GameTopLayer::kClosed) setTopLayerShow(false);
}

void GameBottomLayer::setButton(int first, int last) {
    Sprite* strip = ui::addSprite(slidingLayer, "ui_main_bottap_bg.png",
                                  ui::at(0, winSize().height / 2 - 10).anchor(Anchor::TopLeft).z(kBackdropZ));
    strip->setScaleX(winSize().width / strip->getWidth());
    // Lowers the box from where it stands, so a second call would lower it by another 80.
    listBox->setPositionY(listBox->getPositionY() - kTabStripHeight);
    // The tabs stand at 80, 220, 360 and so on, whatever the first tag is.
    for (int tag = first; tag <= last; ++tag)
        addTab(tag, kFirstTabX + kTabPitch * (tag - first));
}

void GameBottomLayer::setButtonLast(int tag) {
    addTab(tag, winSize().width - kLastTabFromRight);
}

void GameBottomLayer::addTab(int tag, float x) {
    ui::addButton(tabMenu, {"ui_main_bottap_02.png", "", "ui_main_bottap_01.png"},
                  ui::at(x, winSize().height / 2 - 55).tag(tag), menuCallback());
}

TabStrip GameBottomLayer::addTabs(const std::vector<int>& captions, int firstTag, float fontSize) {
    // Three captions from tag 10 make the tabs 10 to 12, which the loop then finds again by tag.
    setButton(firstTag, firstTag + static_cast<int>(captions.size()) - 1);
    TabStrip strip;
    for (int tag = firstTag; int caption : captions) {
        auto* button = tabMenu->getChildByTag<MenuItem>(tag++);
        ui::addLabel(
            button, caption,
            ui::onPicture(fontSize).outlined(Colors::Brown, 2).fit(button->getWidth() - kTabCaptionMargin),
            kTabCaptionPlace);
        strip.add(button);
    }
    return strip;
}

float GameBottomLayer::extraHeight() {
    // A screen 1336 high gives 668 - 568 = 100; one of 1136 or less gives 0.
    return std::max(winSize().height / 2 - kUsualHeight, 0.0f);
}

Rect GameBottomLayer::downToBottomMenu(const Rect& view) {
    // The top edge stays put: with 100 extra, a view at y 40 and 300 high becomes one at -60 and
    // 400 high, still ending at 340.
    return {view.x, view.y - extraHeight(), view.width, view.height + extraHeight()};
}

void GameBottomLayer::addCloseButton(int tag) {
    ui::addButton(buttonMenu, "button_close.png",
                  ui::at(winSize().width - kCloseFromRight, winSize().height / 2 - kCloseBelowTop).tag(tag),
                  menuCallback());
}

void GameBottomLayer::setTopPanel(GameTopLayer* panel) {
    topPanel = panel;
    panel->delegate = this;
    panel->hideLayer(false);
    addChild(panel, 1);
}

void GameBottomLayer::report(int type, int value) {
    if (delegate) delegate->GameBottomCallback(type, value);
}

MenuCallback GameBottomLayer::menuCallback() {
    // The handler is virtual, so the click reaches the subclass's version.
    return [this](MenuItem* item) { menuButtonClicked(item); };
}
