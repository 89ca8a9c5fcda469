// Every object is drawn the same way from its id, and a few small sprites are shared by many screens.
#pragma once

#include "framework/Ui.h"

enum class IconBackground { Plain = 0, SkillOn = 1, SkillOff = 2 };

enum class BlendType { Screen = 0, Add = 1, Normal = 2, Multiply = 3, AddByAlpha = 4 };

/// The tag by which a new-thing mark is found and removed.
constexpr int kNewMarkTag = 100;

namespace GameUtil {

/// The bare icon, which is null for a kind that has none; or a background with the icon on it.
/// `scale` is the icon's, and `silhouette` blackens it, but only on a background.
Sprite* getGameIcon(int objectId, bool withBackground = false, float scale = 1,
                    IconBackground background = IconBackground::Plain, bool silhouette = false);
/// The card in a grade's colours. A totem has its own grade. `showBadges` adds a dish's way of cooking.
Sprite* getGameIconWithGrade(int objectId, int grade, float scale = 1, bool showBadges = false);

/// Does nothing when the node has a mark already.
void addNewMark(Node* node, float scale, Vec2 position);

Sprite* getButtonSprite(const std::string& picture, const ui::Words& text);
Sprite* getSellButtonSprite(const ui::Words& text);
Sprite* getSortingButtonSprite();
/// Without a caption: setHeroSortingButtonLabel puts that on the menu item.
Sprite* getSortingHeroButtonSprite();

/// "have/need", or "have" for a negative need; the basic ingredient reads as endless. White.
Label* getIngredientCntLabel(int itemId, int have, int need, float fontSize);

/// The game's logo in the current language.
std::string getTitleSpriteName();

void setBlendFunc(BlendType type, Sprite* sprite);

} // namespace GameUtil

namespace ui {

/// An object's bare icon; an empty sprite for a kind that has none.
Sprite* addIcon(Node* parent, int objectId, const Place& place);
/// An object's icon on the plain background, with a count badge unless `count` is negative.
Sprite* addItemSlot(Node* parent, int objectId, int64_t count, const Place& place);

} // namespace ui
