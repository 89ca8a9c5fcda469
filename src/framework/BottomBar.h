// The bar of buttons at the foot of the restaurant, the village and the dungeon.
#pragma once

#include "framework/Ui.h"

class ScrollLayer;

namespace ui {

/// A caption that still does not fit is fitted to the button it stands on.
constexpr Style kBarCaption = brown(20).outlined(Colors::Light);

/// The bar, and the menu for its buttons.
Menu* addBottomBar(Node* screen, int z);

enum class BarSide { Left, Right };

/// A corner button, which leads to another screen.
MenuItem* addSideButton(Menu* bar, BarSide side, int tag, const char* icon, int caption, MenuCallback onTap);
/// A button that hangs from the bar's top edge, with its middle `x` from the middle of the screen.
MenuItem* addBarButton(Menu* bar, float x, int tag, const char* icon, int caption, MenuCallback onTap);
/// A padlock over such a button's icon.
void addBarLock(Node* button, int tag);

/// What a screen's list may fill: all from the bar up to the banner ad.
Rect aboveBottomBar();
/// Once the banner ad is gone, such a list grows into its place and the buttons at the top move up.
void takeBannerSpace(ScrollLayer* list, Menu* topMenu);

} // namespace ui
