/*
 * Draws a hero as one sprite: the graded icon is the root, and the stars and level plate hang on
 * it, so they move and vanish with the icon.
 */
#include "expedition/HeroCell.h"

#include "framework/Icons.h"
#include "state/TextFormat.h"

namespace expeditionUi {

namespace {
constexpr Vec2 kFirstStar{20, 74};
constexpr float kStarPitch = 14;
constexpr float kStarScale = 0.5f;
constexpr Vec2 kLevelPlate{0, -30};
constexpr float kLevelSize = 18;
} // namespace

Sprite* addHeroCell(Node* parent, const gmHeroData& hero, const ui::Place& place, bool iconOnly) {
    Sprite* cell =
        ui::add(parent, GameUtil::getGameIconWithGrade(hero.heroId, hero.grade), place.tag(hero.seq));
    if (iconOnly) return cell;
    // One star for each grade, starting at x 20 and 14 apart: grade 3 puts them at 20, 34 and 48.
    for (int k = 0; k < hero.grade; ++k)
        ui::addSprite(cell, "rare_star.png",
                      ui::at(kFirstStar + Vec2{kStarPitch * static_cast<float>(k), 0}).scale(kStarScale));
    ui::addPlate(cell, "numbox_icon_normal_01.png", formatText("lv.%d", hero.lv), ui::white(kLevelSize),
                 ui::centerOf(cell, kLevelPlate));
    return cell;
}

} // namespace expeditionUi
