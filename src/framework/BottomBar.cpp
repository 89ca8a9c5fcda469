/*
 * Lays out a row of buttons along the foot of a screen and works out the area that is left above
 * it. The bar picture, the middle buttons and the list area all take their height from
 * `screenBaseY` in GameData, so they stay aligned when it differs between devices. A screen calls
 * `addBottomBar` first and hands the menu it gets to the button functions. Icons, captions and
 * padlocks are children of their button and are placed in its space.
 */
#include "framework/BottomBar.h"

#include "framework/ScrollLayer.h"
#include "state/GameData.h"
#include "state/TextData.h"

namespace ui {
namespace {

constexpr float kIconFromTop = 37;
constexpr float kCaptionFromTop = 86;
constexpr float kSideOutward = 10; // icon and caption of a side button, towards the screen's edge
constexpr float kSideCaptionDown = 20;

Place onTopEdge(float x) {
    return at(winSize().width / 2 + x, GameData::getInstance()->screenBaseY).anchor(Anchor::Top);
}

Place belowTop(const Node* button, float down) {
    return {button->getWidth() / 2, button->getHeight() - down};
}

} // namespace

Menu* addBottomBar(Node* screen, int z) {
    Sprite* bar = addSprite(screen, "ui_mainmenu_bg.png", onTopEdge(0).z(z));
    // Only the width is stretched: a picture 640 wide on a screen 960 wide gets a scale of 1.5 and
    // keeps its height.
    bar->setScaleX(winSize().width / bar->getWidth());
    return addMenu(screen, z);
}

MenuItem* addSideButton(Menu* bar, BarSide side, int tag, const char* icon, int caption, MenuCallback onTap) {
    const bool onRight = side == BarSide::Right;
    auto* frame = create<Sprite>("ui_mainmenu_side.png");
    // One picture serves both corners, mirrored for the right one.
    frame->setFlippedX(onRight);
    const Place corner =
        onRight ? at(winSize().width, 0).anchor(Anchor::BottomRight) : at(0, 0).anchor(Anchor::BottomLeft);
    MenuItem* button = addButton(bar, frame, corner.tag(tag), std::move(onTap));
    const float outward = onRight ? kSideOutward : -kSideOutward;
    addSprite(button, icon, centerOf(button, {outward, 0}))->setFlippedX(onRight);
    addLabel(button, caption, kBarCaption.fit(button->getWidth()),
             centerOf(button, {outward, -kSideCaptionDown}));
    return button;
}

MenuItem* addBarButton(Menu* bar, float x, int tag, const char* icon, int caption, MenuCallback onTap) {
    MenuItem* button = addButton(bar, {"ui_mainmenu_menu02.png", "ui_mainmenu_menu02_select.png"},
                                 onTopEdge(x).tag(tag), std::move(onTap));
    addSprite(button, icon, belowTop(button, kIconFromTop));
    addLabel(button, caption,
             kBarCaption.sized(sizeIn(20, {{languageType::German, 16}})).fit(button->getWidth()),
             belowTop(button, kCaptionFromTop));
    return button;
}

void addBarLock(Node* button, int tag) {
    addSprite(button, "icon_lock.png", belowTop(button, kIconFromTop).scale(0.6f).tag(tag));
}

Rect aboveBottomBar() {
    const GameData* data = GameData::getInstance();
    // With a base of 100, a banner of 50 and a screen 800 high, the area starts at 100 and is 650
    // high.
    return {0, data->screenBaseY, winSize().width, winSize().height - data->bannerHeight - data->screenBaseY};
}

void takeBannerSpace(ScrollLayer* list, Menu* topMenu) {
    const Size view = aboveBottomBar().size();
    // Must come before the list is resized, since the menu rises by exactly the height the list is
    // about to gain: from 600 to 650 it moves up 50.
    topMenu->setPositionY(topMenu->getPositionY() + view.height - list->getHeight());

    // The content grows first, while that still keeps its rows at the top.
    const float offset = list->getScrollOffset();
    list->setContentLayerSize({view.width, std::max(list->contentLayer->getHeight(), view.height)});
    list->setContentSize(view);
    list->setScrollOffset(offset);
}

} // namespace ui
